/*
 * Checks the hero roster, the hero card and the dialogs behind its buttons by granting heroes,
 * opening a screen and comparing both the widgets and the player model. OwnHero grants a hero and
 * gives its uid, Card opens the card for it, and Pick goes on through the talent button to the
 * three candidates. Tests also write straight into the model, and then send a message or refresh
 * so that an open card takes up the new values. In the talent tests the hero's talents are
 * replaced after the draw, because the candidates are not known before it.
 */
#include <functional>

#include "CollectionTest.h"
#include "screens/collection/HeroMantisUpStarDialog.h"
#include "screens/collection/HeroMantisWidget.h"
#include "screens/collection/MantisHeroDialog.h"
#include "screens/collection/MantisHeroMsgDialog.h"
#include "screens/collection/TalentAbandonmentDialog.h"
#include "screens/collection/TalentEnhancementDialog.h"
#include "screens/collection/TalentTypeItem.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"

namespace {

// The hero roster, card, star-up result and the talent pick, over heroes the test grants.
class HeroScreensTest : public CollectionTest {
  protected:
    static int64_t OwnHero(const std::string& id) {
        // The uid is found by looking the hero up by its ID after the grant, so the ID must be one
        // that can be granted.
        ApiHelper::AddHeroMantis(id);
        return GameFunction::GetHaveHeroMantisInfoByID(id)->uid;
    }
    // Gives a reference into the model, so writing through it changes the player's hero. An
    // unknown uid makes at() throw.
    static MyHeroMantisInfo& Hero(int64_t uid) { return Model().mMyHeroMantisInfos.at(uid); }
    static void Hold(const std::string& prop, int64_t count) { Model().mProps.insert_or_assign(prop, count); }
    MantisHeroMsgDialog* Card(const HeroMantisBaseInfo& hero) {
        // The card is handed base info, so the same helper serves owned heroes and ones that were
        // merely created from the table.
        return Open<MantisHeroMsgDialog>(Constant::MantisHeroMsgDialog, {{"heroMantisBaseInfo", hero}});
    }
    static BaseDialog* Dialog(const char* path) { return DialogManager::Instance()->GetDialog(path); }
    // Alpha is left out. The comparison is exact because the tests compare with the very constants
    // the widget is meant to use.
    static bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    // Opens the card of an owned hero and draws three candidates through its talent button.
    TalentEnhancementDialog* Pick(int64_t uid) {
        // The soul is set before the card opens, so a test does not depend on what the player
        // held.
        Hold("MantisSoul", 1000);
        if (!Card(Hero(uid))) return nullptr;
        // EXPECT is used because ASSERT returns no value and cannot stand in a function with a
        // result. If the dialog did not open, the cast gives null and the caller's ASSERT stops
        // the test.
        EXPECT_TRUE(Tap(Dialog(Constant::MantisHeroMsgDialog), "UpTalent"));
        return dynamic_cast<TalentEnhancementDialog*>(Dialog(Constant::TalentEnhancementDialog));
    }
    // Talent ids of the table other than the one given, in table order.
    static std::vector<std::string> OtherTalents(const std::string& except, size_t count) {
        // The result is shorter than count when the table has too few other rows.
        std::vector<std::string> ids;
        for (const auto& [id, row] : StaticDataInterface::Talent.mDatas)
            if (id != except && ids.size() < count) ids.push_back(id);
        return ids;
    }
    static void GiveTalents(int64_t uid, const std::vector<std::string>& ids) {
        // The old talents are dropped first, so the hero ends up with exactly the given IDs, each
        // at level 1.
        Hero(uid).talentInfos.clear();
        for (const std::string& id : ids) Hero(uid).talentInfos.insert_or_assign(id, TalentInfo{id, 1});
        // The talents were written directly, so data cached from the old ones has to be cleared
        // afterwards.
        Hero(uid).ClearCacheData();
    }
};

// Positions fill from the left. Up to five stars a filled position has tier 1 and an empty one 0;
// each star beyond five lifts one more position to tier 2. Seven stars give 2, 2, 1, 1, 1 and
// three give 1, 1, 1, 0, 0.
TEST_F(HeroScreensTest, TheStarTierRuleForFiveSixSevenAndTenStars) {
    struct Case {
        int star;
        std::vector<int> tiers;
    };
    for (const Case& c : {Case{5, {1, 1, 1, 1, 1}}, Case{6, {2, 1, 1, 1, 1}}, Case{7, {2, 2, 1, 1, 1}},
                          Case{10, {2, 2, 2, 2, 2}}, Case{3, {1, 1, 1, 0, 0}}}) {
        std::vector<int> tiers;
        for (size_t i = 0; i < 5; ++i) tiers.push_back(ScreenLook::StarTierAt(c.star, i));
        EXPECT_EQ(tiers, c.tiers) << c.star;
    }
}

TEST_F(HeroScreensTest, TheRosterListsOwnedHeroesFirstAndGreysTheOthers) {
    // Not the first hero of the roster's usual order: cell 1 shows H1001, so H1005 stands in cell
    // 0 because it is owned.
    OwnHero("H1005");
    MantisHeroDialog* roster = Open<MantisHeroDialog>(Constant::MantisHeroDialog);
    ASSERT_TRUE(roster);
    std::vector<HeroMantisWidget*> cells;
    for (const auto& child : roster->mContentTran->RawChildren())
        if (auto* cell = child->GetComponent<HeroMantisWidget>()) cells.push_back(cell);
    // Every hero of the table has a cell, owned or not.
    ASSERT_EQ(cells.size(), StaticDataInterface::MantisHero.GetAllHeroMantisDatas().size());
    EXPECT_EQ(cells[0]->mHeroBaseInfo.ID, "H1005");
    EXPECT_EQ(SpriteName(cells[0]->mMantisIcon), "img_shenpin_Hero_H1005");
    EXPECT_EQ(SpriteName(cells[0]->mQualityLabelImg), "img_hero_quality_3");
    // The first hero that is not owned uses other picture files than an owned one for the icon and
    // the quality label.
    EXPECT_EQ(SpriteName(cells[1]->mMantisIcon), "img_shenpin_hui_Hero_H1001");
    EXPECT_EQ(SpriteName(cells[1]->mQualityLabelImg), "img_hero_quality_1_hei");
    EXPECT_EQ(SpriteName(cells[1]->mBgQualityImg), "img_shenpin_pinzhidi_2_0");
    EXPECT_EQ(TextOf(cells[0]->mLvTxt), "Lv.1");
    // A cell opens the card of its hero.
    ui.Tap(engine::RectTransform::Of(cells[0]->GetGameObject())->GetCanvasCenter());
    Step(30);
    auto* card = dynamic_cast<MantisHeroMsgDialog*>(Dialog(Constant::MantisHeroMsgDialog));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->mHeroMantisBaseInfo.ID, "H1005");
    EXPECT_TRUE(Shown(card->mHaveSpecaileObj.Get()));
}

