/*
 * Follows a won shard through the farm statue's widget: the message starts a flight, the picture
 * lands in a slot, the slot lights and reloads, and the handbook may open. StatueCtr owns the
 * flying picture and the tap area, while the statue item in the scene owns the slots, so positions
 * are converted into one space before they are compared. Tests build the scene, then start
 * recording dialog requests, then send the message and advance time in small amounts, because the
 * stages are only fractions of a second apart.
 */
#include "HudExtrasTest.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/UiPlacement.h"

namespace {

class StatueCtrTest : public HudExtrasTest {
  protected:
    // Slots without a held shard are expected to show stone, so shards are dropped before each
    // test picks its own.
    void SetUp() override {
        HudExtrasTest::SetUp();
        DropShards();
    }
    // The shard is held before the message goes out, because the slots are reloaded from the held
    // shards after the landing; the message carries only the ID.
    void Win(const std::string& shard) {
        Hold(shard);
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAT_ANIM_STATUE, shard);
    }
    static engine::Image* Flying() { return Statue()->mStatueImg.Get(); }
    // A position local to the picture's parent; compare it only with values that went through
    // InFlightSpace.
    static engine::Vector3 FlyingAt() { return Flying()->GetGameObject()->GetTransform().localPosition; }
    // Where a world point is in the flying picture's parent.
    static engine::Vector2 InFlightSpace(engine::Vector3 world) {
        return UiPlacement::AnchoredAt(Flying()->GetGameObject()->GetParent(),
                                       engine::Camera::Main()->WorldToCanvas(world));
    }
    // Compares only the end of a sprite path, so its folder does not matter. The size check comes
    // first because the unsigned subtraction would wrap for a text shorter than the ending.
    static bool Ends(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
};

TEST_F(StatueCtrTest, TheTapAreaIsPinnedOverTheFarmsStatueAndTheWidgetKnowsEverySlot) {
    BuildMain();
    StatueCtr* statue = Statue();
    ASSERT_TRUE(statue && StatueItem());
    ASSERT_EQ(statue->mStatueTrans.size(), 4u);
    for (const auto& slot : statue->mStatueTrans) EXPECT_TRUE(slot);
    // The same spot is reached in two ways, from the statue's world position through the camera
    // and from the tap area's own rectangle, and the two must agree to within one canvas unit.
    const engine::Vector2 over =
        engine::Camera::Main()->WorldToCanvas(StatueItem()->GetGameObject()->GetWorldPosition());
    const engine::Vector2 tap = engine::RectTransform::Of(statue->mStatueClickObj.Get())->GetCanvasCenter();
    EXPECT_NEAR(tap.x, over.x, 1);
    EXPECT_NEAR(tap.y, over.y, 1);
    EXPECT_TRUE(Shown(statue->mStatueClickObj.Get()));
}

TEST_F(StatueCtrTest, HeldShardsShowInTheirSlotsTheBestRankOfEachAndTheRestStayStone) {
    // In these IDs the last number is the slot and the middle one the rank. Slot 2 gets both
    // Shard_3_2 and Shard_1_2 and shows Shard_1_2, so rank 1 beats rank 3.
    Hold("Shard_2_1");
    Hold("Shard_3_2");
    Hold("Shard_1_2");
    BuildMain();
    Step(2);
    EXPECT_TRUE(Ends(SlotSprite(1), "Icon_Shard_2_1.svg")) << SlotSprite(1);
    EXPECT_TRUE(Ends(SlotSprite(2), "Icon_Shard_1_2.svg")) << SlotSprite(2);
    EXPECT_TRUE(Ends(SlotSprite(3), "statue_slot_3.svg")) << SlotSprite(3);
    EXPECT_TRUE(Ends(SlotSprite(4), "statue_slot_4.svg")) << SlotSprite(4);
}

TEST_F(StatueCtrTest, TheStarTextCountsTheGradesBeyondTheFirstWhenTheChapterOpenedTwoOrMore) {
    struct Case {
        const char* qualities;
        bool shown;
        const char* text;
    };
    BuildMain();
    Model().mChapterID = 1;
    MantisStatusItem* item = StatueItem();
    ASSERT_TRUE(item);
    // The text is the number of entries less one: 100;101;98 has three entries and shows 2. The
    // order matters too, since 100;99 shows the star while 99;100, with the same values, does not.
    for (const Case& c :
         {Case{"100", false, ""}, Case{"99", false, ""}, Case{"100;101", false, ""},
          Case{"100;99", true, "1"}, Case{"100;101;98", true, "2"}, Case{"99;100", false, ""}}) {
        SCOPED_TRACE(c.qualities);
        // Edits the row of the chapter the model was put in above, so the next RefreshMantis reads
        // the new list without rebuilding the scene.
        StaticDataInterface::Chapter.mDatas.at(1).UnlockQuality = c.qualities;
        item->RefreshMantis();
        engine::Text* star = item->mStarTxt.Get();
        ASSERT_TRUE(star);
        EXPECT_EQ(Shown(star->GetGameObject()), c.shown);
        // The text is checked only when visible; a hidden star may keep whatever it held before.
        if (c.shown) {
            EXPECT_EQ(star->text, c.text);
        }
    }
}

TEST_F(StatueCtrTest, AWonShardFliesIntoItsSlotLightsItAndOpensTheHandbookOnTheNewGrade) {
    BuildMain();
    RecordDialogs();
    // Has to be set before the win: without a new grade the same flight opens no handbook, as the
    // next test shows.
    RunningManager::Instance()->mNewUnlockQualityType = QualityType::Quality104;
    // Taken before the flight, because the picture has to return to this place after landing.
    const engine::Vector3 home = FlyingAt();
    Win("Shard_1_3");
    Step();
    ASSERT_TRUE(Shown(Flying()->GetGameObject()));
    EXPECT_TRUE(Ends(Flying()->ActiveSprite(), "Icon_Shard_1_3.svg")) << Flying()->ActiveSprite();
    // The renderers are indexed from 0, so slot 3 is element 2.
    const engine::Vector2 slot =
        InFlightSpace(StatueItem()->mMantisStatusSpriteRenders[2]->GetGameObject()->GetWorldPosition());
    Advance(0.15f);
    // Nearly there (the move eases out over 0.2 s).
    EXPECT_NEAR(FlyingAt().x, slot.x, 20);
    EXPECT_NEAR(FlyingAt().y, slot.y, 20);
    EXPECT_FALSE(LightShown(3));
    Advance(0.05f);
    // Landed: the picture is back home and hidden, the slot's light rises while the slot fills.
    EXPECT_FALSE(Shown(Flying()->GetGameObject()));
    EXPECT_NEAR(FlyingAt().x, home.x, 0.01);
    EXPECT_NEAR(FlyingAt().y, home.y, 0.01);
    EXPECT_TRUE(LightShown(3));
    // At 0.1 s after the landing the slot already has its new picture, but the handbook has not
    // been requested yet.
    Advance(0.1f);
    EXPECT_TRUE(Ends(SlotSprite(3), "Icon_Shard_1_3.svg")) << SlotSprite(3);
    EXPECT_EQ(Requested(Constant::MantisHandbookDialog), 0);
    Advance(0.1f);
    EXPECT_FALSE(LightShown(3));
    // The light is out 0.2 s after the landing, and by 0.25 s the handbook has been requested
    // once.
    Advance(0.05f);
    EXPECT_EQ(Requested(Constant::MantisHandbookDialog), 1);
    EXPECT_TRUE(LastHandbookIsSpecail());
}

TEST_F(StatueCtrTest, WithoutANewGradeTheLitSlotOpensNoHandbook) {
    BuildMain();
    RecordDialogs();
    Win("Shard_1_1");
    // One second covers the whole sequence of flight, light and handbook, so a late request would
    // be seen too.
    Advance(1);
    EXPECT_TRUE(Ends(SlotSprite(1), "Icon_Shard_1_1.svg"));
    EXPECT_EQ(Requested(Constant::MantisHandbookDialog), 0);
}

TEST_F(StatueCtrTest, ASecondFlightCancelsTheFirstWhoseSlotNeverLights) {
    BuildMain();
    RecordDialogs();
    RunningManager::Instance()->mNewUnlockQualityType = QualityType::Quality104;
    Win("Shard_1_1");
    // Halfway through the 0.2 s flight, so the second win arrives while the first picture is still
    // in the air.
    Advance(0.1f);
    Win("Shard_1_4");
    bool firstLit = false;
    // A light lasts only about 0.2 s, so it is sampled after every step; a single check at the end
    // could miss it.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        firstLit = firstLit || LightShown(1);
    }
    EXPECT_FALSE(firstLit);
    EXPECT_TRUE(Ends(Flying()->ActiveSprite(), "Icon_Shard_1_4.svg"));
    // Both shards are held, so the reload shows both; only the second flight asked for the handbook.
    EXPECT_TRUE(Ends(SlotSprite(4), "Icon_Shard_1_4.svg"));
    // One request, not two: the cancelled flight must not run its ending.
    EXPECT_EQ(Requested(Constant::MantisHandbookDialog), 1);
}

