#pragma once

// Registers the collection and growth screens' components with the template registry: the info
// panel, the collection list, the talent canteen, the hero screens and the mantis reward dialogs.
class CollectionScreensRegistration {
  public:
    static void Register();
};