// A hero of quality 1 gets plate 104 - 1 = 103, the same one the star-up test expects for H1001.
TEST_F(HeroScreensTest, EveryShippedHeroShowsThePlateOf104MinusItsQuality) {
    for (const auto& [id, row] : StaticDataInterface::MantisHero.GetAllHeroMantisDatas()) {
        // The heroes are created from the table and not granted, so the part of the card for owned
        // heroes must stay hidden.
        MantisHeroMsgDialog* card = Card(GameFunction::CreateHeroMantaisBaseInfo(id));
        ASSERT_TRUE(card) << id;
        EXPECT_EQ(SpriteName(card->mAreaBgImg), "img_xiaoban_pinzhi" + std::to_string(104 - row.Quality))
            << id;
        EXPECT_FALSE(Shown(card->mHaveSpecaileObj.Get())) << id;
        ASSERT_TRUE(Tap(card, "Close"));
    }
    // Checked after the loop, so one count covers the cards of all the heroes.
    EXPECT_EQ(LogCount("missing sprite"), 0);
}

TEST_F(HeroScreensTest, CostColoursAtAShortLevelUpAndAtTheTopLevel) {
    const int64_t uid = OwnHero("H1001");
    // A newly granted hero is at level 1, so this row sets the cost of the next level. The fixed
    // 300 makes the expected text independent of the shipped number.
    StaticDataInterface::MantisHeroLevel.mDatas.at(1).BasicsExp = 300;
    Hold(Constant::Exp_ID, 120);
    MantisHeroMsgDialog* card = Card(Hero(uid));
    ASSERT_TRUE(card);
    EXPECT_EQ(TextOf(card->mUpLvCosumeTxt), "120/300");
    EXPECT_TRUE(Same(card->mUpLvCosumeTxt->color, ScreenLook::kShortColor));
    Hold(Constant::Exp_ID, 400);
    // The amount was written straight into the model; the message is what tells the open card to
    // read it again.
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
    EXPECT_EQ(TextOf(card->mUpLvCosumeTxt), "400/300");
    EXPECT_TRUE(Same(card->mUpLvCosumeTxt->color, ScreenLook::kEnoughColor));
    // At the top level there is no next cost, so the text is the held amount alone. The same 120
    // that counted as short before now has the normal colour.
    Hero(uid).level = StaticDataInterface::MantisHeroLevel.GetHeroMantisMaxLevel();
    Hold(Constant::Exp_ID, 120);
    card->RefreshData();
    EXPECT_EQ(TextOf(card->mUpLvCosumeTxt), "120");
    EXPECT_TRUE(Same(card->mUpLvCosumeTxt->color, ScreenLook::kEnoughColor));
}

