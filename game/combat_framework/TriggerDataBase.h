#pragma once

namespace Vorn::Combat {

// What a raised combat event carries to its listeners; the bus passes it through untouched.
class TriggerDataBase {
  public:
    virtual ~TriggerDataBase() = default;
};

}  // namespace Vorn::Combat
