#pragma once

namespace Vorn::Combat {

// The framework's closed sets of classes that data and code name: entity classes, unit component
// types, actions, behaviours and AI conditions. Every battle registers them when its master entity
// is made; the loaders and editor lists do so before they read.
class FrameworkClasses {
  public:
    static void Register();
};

}  // namespace Vorn::Combat
