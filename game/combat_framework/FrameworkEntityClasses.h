#pragma once

namespace Vorn::Combat {

// The framework's entity classes and unit component types that data and code name, with the asset
// classes they run (FrameworkClasses). Every battle registers them when its master entity is made.
class FrameworkEntityClasses {
  public:
    static void Register();
};

}  // namespace Vorn::Combat
