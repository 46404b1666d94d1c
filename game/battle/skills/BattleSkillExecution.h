#pragma once
#include <memory>
#include <string>

#include "battle/skills/BattleBaseSkillState.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleSkillExecutions.h"
#include "engine/core/Math.h"
#include "skill_assets/BattleObjectTypes.h"

class BattleBulletObjectData;
class BattleSkillData;
class CommonBulletConfig;
class SkillConfig_Common;
struct BulletFiring;
struct BattleEffectSpawn;
class BattleWorld;
namespace Vorn::Combat {
class SkillConfigBase;
}

// The template, scale and draw band of an effect a skill shows at its creator.
struct BattleEffectLook {
    std::string res;
    float scale = 1;
    BattleObjectHierarchyType band = BattleObjectHierarchyType::DEFAULT;
};

// One use of a skill: wind-up (BEHIND_SHAKE), execute (EXECUTE) and recovery (AFTER_SHAKE). A stage
// change made in one frame is acted on in the next. The generic execute step fires the projectile
// templates of a SkillConfig_Common once and lasts its mNeedTime; named skills replace that step.
class BattleSkillExecution : public BattleExecution {
  public:
    // The base start, then the wind-up from its beginning.
    void StartExecution() override;
    // The stage machine on the generic template's wind-up and recovery.
    void BattleUpdate(float time) override;
    // The generic execute step.
    virtual void ExecuteUpdate(float time);
    // The creator says the template's line once, after its delay into the execute stage.
    virtual void UpdateTalk();
    virtual float GetDamageRate();

    // Makes T the execution of battle templates that name executionClass: each use is set up by its
    // template at the skill's level and linked to the skill.
    template <typename T>
    static void Register(const std::string& executionClass) {
        BattleSkillExecutions::Register(executionClass,
                                        [](Vorn::Combat::SkillConfigBase& config, int level,
                                           BattleSkillData* skill) -> std::unique_ptr<BattleExecution> {
                                            auto execution = std::make_unique<T>();
                                            execution->InitByConfig(config, level);
                                            execution->mBattleSkillData = skill;
                                            return execution;
                                        });
    }

    // Stores the template (owned by the shared skill asset) and the level, then calls Init.
    void InitByConfig(Vorn::Combat::SkillConfigBase& config, int level);
    BattleSkillData* GetBattleSkillData() const { return mBattleSkillData; }
    void SetBattleSkillData(BattleSkillData* data) { mBattleSkillData = data; }
    // The template read as the generic one; defaults when the template is of another class.
    const SkillConfig_Common& CommonConfig() const;

    Vorn::Combat::SkillConfigBase* mSkillConfig = nullptr;
    BattleBaseSkillState mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
    float mStateTimer = 0;
    bool isAlreadySetAnim = false;
    bool isAlreadyCreateBullet = false;
    bool isAlreadyAttackWarningAnim = false;
    float mSkillTimer = 0;
    bool mIsAlreadyTalk = false;
    int mSkillLevel = 1;
    float mSelfEffectTimer = 0;
    bool mIsAlreadySelfEffect = false;
    BattleSkillData* mBattleSkillData = nullptr;

  protected:
    // The template read as T; T's defaults when it is of another class.
    template <typename T>
    const T& ConfigAs() const {
        static const T kDefaults;
        const auto* config = dynamic_cast<const T*>(mSkillConfig);
        return config ? *config : kDefaults;
    }
    // The stage machine on given wind-up and recovery lengths (melee and buff skills read their own
    // templates'); a wind-up may go without the attack-warning look.
    void UpdateStage(float time, float behindShakeTime, float afterShakeTime, bool isWarningLook = true);
    // Moves to recovery, timer from 0.
    void EnterAfterShake();
    // Says the line once when it is due on the given execute timer.
    void SayOnce(bool isTalk, const std::string& text, float delay, float timer);
    // Triggers an animation on the creator's view.
    void TriggerCreaterAnim(const std::string& name) const;
    // The once-only effect at the creator, on any template with the self-effect settings, handed to
    // the given world.
    template <typename Config>
    void UpdateSelfEffect(float time, const Config& config, BattleWorld& world) {
        if (!config.mIsHaveSelfEffect) return;
        mSelfEffectTimer += time;
        if (mIsAlreadySelfEffect || mSelfEffectTimer < config.mSelfEffectTime) return;
        BattleEffectLook look;
        if constexpr (requires { config.mSelfEffectScale; }) {
            look.scale = config.mSelfEffectScale == 0 ? 1 : config.mSelfEffectScale;
            look.band = config.mSelfEffectHierarchyType;
        }
        look.res = config.mIsChangeResWithY && IsLockOnTargetLower() ? config.mSelfEffectResDown
                                                                     : config.mSelfEffectRes;
        MakeSelfEffect(look, config.mIsSameEffectDirWithCreater, world);
        mIsAlreadySelfEffect = true;
    }

    // The firing direction: "MoveDir" when the template fires along it (the creator's facing when
    // the starter gave none), else the template's fixed direction.
    float FiringDirection() const;
    // The "TargetEnemy" parameter; none when the starter gave none.
    BattleUnitObjectData* TargetEnemy() const;
    // The template's extra effect under a fired projectile, when it has one.
    void ShowOtherRes(engine::Vector3 pos) const;
    // Fires every template of the generic template once, in list order.
    void FireBullets();
    // The common firing steps of the named projectile skills: the animation, the templates' count
    // plus the member's of copies of the first template, each handed to the battle, then recovery.
    void FireCommonBullets(const BulletFiring& firing);

  private:
    void FireGenericBullet(const std::shared_ptr<CommonBulletConfig>& bullet);
    // Turns the record toward the enemy-camp unit nearest to it, and moves it there when the
    // template starts at its aim.
    void AutoAim(BattleBulletObjectData& record, const CommonBulletConfig& bullet, float ox, float oy) const;
    // The member's copy of the first template; none when its trigger draw drops it.
    std::shared_ptr<CommonBulletConfig> CommonBulletCopy(int index, int count,
                                                         const BulletFiring& firing) const;
    void FireCommonBullet(int index, int count, const BulletFiring& firing);
    bool IsLockOnTargetLower() const;
    void MakeSelfEffect(const BattleEffectLook& look, bool sameDirection, BattleWorld& world) const;
};