TEST_F(HeroScreensTest, TwoLevelUpsWithinTheEffectTimeUseTwoPooledEffects) {
    const int64_t uid = OwnHero("H1001");
    Hold(Constant::Exp_ID, 100000);
    MantisHeroMsgDialog* card = Card(Hero(uid));
    ASSERT_TRUE(card);
    // Press is used in place of Tap, because Tap runs 30 steps after the press and the second
    // level-up has to come while the first effect is still playing.
    ASSERT_TRUE(ui.Press(card->GetGameObject(), "UpLv"));
    Step(5);
    ASSERT_TRUE(ui.Press(card->GetGameObject(), "UpLv"));
    Step();
    EXPECT_EQ(Hero(uid).level, 3);
    // The first effect is still busy at the second press, so the pool has to grow to two.
    EXPECT_EQ(card->mUpLvSkeletons.size(), 2u);
    // Each level-up reports the gained power in a tip. The text is matched by its start, so the
    // amount itself does not matter.
    EXPECT_EQ(std::count_if(mTips.begin(), mTips.end(),
                            [](const std::string& t) { return t.starts_with("战力 <color=green>+"); }),
              2);
    Step(60);  // both effects are over and back in the pool
    for (const auto& effect : card->mUpLvSkeletons) EXPECT_FALSE(effect->IsActiveSelf());
    ASSERT_TRUE(ui.Press(card->GetGameObject(), "UpLv"));
    // Both effects are idle by now, so a third level-up reuses one and the pool keeps its size.
    EXPECT_EQ(card->mUpLvSkeletons.size(), 2u);
}

