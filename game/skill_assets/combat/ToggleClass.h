#pragma once

namespace Vorn::Combat {

// The switch of an optional config.
class ToggleClass {
  public:
    virtual ~ToggleClass() = default;
    bool Enable = false;
};

}  // namespace Vorn::Combat
