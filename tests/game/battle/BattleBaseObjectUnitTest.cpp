/*
 * Drives a battle view against a hand-built scene object and checks what the player would see:
 * scale, position, hp bar, materials, animator, skeleton and canvas. A typical test makes the
 * object and a unit record, links them with Init, then changes the record and calls BattleUpdate,
 * which carries the record's state over to the object. Init has to come first, since it connects
 * both sides and resets the look. Some timed effects also need the engine to be stepped. The last
 * tests load a prefab through the resource manager and check that a pooled object comes back
 * looking new.
 */
#include "battle/units/BattleBaseObjectUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "FakeBattleWorld.h"
#include "battle/manager/BattleManager.h"
#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/UnitCanvasComponent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIndexBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/ResourceManager.h"
#include "model/BattleMantisInfo.h"
#include "skill_assets/AttributeType.h"
#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

using A = AttributeType;
using Camp = BattleObjectCampType;
using engine::Material;

// The frame counts in the tests rest on this step: 50 frames make one second, so changing it
// shifts the moments at which the timed checks look.
constexpr float kDt = 0.02f;

// A unit object as a template would make it: body with renderer (and optionally an animator and a
// skeleton), hp bar with its group and two fills, talk bubble, unit canvas.
struct UnitObject {
    engine::GameObject* root = nullptr;
    BattleUnitConfig* config = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    // Stays null when MakeObject is called with false; the view must then work without an
    // animator.
    engine::Animator* animator = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    UnitCanvasComponent* canvas = nullptr;
};

// Binds the fake world to the chapter slot after the engine fixture is up, so battle code that
// looks up the current world finds mWorld. The units that MakeUnit returns are added to that
// world, while the scene objects live in the engine's active scene.
class BattleViewTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
    }

    UnitObject MakeObject(bool withAnimator) {
        UnitObject u;
        u.root = engine::World::Instance().GetActiveScene().CreateObject("Unit");
        u.config = u.root->AddComponent<BattleUnitConfig>();
        engine::GameObject* body = u.root->CreateChild("Body");
        u.renderer = body->AddComponent<engine::SpriteRenderer>();
        // Starts away from 0 on purpose, so that the Init test can tell a reset fade from one that
        // was never touched.
        u.renderer->GetMaterial().SetFloat(Material::kFadeAmount, 0.25f);
        if (withAnimator) u.animator = body->AddComponent<engine::Animator>();
        u.skeleton = body->AddComponent<engine::SkeletonAnimation>();
        // The first wing slot has two attachments and the other three have one. Key 0 therefore
        // exists in all four slots, while key 3 can only change chibang1.
        u.skeleton->SetSkeletonData(engine::SkeletonData::Parse(R"({"bones": [{"name": "root"}],
            "slots": [{"name": "chibang1", "bone": "root", "attachments": ["chibang1_0", "chibang1_3"]},
                      {"name": "chibang2", "bone": "root", "attachments": ["chibang2_0"]},
                      {"name": "chibang3", "bone": "root", "attachments": ["chibang3_0"]},
                      {"name": "chibang4", "bone": "root", "attachments": ["chibang4_0"]}]})"));
        u.config->mSkeletonMecanim = u.skeleton;
        engine::GameObject* bar = u.root->CreateChild("HpBar");
        u.config->mHpBarObject = bar;
        u.config->mHpBarObjectCanvasGroup = bar->AddComponent<engine::CanvasGroup>();
        u.config->mHpBarValue1 = bar->CreateChild("Fill")->AddComponent<engine::Image>();
        u.config->mHpBarValue2 = bar->CreateChild("Trail")->AddComponent<engine::Image>();
        engine::GameObject* canvasObject = u.root->CreateChild("Canvas");
        u.canvas = canvasObject->AddComponent<UnitCanvasComponent>();
        u.config->mUnitCanvasComponent = u.canvas;
        return u;
    }

    BattleUnitObjectData* MakeUnit(Camp camp = Camp::PLAYER, float hp = 100) {
        // The position is off the origin, so a test can tell whether the view has already copied
        // it: the object stays at {0, 0, 0} until an update moves it to {1, 2, 0}.
        BattleUnitObjectData* unit = mWorld.AddUnit(camp, {1, 2, 0});
        unit->mAttributeComponent->SetAbilityByType(A::MaxHp, hp);
        unit->mAttributeComponent->SetAbilityByType(A::Hp, hp);
        return unit;
    }

    // Steps the view and the engine (tweens) for a number of frames of kDt.
    void Run(BattleBaseObjectUnit& view, int frames) {
        // The view and the engine advance by the same step in each frame, which keeps battle time
        // and tween time equal. Stepping only one of them would let the timers of the view drift
        // from the tweens.
        for (int i = 0; i < frames; ++i) {
            view.BattleUpdate(kDt);
            Step(1, kDt);
        }
    }
    float Alpha(const UnitObject& u) const { return u.config->mHpBarObjectCanvasGroup->alpha; }

    FakeBattleWorld mWorld;
};