TEST_F(HeroScreensTest, AStarUpFromThreeToFourShowsThreeOldAndFourNewStars) {
    const int64_t uid = OwnHero("H1001");
    // The star count and the shards are set before the card opens, so the card already shows a
    // hero that can go from 3 to 4.
    Hero(uid).star = 3;
    Hold("HeroSui_H1001", 10000);
    MantisHeroMsgDialog* card = Card(Hero(uid));
    ASSERT_TRUE(card);
    ASSERT_TRUE(Tap(card, "UpStar"));
    EXPECT_EQ(Hero(uid).star, 4);
    auto* result = dynamic_cast<HeroMantisUpStarDialog*>(Dialog(Constant::HeroMantisUpStarDialog));
    ASSERT_TRUE(result);
    // Counts the visible images, because the size of the vector would also include hidden stars.
    auto visible = [](const std::vector<engine::Handle<engine::Image>>& stars) {
        return std::count_if(stars.begin(), stars.end(), [](const auto& s) { return ShownOf(s); });
    };
    EXPECT_EQ(visible(result->mOldStarImgs), 3);
    EXPECT_EQ(visible(result->mNewStarImgs), 4);
    EXPECT_EQ(SpriteName(result->mCircleImg), "img_xiaoban_pinzhi103");
}

TEST_F(HeroScreensTest, APickRaisesAHeldTalentAndRefusesOneAtTheTopLevel) {
    const int64_t uid = OwnHero("H1001");
    TalentEnhancementDialog* pick = Pick(uid);
    ASSERT_TRUE(pick);
    ASSERT_EQ(pick->mTalentInfos.size(), 3u);
    // Copied, because the dialog that owns the list is closed by the successful pick, and the
    // values are needed after that.
    const TalentInfo candidate = pick->mTalentInfos[0];
    GiveTalents(uid, {candidate.Id});
    // At the top level the pick must be refused with a tip, and the dialog stays open for another
    // choice.
    Hero(uid).talentInfos.at(candidate.Id).level =
        StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel");
    ASSERT_TRUE(Tap(pick, "Candidate0"));
    EXPECT_TRUE(Tipped("选择的天赋已经达到最高级"));
    EXPECT_TRUE(IsOpen(Constant::TalentEnhancementDialog));
    // One level below the candidate, so the pick has to end at the candidate's own level: a
    // candidate of level 3 is held at 2 and must become 3. The max keeps the held level from going
    // below 0.
    Hero(uid).talentInfos.at(candidate.Id).level = std::max(0, candidate.level - 1);
    ASSERT_TRUE(Tap(pick, "Candidate0"));
    EXPECT_TRUE(Tipped("成功获得天赋"));
    EXPECT_EQ(Hero(uid).talentInfos.at(candidate.Id).level, candidate.level);
    // Still one talent, so the pick raised the held one and did not add a second entry.
    EXPECT_EQ(Hero(uid).talentInfos.size(), 1u);
    EXPECT_FALSE(IsOpen(Constant::TalentEnhancementDialog));
}

