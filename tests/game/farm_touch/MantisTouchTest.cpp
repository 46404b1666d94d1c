/*
 * Sends pointer input at farm units and checks whether a press ends as a tap, which opens a dialog
 * or hurts an intruder, or as a drag, which moves the unit. The fixture opens the farm, freezes it
 * and sets two mantises apart, so a pointer position worked out from a body stays right until a
 * test moves something. Input goes in as raw events, stepped one by one, or through the mUi
 * helpers, and results are read from the recorded dialogs, the unit and the BreedManager
 * singleton. Tutorial flags set on that singleton must be off again by the end of a test.
 */
#include <gtest/gtest.h>

#include "FarmTouchTestBase.h"
#include "framework/Constant.h"
#include "model/MyHeroMantisInfo.h"
#include "skill_assets/AttributeType.h"

namespace {

using farm_touch_test::FarmTouchTestBase;

class MantisTouchTest : public FarmTouchTestBase {
  protected:
    // The farm has to be open before Mantises() can be indexed, and it is frozen before placing so
    // that the units stay where the tests put them.
    void SetUp() override {
        FarmTouchTestBase::SetUp();
        OpenFarm(2);
        Freeze();
        mMantis = Mantises()[0];
        Place(mMantis, -3, -4);
        Place(Mantises()[1], 3, -4);
    }

    // Down on the mantis, a move of the canvas offset held for a frame, then up there.
    bool DragsWhenMovedBy(engine::Vector2 offset) {
        // Taken once, before the press: the later events are relative to this point, not to a body
        // that may already have moved with the pointer.
        const engine::Vector2 from = testing_support::UiDriver::CanvasOf(BodyOf(mMantis));
        engine::Input::Instance().Push({engine::PointerEvent::Type::Down, from, 0});
        Step();
        engine::Input::Instance().Push({engine::PointerEvent::Type::Move, from + offset, 0});
        Step();
        // Read before the Up event, because the release ends the control and every drag would then
        // look like a tap.
        const bool dragged = mMantis->IsControlled();
        engine::Input::Instance().Push({engine::PointerEvent::Type::Up, from + offset, 0});
        Step();
        return dragged;
    }

