#pragma once
#include <string_view>

namespace Vorn::Combat {

class TriggerDataBase;

// A listener on a unit's event bus.
class IEventHandler {
  public:
    virtual ~IEventHandler() = default;
    virtual void EventHandler(std::string_view eventType, TriggerDataBase* triggerData) = 0;
};

}  // namespace Vorn::Combat
