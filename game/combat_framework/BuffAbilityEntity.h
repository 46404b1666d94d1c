#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "combat_framework/AbilityEntity.h"
#include "combat_framework/IEventHandler.h"

namespace Vorn::Combat {

class BuffDataObject;
class BuffExpandAbilityEntity;
class EventData;

// One buff on a unit: raises its status counters, changes attributes, attaches child buffs and
// expansions and runs its scripts while it lasts, and takes all of that back when it ends. The init
// data is its asset (a std::shared_ptr<const BuffDataObject>).
class BuffAbilityEntity : public AbilityEntity, public IEventHandler {
  public:
    UnitEntity* mCasterUnit = nullptr;
    std::shared_ptr<const BuffDataObject> mBuffData;
    bool mIsTanlent = false;
    std::vector<BuffAbilityEntity*> mChildBuffs;
    std::vector<BuffExpandAbilityEntity*> mBuffExpandAbilityList;
    float mLifeTime = -1;
    int mLevel = 1;

    void Awake(std::any initData) override;
    void Update(float dt) override;
    void ActivateAbility() override;
    void EndAbility() override;
    void EventHandler(std::string_view eventType, TriggerDataBase* triggerData) override;
    void ExecEvent(const EventData& eventData);

  private:
    // +1 at activation, -1 at the end, for every status bit of the asset.
    void CountStatus(int step);
    // +1 applies the attribute changes, -1 takes them back from the current values.
    void ModifyAttributes(int sign);
};

}  // namespace Vorn::Combat
