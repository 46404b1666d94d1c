#pragma once

// Registers the reusable widgets with the template registry, so templates can place them.
class WidgetComponents {
  public:
    static void Register();
};
