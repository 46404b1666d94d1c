#pragma once
#include <string>
#include <vector>

#include "battle/units/HorseStatusType.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "tables/TableTypes.h"

class BattleBaseObjectData;
class BattleUnitConfig;
class BattleUnitObjectData;
struct ObjectPoolData;

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
class SkeletonAnimation;
}  // namespace engine

// The view half of a battle object: the scene object made from its template. Every frame it copies
// the logic record into the scene (position, facing, visibility) and plays the hp bar and the
// shader looks of being hurt, dying or frozen; units also get body-part attachments, talk and
// status bubbles and skill-name floats. The scene owns the view in its view list, steps it after
// the manager's frame step and destroys the object once the view is marked.
class BattleBaseObjectUnit {
  public:
    static constexpr const char* kPlayerHpFill = "Scene/BattleScene/Image/tiao_pic_8.png";
    static constexpr const char* kEnemyHpFill = "Scene/BattleScene/Image/tiao_pic_1.png";
    static constexpr const char* kTalentTagSprite = "Common/ImageRes/TalentTag/race_tianfu_colour_";

    virtual ~BattleBaseObjectUnit();

    // The overridable steps, in their declared order.
    virtual void Init(BattleBaseObjectData* data, engine::GameObject* obj, float needAppear);
    virtual void UpdateMode(engine::GameObject* unitMode);
    virtual void InitUnitData();
    virtual void StartParticleSystem() {}
    virtual void EndParticleSystem() {}
    virtual void BattleUpdate(float time);
    virtual void OnCollider() {}
    virtual void StartStaticAnim();

    void Hide();
    void Display();
    void ChangeShape();
    void ResumeShape();
    void SetRotation(float angle);
    void ChangeAttachment(MantisPartType part, const std::string& key);
    static const std::vector<std::string>& GetMantisPartBoneKeyList(MantisPartType part);
    void RandomAttachment();
    void SetMoveStatus(bool on) { SetCommonBool("Moving", on); }
    void SetFlyStatus(bool on) { SetCommonBool("Flying", on); }
    void TriggerAttack() { SetCommonTrigger("Attack"); }
    void SetCommonTrigger(const std::string& name);
    void SetCommonBool(const std::string& name, bool on);
    void SetObjectPoolData(ObjectPoolData* data) { mObjectPoolData = data; }
    // Destroys the scene object; a pooled one hands its entry back instead (deactivated and
    // parked), so the next fetch of that key reuses it.
    void SelfDestroy();

    void StartHurtAnim();
    void EndHurtAnim();
    void StartDeadAnim();
    void StartHitFlyAnim();
    void EndHitFlyAnim();
    void EndDeadAnim();
    void StartBossDeadAnim();
    void StartAttackWarningAnim(float /*duration*/) {}
    void EndAttackWarningAnim();
    void StartInfiniteMpAnim();
    void EndInfiniteMpAnim();
    void StartHpBarAppear();
    void StartHpBarDisappear();
    void ShowStatusBubble(HorseStatusType type, float seconds);
    void HideStatusBubble(HorseStatusType type);
    void Talk(const std::string& text, float waitTime);
    void WaitComing();
    void StartComing();
    void FinishComing();
    void ReBirth();
    // Copies the logic position (z included) to the object; a coordinate that is not a number
    // puts the record at the origin first.
    void UpdatePos();
    void UpdateMpBar(float /*time*/) {}
    void UpdateCoordinate(float /*time*/) {}
    void UpdateTalk(float /*time*/) {}
    // Floats a skill's name from the float object at index; returns the number of floats (0: none
    // shown).
    int ShowSkillNameFloat(int index, const std::string& name, int level);

    bool NeedDestroy() const { return mNeedDestroy; }
    void NeedDestroy(bool need) { mNeedDestroy = need; }
    // Sets a float property on every material of the renderer.
    void SetMaterialFloat(const std::string& name, float value);

    BattleBaseObjectData* mBaseObjectData = nullptr;
    engine::Handle<engine::GameObject> mObj;
    bool mNeedDestroy = false;
    engine::Handle<engine::Animator> mAnimator;
    float mCurAnimSpeed = 1;
    engine::Handle<engine::Renderer> mRenderer;
    engine::Handle<engine::SkeletonAnimation> mSkeletonAnimation;
    engine::Handle<engine::ParticleSystem> mParticleSystem;
    engine::Handle<BattleUnitConfig> mBattleUnitConfig;
    float mSelfTimeScale = 1;
    float mDeadStateTimer = 0;
    bool mIsHurtAnim = false;
    float mHurtStateTimer = 0;
    float mHitFlyTimer = 0;
    float mHitFlyAngle = 0;
    float mHitFlyDir = 0;
    bool mIsAttackWarningAnim = false;
    float mAttackWarningAnimTimer = 0;
    float mAttackWarningAnimDuration = 0;
    float mCurPaintHp = 0;
    float mHpLeftPaintTimer = 0;
    float mHpMaxPaintTimer = 4;
    float mHpAppearChangeNeedTimer = 0.1f;
    float mHpDisappearChangeNeedTimer = 0.3f;
    float mFullHpChangeNeedTime = 0.5f;
    bool mIsHpAlreadyAppear = false;
    bool mHpWillAppear = false;
    bool mHpWillDisappear = false;
    float mHpPaintTimer = 2;
    float mCurPaintMp = 0;
    float mFullMpChangeNeedTime = 0.05f;
    float mNeedAppearTimer = 0;
    int uKey = 1;
    int mInfiniteMpAnimDir = 0;
    float mInfiniteMpAnimValue = 0;
    bool mIsInfiniteMpAnimPaint = false;
    engine::Vector3 mBeforeHideScale;
    float mMpPaintTimer = 0;
    float mMpPaintState = 0;
    ObjectPoolData* mObjectPoolData = nullptr;
    bool mIsAlreadyCreateDeadAnim = false;
    engine::SequencePtr mSequencestatus;
    bool mIsShowStatusBubble = false;
    HorseStatusType mCurStatusType = HorseStatusType::NONE;

  protected:
    BattleUnitObjectData* Unit() const;
    engine::GameObject* AnimatedObject() const;

  private:
    void FindParts(engine::GameObject* obj);
    void UpdateHpBar(float time);
    void UpdateHurtAnim(float time);
    void UpdateInfiniteMpAnim(float time);
    void UpdateDeadAnim(float time);
    void UpdateHitFlyAnim(float time);
    void UpdateComing(float time);
    void UpdateFacing();
    static void KeepUnmirrored(engine::GameObject* object);
    void SetHpBarAlpha(float alpha);
    void SetHpFillSprite();
    void Retire();
};
