#pragma once
#include <string_view>

#include "combat_framework/AbilityEntity.h"
#include "combat_framework/IEventHandler.h"

namespace Vorn::Combat {

class BuffAbilityEntity;
class BuffExpandAbilityConfigBase;
class EventData;
class UnitEntity;

// An expansion of a buff: handles unit events, then ignores them for its config's lock-out time.
// Its init data is its config (a const BuffExpandAbilityConfigBase*); derived classes do the work.
class BuffExpandAbilityEntity : public AbilityEntity, public IEventHandler {
  public:
    // The expansion the config's attribute class names, under the executor and made for the buff;
    // none (logged) for an unknown class.
    static BuffExpandAbilityEntity* Create(const BuffExpandAbilityConfigBase& config, UnitEntity* excutor,
                                           BuffAbilityEntity* buffAbility);

    BuffAbilityEntity* mBuffAbility = nullptr;
    float mTriggerIntervalTime = 0;
    int mLevel = 1;

    const BuffExpandAbilityConfigBase* Config() const;
    void Update(float dt) override;
    void ActivateAbility() override;
    void EventHandler(std::string_view eventType, TriggerDataBase* triggerData) override;
    virtual void ExecEventHandler(std::string_view /*eventType*/, TriggerDataBase* /*triggerData*/) {}
    void ExecEvent(const EventData& eventData);
};

}  // namespace Vorn::Combat
