#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

class BattleBaseObjectUnit;
class BattleSceneHost;
namespace engine {
class Animator;
class CanvasGroup;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

// The battle screen's information layer: the floating damage number over a hurt unit, the career
// help button, and the hit counter, wave, ace-skill and kill banners (which no battle shows today).
class BattleShowInfoManager : public CustomBehaviour {
  public:
    // How long a damage number stays, in engine frame time (any battle speed).
    static constexpr float kDamageShowTime = 1;
    static constexpr float kDamageRise = 1.5f;

    static const engine::FieldTable& Fields();
    // The display of the loaded battle scene; null outside one.
    static BattleShowInfoManager* Instance() { return sInstance.Get(); }
    // A pooled damage number over the unit's view; nothing without a display or a view.
    static void ShowDamage(BattleBaseObjectUnit* unit, int damage, bool crit);
    // The number's text: the negated damage ("-35"; 0 shows "0").
    static std::string DamageText(int damage);

    void Awake() override;
    void OnDestroy() override;
    void MantisCarrerBtnClick(const std::string& name);

    // The hit counter: "N HIT", coloured and scaled by the count, the bonus always "+0 %".
    void ChangeHitPaintNum(int num);
    // Shows the counter at scale 1 and pulses its number.
    void AppearHitPaintNum();
    // Fades and shrinks the counter from 0.5 s on, then hides it.
    void DisappearHitPaintNum();
    // The wave banner slides in from the right, stays, and slides out to the left.
    void ShowWaveMsg(const std::string& s);
    // The ace-skill banner: the name picture "Common/Skill/ace_name_" + name and the portrait slide
    // in, the scene shakes, then both slide out. The scale argument is unused, as callers expect.
    void AppearSkillPaintName(const std::string& name, float tarScale);
    // The kill banner plays its skeleton's "animation" once.
    void AppearKillPaintName(float tarScale);

    // How the hit counter looks at a count: texts' and caption's colour, group scale, decoration.
    struct HitLook {
        engine::Color colour;
        float scale = 1;
        bool special = false;
    };
    static HitLook HitLookOf(int num);
    static constexpr float kBannerMargin = 200;
    static constexpr const char* kAceNameFolder = "Common/Skill/ace_name_";

    // The damage-number template key; the pool keys its copies by the template's object name.
    std::string mDamagePrefab;
    engine::Handle<engine::GameObject> mRootObject;
    engine::Handle<engine::GameObject> mHitGroupObject;
    engine::Handle<engine::GameObject> mHitNumObject;
    engine::Handle<engine::GameObject> mHitNumSpecialObject;
    engine::Handle<engine::Text> mTextHitNum;
    engine::Handle<engine::Image> mImageHitString;
    engine::Handle<engine::Text> mTextDamageNum;
    engine::Handle<engine::Text> mTextDamageTitle;
    float mHitTimer = 0;
    int mHitState = 1;
    int mCurHitNum = 0;
    engine::Handle<engine::CanvasGroup> mHitNumCanvasGroup;
    engine::Handle<engine::GameObject> mSkillGroupObject;
    engine::Handle<engine::GameObject> mKillGroupObject;
    engine::Handle<engine::SkeletonGraphic> mKillSkeletonGraphic;
    engine::Handle<engine::Text> mTextSkillName;
    float mSkillTimer = 0;
    engine::Handle<engine::Animator> mSkillAnimator;
    engine::Handle<engine::Image> mSkillHead;
    engine::Handle<engine::Image> mSkillName;
    engine::Handle<engine::GameObject> mWaveGroupObject;
    engine::Handle<engine::Text> mTextWave;
    float mWaveTimer = 0;
    int mShowDamageDir = 0;
    engine::TweenPtr mHitNumSequence;
    engine::Handle<engine::GameObject> mUnlockSkillGroupObject;
    engine::Handle<engine::Image> mUnlockSkillBack;
    engine::Handle<engine::Image> mUnlockSkillIcon;

  private:
    static BattleSceneHost* SceneHost();
    void Show(BattleBaseObjectUnit& unit, int damage, bool crit);
    // The state of the next number: plain and R states alternate, starting plain.
    std::string NextDamageState(bool crit);

    static inline engine::Handle<BattleShowInfoManager> sInstance;
};