TEST_F(BattleViewTest, InitLinksBothWaysAndSetsTheUnitLook) {
    UnitObject u = MakeObject(true);
    BattleUnitObjectData* unit = MakeUnit(Camp::ENEMY);
    BattleBaseObjectUnit view;
    // The last argument is the appear delay in seconds. With 0 the unit is set up for display at
    // once; the hp bar still starts transparent and waits for StartHpBarAppear.
    view.Init(unit, u.root, 0);
    EXPECT_TRUE(unit->mIsInitFinish);
    EXPECT_EQ(unit->mBattleBaseObjectUnit, &view);
    EXPECT_EQ(view.mRenderer.Get(), u.renderer);
    EXPECT_EQ(u.renderer->GetMaterial().GetFloat(Material::kFadeAmount), 0);
    EXPECT_EQ(Alpha(u), 0);
    EXPECT_EQ(u.config->mHpBarValue1->sprite, BattleBaseObjectUnit::kEnemyHpFill);
}

TEST_F(BattleViewTest, AppearDelayHidesUntilItRunsOut) {
    UnitObject u = MakeObject(false);
    BattleUnitObjectData* unit = MakeUnit();
    BattleBaseObjectUnit view;
    view.Init(unit, u.root, 0.5f);
    EXPECT_TRUE(unit->mIsHide);
    EXPECT_EQ(u.root->GetTransform().localScale, (engine::Vector3{0, 0, 0}));
    // Leaves 0.2 s of the 0.5 s delay, so the unit stays hidden until the second call takes the
    // delay below zero.
    view.BattleUpdate(0.3f);
    view.BattleUpdate(0.3f);  // runs out: shown, nothing else this frame
    EXPECT_FALSE(unit->mIsHide);
    EXPECT_EQ(u.root->GetTransform().localScale, (engine::Vector3{1, 1, 1}));  // Shape 0 read as 1
    EXPECT_EQ(u.root->GetWorldPosition(), (engine::Vector3{0, 0, 0}));
    // Only this third update copies the position, because the one that ended the delay returned
    // after showing the unit.
    view.BattleUpdate(0.1f);
    EXPECT_EQ(u.root->GetWorldPosition(), (engine::Vector3{1, 2, 0}));
}

