#pragma once

namespace Vorn::Settings {

// The switch of an optional settings record; nothing derives from it yet.
class ToggleClass {
  public:
    virtual ~ToggleClass() = 0;
    bool Enable = false;
};

inline ToggleClass::~ToggleClass() = default;

}  // namespace Vorn::Settings