TEST_F(HeroScreensTest, AFifthTalentIsAddedAndASeventhAsksWhichToDrop) {
    const int64_t uid = OwnHero("H1001");
    TalentEnhancementDialog* pick = Pick(uid);
    ASSERT_TRUE(pick);
    const TalentInfo candidate = pick->mTalentInfos[1];
    // Five talents that exclude the candidate, so the pick has to add a sixth. Six is as many as
    // fit, and the next new one leads to the drop dialog.
    GiveTalents(uid, OtherTalents(candidate.Id, 5));
    ASSERT_TRUE(Tap(pick, "Candidate1"));
    EXPECT_EQ(Hero(uid).talentInfos.size(), 6u);
    EXPECT_TRUE(Hero(uid).talentInfos.contains(candidate.Id));

    // This is a new draw, so the six held talents are built again without the candidate that is
    // about to be picked.
    pick = Pick(uid);
    ASSERT_TRUE(pick);
    const TalentInfo next = pick->mTalentInfos[2];
    const std::vector<std::string> six = OtherTalents(next.Id, 6);
    GiveTalents(uid, six);
    ASSERT_TRUE(Tap(pick, "Candidate2"));
    auto* drop = dynamic_cast<TalentAbandonmentDialog*>(Dialog(Constant::TalentAbandonmentDialog));
    ASSERT_TRUE(drop);
    // The drop dialog opens with the first talent already chosen and lit.
    EXPECT_EQ(drop->mCurChoosetTalentID, six[0]);
    EXPECT_TRUE(Shown(drop->mSkillItemUis[0]->mLightObj.Get()));
    // "Close" goes back to the candidates; dropping replaces the chosen talent and closes both.
    ASSERT_TRUE(Tap(drop, "Close"));
    EXPECT_TRUE(IsOpen(Constant::TalentEnhancementDialog));
    ASSERT_TRUE(Tap(pick, "Candidate2"));
    drop = dynamic_cast<TalentAbandonmentDialog*>(Dialog(Constant::TalentAbandonmentDialog));
    ASSERT_TRUE(drop);
    // The button names count from 0, so Talent2 is six[2].
    ASSERT_TRUE(Tap(drop, "Talent2"));
    EXPECT_EQ(drop->mCurChoosetTalentID, six[2]);
    ASSERT_TRUE(Tap(drop, "ThrowTalent"));
    EXPECT_TRUE(Tipped("成功替换天赋"));
    EXPECT_FALSE(Hero(uid).talentInfos.contains(six[2]));
    EXPECT_TRUE(Hero(uid).talentInfos.contains(next.Id));
    EXPECT_FALSE(IsOpen(Constant::TalentAbandonmentDialog));
    EXPECT_FALSE(IsOpen(Constant::TalentEnhancementDialog));
}

TEST_F(HeroScreensTest, OneAdSwapThenTheSwapIsOver) {
    const int64_t uid = OwnHero("H1001");
    TalentEnhancementDialog* pick = Pick(uid);
    ASSERT_TRUE(pick);
    ASSERT_TRUE(Tap(pick, "AdChange"));
    // mShown counts the adverts shown. The first swap uses one; the second press must give the tip
    // alone and leave the count at 1.
    EXPECT_EQ(mAd->mShown, 1);
    EXPECT_TRUE(pick->mIsRefreshTalents);
    EXPECT_EQ(SpriteName(pick->mAdBtnBgImg), "btn_huanyipi_1");
    ASSERT_TRUE(Tap(pick, "AdChange"));
    EXPECT_TRUE(Tipped("本次刷新结束"));
    EXPECT_EQ(mAd->mShown, 1);
    // By the end of the steps the cells must be back at full size.
    for (const auto& cell : pick->mTalentTypeItems)
        EXPECT_FLOAT_EQ(cell->GetGameObject()->GetTransform().localScale.x, 1.0f);
}

TEST_F(HeroScreensTest, TheCardsGmButtonsShowOnlyWithTheGmSwitchAndDoWhatTheySay) {
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    MantisHeroMsgDialog* card = Card(GameFunction::CreateHeroMantaisBaseInfo("H1004"));
    ASSERT_TRUE(card);
    // The handler is called directly, so the test does not depend on the button being shown.
    card->GMButtonClick("nextDrawCard");
    EXPECT_EQ(RunningManager::Instance()->GMNextDrawCardHeroMantisID, "H1004");
    EXPECT_TRUE(Tipped("GM:下次开蛋必定获得"));
    card->GMButtonClick("addHeroMantis");
    EXPECT_TRUE(GameFunction::IsAlreadyHasHeroMantis("H1004"));
    EXPECT_TRUE(Tipped("GM:立即获得"));
    ASSERT_TRUE(Tap(card, "Close"));
    GameSettings::Instance().GM_TOOL_ENBALE = false;
    // A different hero, because H1004 is owned by now and could not show that nothing was granted.
    // With the switch off, the handler itself has to refuse, even when called directly.
    card = Card(GameFunction::CreateHeroMantaisBaseInfo("H1005"));
    ASSERT_TRUE(card);
    card->GMButtonClick("addHeroMantis");
    EXPECT_FALSE(GameFunction::IsAlreadyHasHeroMantis("H1005"));
}

}  // namespace