TEST_F(BattleViewTest, NotANumberPositionIsReset) {
    UnitObject u = MakeObject(false);
    BattleUnitObjectData* unit = MakeUnit();
    BattleBaseObjectUnit view;
    view.Init(unit, u.root, 0);
    unit->mPos.x = std::numeric_limits<float>::quiet_NaN();
    view.BattleUpdate(kDt);
    // One bad coordinate resets the whole vector: y was 2 and becomes 0 too. The record itself is
    // repaired, not just the object, so the bad value cannot come back in the next frame.
    EXPECT_EQ(unit->mPos, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(u.root->GetWorldPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(BattleViewTest, HpBarFadesInStaysFourSecondsAndFadesOut) {
    UnitObject u = MakeObject(false);
    BattleUnitObjectData* unit = MakeUnit();
    BattleBaseObjectUnit view;
    view.Init(unit, u.root, 0);
    view.StartHpBarAppear();
    // Three frames are 0.06 s, and an alpha of 0.6 there means the fade-in takes 0.1 s.
    Run(view, 3);
    EXPECT_NEAR(Alpha(u), 0.6f, 1e-4);
    Run(view, 3);  // 0.12 s: fully shown
    EXPECT_EQ(Alpha(u), 1);
    EXPECT_TRUE(view.mIsHpAlreadyAppear);
    Run(view, 194);  // 3.9 s of the 4 s shown
    EXPECT_EQ(Alpha(u), 1);
    EXPECT_FALSE(view.mHpWillDisappear);
    // The total is now 207 frames, or 4.14 s. That is past the 0.1 s of fade-in plus the 4 s of
    // full display, so the fade-out has begun.
    Run(view, 7);
    EXPECT_TRUE(view.mHpWillDisappear);
    EXPECT_LT(Alpha(u), 1);
    view.StartHpBarAppear();  // a hit during the fade-out does not stop it
    // These 16 frames, 0.32 s, are enough to finish the fade-out. Had the second call restarted
    // the bar, the alpha would not be 0 here.
    Run(view, 16);
    EXPECT_EQ(Alpha(u), 0);
    EXPECT_FALSE(view.mIsHpAlreadyAppear);
    view.StartHpBarAppear();  // the next hit brings it back
    Run(view, 6);
    EXPECT_EQ(Alpha(u), 1);
}

TEST_F(BattleViewTest, TrailingFillCatchesUpInAQuarterSecondForHalfTheBar) {
    UnitObject u = MakeObject(false);
    BattleUnitObjectData* unit = MakeUnit();
    BattleBaseObjectUnit view;
    view.Init(unit, u.root, 0);
    // At half a bar per quarter second the full bar takes 0.5 s, so 30 frames, 0.6 s, leave some
    // room. The exact comparison below holds because the trail stops on the target value and does
    // not run past it.
    Run(view, 30);  // the trail starts from 0 and reaches the full bar
    EXPECT_EQ(view.mCurPaintHp, 100);
    unit->mAttributeComponent->SetAbilityByType(A::Hp, 50);
    // Twelve frames are 0.24 s, just short of the 0.25 s that the drop from 100 to 50 needs, so
    // the trail must still be above 50.
    Run(view, 12);
    EXPECT_GT(view.mCurPaintHp, 50);
    Run(view, 1);  // 0.26 s
    EXPECT_EQ(view.mCurPaintHp, 50);
    EXPECT_FLOAT_EQ(u.config->mHpBarValue1->GetFillAmount(), 0.5f);
}

TEST_F(BattleViewTest, ZeroOrNotANumberMaximumReadsAnEmptyBar) {
    // The hp stays at 100, so a plain division would give infinity or NaN as the fill. NaN needs
    // its own case because every ordered comparison with it is false, and a check such as max <= 0
    // would let it through.
    for (float max : {0.0f, std::numeric_limits<float>::quiet_NaN()}) {
        UnitObject u = MakeObject(false);
        BattleUnitObjectData* unit = MakeUnit();
        unit->mAttributeComponent->SetAbilityByType(A::MaxHp, max);
        BattleBaseObjectUnit view;
        view.Init(unit, u.root, 0);
        view.BattleUpdate(kDt);
        EXPECT_EQ(u.config->mHpBarValue1->GetFillAmount(), 0);
        EXPECT_EQ(u.config->mHpBarValue2->GetFillAmount(), 0);
    }
}

TEST_F(BattleViewTest, HurtFlashBlendsUpAndDownOnEveryMaterial) {
    UnitObject u = MakeObject(false);
    BattleBaseObjectUnit view;
    view.Init(MakeUnit(), u.root, 0);
    view.StartHurtAnim();
    EXPECT_EQ(u.renderer->GetMaterial().GetColor(Material::kHitEffectColor), (engine::Color{1, 1, 1, 1}));
    // Each pair is a time step and the blend expected after it, so the order matters: the flash
    // has run for 0.05, 0.10, 0.15 and 0.21 s. The blend grows by 0.01875 in each of the first two
    // steps, is higher still at 0.15 s, and is back at exactly 0 once the flash has ended.
    const std::pair<float, float> frames[] = {
        {0.05f, 0.01875f}, {0.05f, 0.0375f}, {0.05f, 0.13125f}, {0.06f, 0}};
    for (auto [dt, blend] : frames) {
        view.BattleUpdate(dt);
        EXPECT_NEAR(u.renderer->GetMaterial().GetFloat(Material::kHitEffectBlend), blend, 1e-5);
    }
    EXPECT_FALSE(view.mIsHurtAnim);
}

// Uses the real manager instead of the fake world, because the subject is the hand-over between
// the two: the view marks the record inactive when the fade ends, and the manager removes inactive
// records in its own update.
TEST_F(BattleViewTest, DeathFadeRetiresTheUnitAndTheManagerDropsItNextFrame) {
    BattleManager& manager = BattleManager::Instance();
    manager.Init();
    manager.mBattleState = BattleState::COMMON;
    UnitObject u = MakeObject(true);
    // The manager takes over the record and hands back a plain pointer, which the test keeps using
    // for as long as the record is listed.
    auto make = [&manager](Camp camp) {
        auto unit = std::make_unique<BattleUnitObjectData>();
        unit->Init();
        unit->mBaseType = BattleBaseObjectType::UNIT;
        unit->mCampType = camp;
        return manager.AddObject(std::move(unit));
    };
    BattleUnitObjectData* unit = make(Camp::PLAYER);
    // With a second player unit and an enemy, both sides still have someone standing after the
    // death, and the list can be seen to shrink from 3 to 2.
    make(Camp::PLAYER);
    make(Camp::ENEMY);
    BattleBaseObjectUnit view;
    view.Init(unit, u.root, 0);
    unit->Dead();
    // This update notices the death and fires the trigger once, but adds nothing to the fade.
    view.BattleUpdate(kDt);
    EXPECT_EQ(unit->mCurBattleUnitState, BattleUnitState::DEAD);
    EXPECT_EQ(u.animator->FiredTriggers(), std::vector<std::string>{"Dead"});
    // 24 frames are 0.48 s of the 0.5 s fade, and 0.48 / 0.5 gives the 0.96 expected below. The
    // manager runs before the view in each frame, so a record retired by the view stays listed
    // until the next frame.
    for (int i = 0; i < 24; ++i) {
        manager.BattleUpdate(kDt);
        view.BattleUpdate(kDt);
    }
    EXPECT_TRUE(unit->mIsActive);
    EXPECT_NEAR(u.renderer->GetMaterial().GetFloat(Material::kFadeAmount), 0.96f, 1e-4);
    view.BattleUpdate(kDt);  // 0.5 s of battle time
    EXPECT_FALSE(unit->mIsActive);
    EXPECT_TRUE(view.mNeedDestroy);
    EXPECT_EQ(u.renderer->GetMaterial().GetFloat(Material::kFadeAmount), 1);
    EXPECT_EQ(manager.GetBattleObjectList().size(), 3u);
    manager.BattleUpdate(kDt);
    EXPECT_EQ(manager.GetBattleObjectList().size(), 2u);
    // The view is updated once more after its record has left the list, and this is when it
    // switches the object off.
    view.BattleUpdate(kDt);
    EXPECT_FALSE(u.root->IsActiveSelf());
}

TEST_F(BattleViewTest, DeadBossFreezesAndStays) {
    UnitObject u = MakeObject(true);
    BattleUnitObjectData* boss = MakeUnit(Camp::ENEMY);
    boss->mIsBoss = true;
    BattleBaseObjectUnit view;
    view.Init(boss, u.root, 0);
    boss->Dead();
    // 60 frames are 1.2 s, more than twice the 0.5 s after which an ordinary unit is retired. A
    // boss instead turns static, stops its animator by setting the speed to 0 and keeps the
    // negative look.
    Run(view, 60);
    EXPECT_TRUE(boss->mIsActive);
    EXPECT_TRUE(boss->mIsStatic);
    EXPECT_FALSE(view.mNeedDestroy);
    EXPECT_EQ(u.renderer->GetMaterial().GetFloat(Material::kNegativeAmount), 1);
    EXPECT_EQ(u.animator->speed, 0);
    boss->CancelStaticState();  // nothing undoes the frozen look
    view.BattleUpdate(kDt);
    EXPECT_EQ(u.renderer->GetMaterial().GetFloat(Material::kNegativeAmount), 1);
}

TEST_F(BattleViewTest, WithoutAnAnimatorTheParametersDoNothing) {
    UnitObject u = MakeObject(false);
    BattleBaseObjectUnit view;
    view.Init(MakeUnit(), u.root, 0);
    // None of these calls may assume an animator: battle code makes them for any unit, whatever
    // its template contains.
    view.SetMoveStatus(true);
    view.SetFlyStatus(true);
    view.TriggerAttack();
    view.SetCommonTrigger("Dead");
    view.SetCommonTrigger("Coming");
    EXPECT_FALSE(view.mAnimator);
}

TEST_F(BattleViewTest, AttachmentsAreNamedSlotUnderscoreKey) {
    UnitObject u = MakeObject(false);
    BattleBaseObjectUnit view;
    view.Init(MakeUnit(), u.root, 0);
    // One part covers several slots, and the attachment name is built for each slot separately:
    // chibang2 with key 0 becomes chibang2_0.
    view.ChangeAttachment(MantisPartType::Wing, "0");
    for (const char* slot : {"chibang1", "chibang2", "chibang3", "chibang4"})
        EXPECT_EQ(u.skeleton->GetSkeleton().GetAttachment(slot), std::string(slot) + "_0");
    EXPECT_EQ(BattleBaseObjectUnit::GetMantisPartBoneKeyList(MantisPartType::Body).size(), 16u);
    // The empty list means that changing the None part touches no slot.
    EXPECT_TRUE(BattleBaseObjectUnit::GetMantisPartBoneKeyList(MantisPartType::None).empty());
}

TEST_F(BattleViewTest, SetUpDressesTheSkeletonAndSkipsAMissingBodyPartRow) {
    Static_MantisBodyParts_t wing;
    wing.Id = "W1";
    wing.Mod = "3";
    // Replaces a row left under this id, where a plain insert would keep the old one.
    StaticDataInterface::MantisBodyParts.mDatas.insert_or_assign("W1", wing);
    struct Case {
        int moltTimes;
        const char* attachment;
    };
    // With 0 molts the wing keeps the basic key 0; with 2 it takes the key from the Mod column of
    // its row, here 3.
    for (Case c : {Case{0, "chibang1_0"}, Case{2, "chibang1_3"}}) {
        UnitObject u = MakeObject(false);
        BattleUnitObjectData* unit = MakeUnit();
        BattleBaseObjectUnit view;
        view.Init(unit, u.root, 0);
        auto info = std::make_shared<BattleMantisInfo>();
        info->baseAttack = "NormalAttack";
        info->moltTimes = c.moltTimes;
        // This part has no row in the table. It must be logged and skipped without stopping the
        // wing from being dressed.
        info->parts[MantisPartType::Head] = "NoSuchPart";
        info->parts[MantisPartType::Wing] = "W1";
        // Called on the record, yet it changes the skeleton of the view. That works only because
        // Init has already linked the two.
        unit->InitUnitByBattleMantisInfo(info, true);
        EXPECT_EQ(u.skeleton->GetSkeleton().GetAttachment("chibang1"), c.attachment);
        EXPECT_TRUE(LogContains("战斗单位部位不存在：NoSuchPart"));
    }
}

// The bar and the unit canvas (badge letters, talk, skill names) never read mirrored.
TEST_F(BattleViewTest, FacingFlipsTheObjectButNeverTheBarOrTheCanvas) {
    UnitObject u = MakeObject(false);
    BattleUnitObjectData* unit = MakeUnit();
    BattleBaseObjectUnit view;
    view.Init(unit, u.root, 0);
    for (const auto direction : {BattleObjectDirectionType::RIGHT, BattleObjectDirectionType::LEFT}) {
        unit->mCurDirection = direction;
        view.BattleUpdate(kDt);
        // The artwork faces left at scale 1, so facing right mirrors the root to -1. The bar has
        // to be mirrored back under it: -1 times -1 gives the world scale of 1 checked next.
        EXPECT_EQ(u.root->GetTransform().localScale.x, direction == BattleObjectDirectionType::LEFT ? 1 : -1);
        EXPECT_EQ(u.config->mHpBarObject->GetWorldScale().x, 1);
        EXPECT_GT(u.canvas->GetGameObject()->GetWorldScale().x, 0);
    }
}

TEST_F(BattleViewTest, SkillNameFloatsTakeTurnsAndNoneShowNothing) {
    UnitObject u = MakeObject(false);
    BattleUnitObjectData* unit = MakeUnit();
    BattleBaseObjectUnit view;
    view.Init(unit, u.root, 0);
    unit->ShowTriggerSkill("旋风", 2);  // the template has no floats
    // With no floats the turn counter must stay put; taking it modulo an empty list would divide
    // by zero.
    EXPECT_EQ(unit->mCurSkillNamePaintId, 0);
    std::vector<engine::GameObject*> floats;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* f = u.canvas->GetGameObject()->CreateChild("Float" + std::to_string(i));
        // A float needs these three parts: a group to fade, a text for the name and an image for
        // the tag. The objects start inactive, so being active later proves that they were shown.
        f->AddComponent<engine::CanvasGroup>();
        f->CreateChild("Text")->AddComponent<engine::Text>();
        f->CreateChild("Image")->AddComponent<engine::Image>();
        f->SetActive(false);
        u.canvas->mSkillEffectObject.push_back(f);
        floats.push_back(f);
    }
    unit->ShowTriggerSkill("旋风", 2);
    EXPECT_EQ(unit->mCurSkillNamePaintId, 1);
    EXPECT_TRUE(floats[0]->IsActiveSelf());
    EXPECT_EQ(floats[0]->GetComponentInChildren<engine::Text>()->text, "旋风");
    // The second argument of ShowTriggerSkill selects the tag image through the number in its file
    // name.
    EXPECT_EQ(floats[0]->GetComponentInChildren<engine::Image>()->sprite,
              "Common/ImageRes/TalentTag/race_tianfu_colour_2.png");
    unit->ShowTriggerSkill("地火", 1);
    // With two floats the counter goes from 0 to 1 and wraps back to 0, so the next name would use
    // the first float again.
    EXPECT_EQ(unit->mCurSkillNamePaintId, 0);
    Advance(0.3f, kDt);
    EXPECT_NEAR(floats[0]->GetComponent<engine::CanvasGroup>()->alpha, 1, 1e-4);
    // 2.1 s after the start the first float has finished: it has switched itself off and ended 50
    // units up.
    Advance(1.8f, kDt);
    EXPECT_FALSE(floats[0]->IsActiveSelf());
    EXPECT_NEAR(floats[0]->GetTransform().localPosition.y, 50, 1e-3);
}

TEST_F(BattleViewTest, StatusBubbleOutsideTheExpressionListShowsNothing) {
    UnitObject u = MakeObject(false);
    engine::GameObject* bubble = u.canvas->GetGameObject()->CreateChild("Status");
    bubble->SetActive(false);
    u.canvas->mCanvasGroupStatusObject = bubble;
    // Two entries make 0 and 1 the only valid indexes. NONE and LOVE_FAILED both fall outside them
    // and must be turned away before the list is read, while LOVE_SUCCESS picks entry 1.
    for (int i = 0; i < 2; ++i) u.canvas->mSkeletonGraphicExpressionList.push_back(bubble->CreateChild("E"));
    BattleBaseObjectUnit view;
    view.Init(MakeUnit(), u.root, 0);
    for (HorseStatusType type : {HorseStatusType::NONE, HorseStatusType::LOVE_FAILED}) {
        view.ShowStatusBubble(type, 1);
        EXPECT_FALSE(view.mIsShowStatusBubble);
        EXPECT_FALSE(bubble->IsActiveSelf());
    }
    view.ShowStatusBubble(HorseStatusType::LOVE_SUCCESS, 0.5f);
    EXPECT_TRUE(view.mIsShowStatusBubble);
    // The chosen expression is shown by scale, 1 for it and 0 for the other.
    EXPECT_EQ(u.canvas->mSkeletonGraphicExpressionList[1]->GetTransform().localScale.x, 1);
    EXPECT_EQ(u.canvas->mSkeletonGraphicExpressionList[0]->GetTransform().localScale.x, 0);
    // Well past the requested 0.5 s; by then the flag and the stored type are both cleared, not
    // just the picture.
    Advance(1.2f, kDt);
    EXPECT_FALSE(view.mIsShowStatusBubble);
    EXPECT_EQ(view.mCurStatusType, HorseStatusType::NONE);
}

TEST_F(BattleViewTest, RecordAndViewForgetEachOtherWhicheverGoesFirst) {
    UnitObject u = MakeObject(false);
    auto unit = std::make_unique<BattleUnitObjectData>();
    unit->Init();
    {
        // The inner scope destroys the view while the record lives on, which must clear the
        // record's pointer to it. The second half does the reverse and deletes the record under a
        // living view. If either side kept its pointer, the next access would reach freed memory.
        BattleBaseObjectUnit view;
        view.Init(unit.get(), u.root, 0);
    }
    EXPECT_EQ(unit->mBattleBaseObjectUnit, nullptr);
    BattleBaseObjectUnit view;
    view.Init(unit.get(), u.root, 0);
    unit.reset();
    EXPECT_EQ(view.mBaseObjectData, nullptr);
    view.BattleUpdate(kDt);  // nothing to copy, no crash
}

}  // namespace

namespace {

// Serves both as the path below the asset root and as the key of the pool, so the file, the load
// request and the pool lookups must all use it.
constexpr const char* kUnitKey = "Common/Battle/Prefab/Test.prefab";

// Adds a real prefab on disk to the view fixture. The steps depend on each other: the file must
// exist before the index is written, the catalogue opens that index, and the resource manager
// component must be in the scene before a load is requested.
class PooledViewTest : public BattleViewTest {
  protected:
    void SetUp() override {
        BattleViewTest::SetUp();
        const std::string root = mDataDir + "/assets";
        std::filesystem::create_directories(std::filesystem::path(root + "/" + kUnitKey).parent_path());
        // The material values are written as 0, which gives a known fresh look to compare with
        // when the object is used again.
        std::ofstream(root + "/" + kUnitKey) << R"({"components": [{"class": "BattleUnitConfig"}],
            "children": [{"name": "Body", "components": [{"class": "SpriteRenderer", "sprite": "Body.png",
                          "material": {"_FadeAmount": 0, "_NegativeAmount": 0, "_HitEffectBlend": 0}}]}]})";
        ASSERT_TRUE(engine::AssetIndexBuilder::Write(root));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(root));
        engine::World::Instance().GetActiveScene().CreateObject("Resources")->AddComponent<ResourceManager>();
        ResourceManager::LoadResourceAsync<engine::TextAsset>(kUnitKey, nullptr);
        // The load is asynchronous and has no callback, so these two frames let it finish before a
        // test asks the pool for the key.
        Step(2);
    }
};