TEST_F(StatueCtrTest, AShardOutsideTheSlotsFliesToTheOriginLightsNothingAndOpensNoHandbook) {
    // A copy of a real shard row whose Parameter, 9, matches none of the four slots.
    Static_Prop_t stray = *StaticDataInterface::Props.GetProps("Shard_1_1");
    stray.Id = "Shard_1_9";
    stray.Parameter = 9;
    StaticDataInterface::Props.mDatas.insert_or_assign(stray.Id, stray);
    BuildMain();
    RecordDialogs();
    RunningManager::Instance()->mNewUnlockQualityType = QualityType::Quality104;
    Win("Shard_1_9");
    // World zero expressed in the picture's own parent space, which is where a flight without a
    // slot is expected to end.
    const engine::Vector2 origin = InFlightSpace({0, 0, 0});
    Step();
    Advance(0.15f);
    EXPECT_NEAR(FlyingAt().x, origin.x, 8);
    EXPECT_NEAR(FlyingAt().y, origin.y, 8);
    bool lit = false;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        for (int slot = 1; slot <= 4; ++slot) lit = lit || LightShown(slot);
    }
    EXPECT_FALSE(lit);
    EXPECT_FALSE(Shown(Flying()->GetGameObject()));
    EXPECT_EQ(Requested(Constant::MantisHandbookDialog), 0);
}