    BattleMantisObjectData* mMantis = nullptr;
};

// The threshold is one window pixel whatever the window's size: on a 1080 x 1920 window a canvas
// unit is a pixel, on a 540 x 960 one two canvas units are.
TEST_F(MantisTouchTest, OnePixelIsATapAndTwoADragOnEveryWindowSize) {
    struct Case {
        float pixelsPerUnit;
        float pixels;
        bool drag;
    };
    // At 0.5 pixels per unit, one pixel is 1 / 0.5 = 2 canvas units and two pixels are 4. A
    // threshold of one canvas unit would pass the first two cases but take the third for a drag.
    for (const Case c : {Case{1, 1, false}, Case{1, 2, true}, Case{0.5f, 1, false}, Case{0.5f, 2, true}}) {
        SCOPED_TRACE(testing::Message() << c.pixelsPerUnit << " px per unit, moved " << c.pixels << " px");
        engine::Input::Instance().SetScreenFit(c.pixelsPerUnit, {0, 0});
        // The dialog record and the mantis position carry over from the case before, so both are
        // put back before the next gesture.
        mDialogs.clear();
        Place(mMantis, -3, -4);
        EXPECT_EQ(DragsWhenMovedBy({c.pixels / c.pixelsPerUnit, 0}), c.drag);
        EXPECT_EQ(DialogCount(Constant::MantisMsgDialog), c.drag ? 0 : 1);
    }
}

TEST_F(MantisTouchTest, ATapOpensTheOwnedMantisDetails) {
    mUi.TapWorld(BodyOf(mMantis));
    ASSERT_EQ(DialogCount(Constant::MantisMsgDialog), 1);
    const auto* info = mDialogs.back().Parameter<MantisBaseInfo>("MantisBaseInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->uid, mMantis->mMyMantisInfo->uid);
}

TEST_F(MantisTouchTest, APressThroughADialogStartsNoDragExceptInTheMoveTogetherTutorial) {
    CoverWithDialog();
    // Forty canvas units are well past the drag threshold, so only the dialog on top can be what
    // stops this drag.
    EXPECT_FALSE(DragsWhenMovedBy({40, 0}));
    EXPECT_FLOAT_EQ(mMantis->Pos().x, -3);
    BreedManager::Instance().mIsGuideMoveTogether = true;
    Place(mMantis, -3, -4);
    EXPECT_TRUE(DragsWhenMovedBy({40, 0}));
    // The flag sits on a singleton, so it is cleared here rather than left for whatever runs next.
    BreedManager::Instance().mIsGuideMoveTogether = false;
}

TEST_F(MantisTouchTest, AMantisWalkingToBreedDoesNotMoveButItsTapOpensTheDetails) {
    mMantis->mCurMantisActionType = MantisActionType::Breed;
    const engine::Vector3 body = BodyOf(mMantis);
    mUi.DragWorld(body, {body.x + 2, body.y, 0});
    // The refused drag must leave no trace: no movement, no control and no dialog, so it isn't
    // taken for a tap either. As the mantis stayed put, the same body point serves for the real
    // tap below.
    EXPECT_FLOAT_EQ(mMantis->Pos().x, -3);
    EXPECT_FALSE(mMantis->IsControlled());
    EXPECT_EQ(DialogCount(Constant::MantisMsgDialog), 0);
    mUi.TapWorld(body);
    EXPECT_EQ(DialogCount(Constant::MantisMsgDialog), 1);
}

TEST_F(MantisTouchTest, ADraggedMantisFollowsThePointerAndIsDroppedWhereReleased) {
    const engine::Vector3 body = BodyOf(mMantis);
    mUi.PressWorld(body);
    mUi.MoveWorld({0, -6, 0});
    EXPECT_TRUE(mMantis->IsControlled());
    // The position becomes the pointer's own world point, (0, -6); the distance between the
    // grabbed body point and the unit's position is not kept.
    EXPECT_FLOAT_EQ(mMantis->Pos().x, 0);
    EXPECT_FLOAT_EQ(mMantis->Pos().y, -6);
    // The drop zones open at chapter 30 show their hints while a unit is held.
    EXPECT_TRUE(mFarm->mSellTipsObject->IsActiveSelf());
    EXPECT_TRUE(mFarm->mTreeHoleTipsObject->IsActiveSelf());
    EXPECT_TRUE(mFarm->mOutTipsObject->IsActiveSelf());
    mUi.ReleaseWorld({0, -6, 0});
    EXPECT_FALSE(mMantis->IsControlled());
    EXPECT_FALSE(mFarm->mSellTipsObject->IsActiveSelf());
    EXPECT_FALSE(mFarm->mTreeHoleTipsObject->IsActiveSelf());
    EXPECT_EQ(DialogCount(Constant::MantisMsgDialog), 0);
}

TEST_F(MantisTouchTest, DuringAnIntrusionAFarmMantisTapOpensNothingAndAHeroTapDoes) {
    const int64_t uid = UserModel::Instance().AddHeroMantis("H1001");
    // The hero is added to the user's data only; the steps that follow give the farm time to make
    // a unit for it, which the loop below then finds.
    Step(10);
    mFarm->ChangeCameraToHole();
    Step(2);
    BattleMantisObjectData* hero = nullptr;
    for (BattleMantisObjectData* unit : Mantises())
        if (unit->mIsHero) hero = unit;
    ASSERT_NE(hero, nullptr);
    Place(hero, 16, -4);
    BreedManager& manager = BreedManager::Instance();
    manager.StartIntrusion();
    Step(2);
    ASSERT_NE(manager.mIntruder, nullptr);
    manager.mIntruder->SetPosWithOutZ({5, 2, 0});  // away from the mantis
    mUi.TapWorld(BodyOf(hero));
    ASSERT_EQ(DialogCount(Constant::MantisHeroMsgDialog), 1);
    const auto* card = mDialogs.back().Parameter<MyHeroMantisInfo>("heroMantisBaseInfo");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->uid, uid);
    mFarm->ChangeCameraToTree();
    Step();
    mUi.TapWorld(BodyOf(mMantis));
    // Shows that the tap just made really fell within the intrusion. The next tap comes after its
    // end, with only mIsGuideStart left to hold it back, and the single count of 0 at the end
    // covers both.
    EXPECT_TRUE(manager.mIsIntrusion);
    manager.FinishIntrusion();
    manager.mIsGuideStart = true;
    mUi.TapWorld(BodyOf(mMantis));
    manager.mIsGuideStart = false;
    EXPECT_EQ(DialogCount(Constant::MantisMsgDialog), 0);
}

// The tap on the intruder: here a farm unit's view made the intruder, with hit points.
TEST_F(MantisTouchTest, ThreeIntruderTapsInTheAttackTutorialEachHurtWithHitAndTheSound) {
    BattleMantisObjectData* intruder = Mantises()[1];
    intruder->SetAttribute(AttributeType::MaxHp, 100);
    intruder->SetAttribute(AttributeType::Hp, 100);
    TouchOf(intruder)->mIsBoss = true;
    BreedManager& manager = BreedManager::Instance();
    const float damage = manager.GetDriveAwayEnemyPower();
    // With a damage of 0 the hit point checks below would pass without a single hit.
    ASSERT_GT(damage, 0);
    engine::GameObject* mask = CoverWithDialog();  // the tutorial's mask lies over the farm
    const auto step = RunGuideStep(GuideCommand::WaitAttackIntruder);
    // While this flag is set the tap gets through the mask. That first tap also finishes the guide
    // step and clears the flag, so the mask has to go before the next two taps can land.
    manager.mIsGuideAttackBoss = true;
    mUi.TapWorld(BodyOf(intruder));
    EXPECT_EQ(mGuide->GetCurGuideItem(), nullptr);
    EXPECT_FALSE(manager.mIsGuideAttackBoss);
    EXPECT_FLOAT_EQ(intruder->Attribute(AttributeType::Hp), 100 - damage);
    engine::World::Instance().Destroy(mask);  // the step has ended
    Step();
    mUi.TapWorld(BodyOf(intruder));
    mUi.TapWorld(BodyOf(intruder));
    EXPECT_FLOAT_EQ(intruder->Attribute(AttributeType::Hp), 100 - 3 * damage);
    EXPECT_EQ(SoundCount(BreedMantisComponent::kHitSound), 3);
    // The hit effects are counted only after a few more frames, in the manager's object list, one
    // for each tap.
    Step(5);
    int hits = 0;
    for (BattleBaseObjectData* object : manager.GetBattleObjectList())
        if (object->BaseType() == BattleBaseObjectType::EFFECT) ++hits;
    EXPECT_EQ(hits, 3);
}

}  // namespace