TEST_F(PooledViewTest, DestroyedPooledViewHandsItsEntryBackAndTheReuseLooksFresh) {
    BattleObjectPool pool;
    ObjectPoolData* entry = pool.GetObjectByKeyInPool(kUnitKey);
    ASSERT_NE(entry, nullptr);
    auto first = std::make_unique<BattleBaseObjectUnit>();
    BattleUnitObjectData* unit = MakeUnit();
    first->Init(unit, entry->mObject.Get(), 0);
    // Tells the view that its object belongs to a pool entry. Without this link SelfDestroy
    // destroys the object, as the next test shows.
    first->SetObjectPoolData(entry);
    unit->mCurDirection = BattleObjectDirectionType::RIGHT;
    unit->mIsBoss = true;
    unit->Dead();
    first->BattleUpdate(kDt);  // frozen look and flipped
    first->mNeedDestroy = true;
    first->SelfDestroy();
    first.reset();
    Step();
    EXPECT_FALSE(entry->mIsUse);
    ASSERT_TRUE(entry->mObject);
    EXPECT_FALSE(entry->mObject->IsActiveSelf());
    // A returned object is kept alive, inactive and far away on z, instead of being destroyed.
    EXPECT_EQ(entry->mObject->GetTransform().localPosition.z, -10000);

    ObjectPoolData* again = pool.GetObjectByKeyInPool(kUnitKey);
    EXPECT_EQ(again, entry);
    // Still one entry, so the object was really reused and no second copy was made.
    EXPECT_EQ(pool.Entries().size(), 1u);
    BattleBaseObjectUnit second;
    second.Init(MakeUnit(Camp::ENEMY), again->mObject.Get(), 0);
    const engine::Renderer& renderer = *second.mRenderer;
    EXPECT_TRUE(again->mObject->IsActiveSelf());
    // The dead boss had left this at 1 and the root mirrored. Both must be undone, or the next
    // unit would appear frozen and flipped.
    EXPECT_EQ(renderer.GetMaterial().GetFloat(Material::kNegativeAmount), 0);
    EXPECT_EQ(again->mObject->GetTransform().localScale, (engine::Vector3{1, 1, 1}));
}

TEST_F(PooledViewTest, ViewThatWasNotPooledIsDestroyed) {
    UnitObject u = MakeObject(false);
    BattleBaseObjectUnit view;
    view.Init(MakeUnit(), u.root, 0);
    engine::Handle<engine::GameObject> object = u.root;
    view.SelfDestroy();
    // The handle turns false once its object is gone, so it can be tested here where a raw pointer
    // could not.
    EXPECT_FALSE(object);
}

}  // namespace
