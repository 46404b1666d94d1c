#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "combat_framework/Component.h"
#include "combat_framework/IEventHandler.h"
#include "skill_assets/combat/EventTriggerType.h"

namespace Vorn::Combat {

class TriggerDataBase;

// A unit's bus of named combat events. Listeners are called newest first.
class EventComponent final : public Component {
  public:
    // A name's list is made when the name is first registered and is never removed.
    std::map<std::string, std::vector<IEventHandler*>, std::less<>> mListen;

    void AddListener(std::string_view eventType, IEventHandler* handler);
    void AddListener(EventTriggerType eventType, IEventHandler* handler);
    void RemoveListener(std::string_view eventType, IEventHandler* handler);
    void RemoveListener(EventTriggerType eventType, IEventHandler* handler);
    void RemoveAllListener(IEventHandler* handler);
    void TriggerEvent(std::string_view eventType, TriggerDataBase* triggerData);
    void TriggerEvent(EventTriggerType eventType, TriggerDataBase* triggerData);
};

}  // namespace Vorn::Combat