TEST_F(StatueCtrTest, AnUnknownShardIsLoggedAndFliesNothing) {
    BuildMain();
    // Sent directly and not through Win, so that Hold is not called with an ID the table lacks.
    // The std::string wrapper gives the payload the same type as in Win.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAT_ANIM_STATUE, std::string("Shard_9_9"));
    Step();
    EXPECT_EQ(LogCount("Prop表中不存在Shard_9_9"), 1);
    EXPECT_FALSE(Shown(Flying()->GetGameObject()));
}

TEST_F(StatueCtrTest, TheRefreshRouteReloadsTheHeldShards) {
    BuildMain();
    Hold("Shard_3_2");
    // Holding a shard does not redraw anything by itself; the slot stays stone until the message
    // arrives.
    EXPECT_TRUE(Ends(SlotSprite(2), "statue_slot_2.svg"));
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_STATUE);
    Step(2);
    EXPECT_TRUE(Ends(SlotSprite(2), "Icon_Shard_3_2.svg")) << SlotSprite(2);
}

TEST_F(StatueCtrTest, TappingTheStatueOpensTheHandbookOnceItsGateIsOpen) {
    BuildMain();
    // Recording starts after the build, so requests made while the scene comes up are not counted.
    RecordDialogs();
    ASSERT_TRUE(PressHud("Statue/Click"));
    EXPECT_EQ(Requested(Constant::MantisHandbookDialog), 1);
    EXPECT_FALSE(LastHandbookIsSpecail());
    ASSERT_FALSE(mRequests.empty());
    // A missing flag could also read as false, so the test checks that the key really was passed.
    EXPECT_TRUE(mRequests.back().parameters && mRequests.back().parameters->count("isSpecail"));
}

TEST_F(StatueCtrTest, BeforeItsGateTheStatueTipsTheChapterThatOpensTheHandbook) {
    // Being in chapter 2 is not enough: the tip asks the player to pass that chapter, and its name
    // is taken from the chapter's row.
    Model().mChapterID = 2;
    BuildMain();
    RecordDialogs();
    ASSERT_TRUE(PressHud("Statue/Click"));
    EXPECT_EQ(Requested(Constant::MantisHandbookDialog), 0);
    const Static_Chapter_t* gate = StaticDataInterface::Chapter.GetChapter(2);
    ASSERT_TRUE(gate);
    EXPECT_TRUE(Tipped("通过" + gate->Name + "解锁"));
}

}  // namespace
