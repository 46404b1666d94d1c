/*
 * Opens the in-battle fighter panel and the damage list through the dialog manager and reads their
 * widgets back. Each panel test builds a BattleMantisInfo, passes it as a dialog parameter or a
 * refresh message, and compares names, sprites and visibility with the static tables or with fixed
 * texts. The slide tests compare the content's world height with the dialog's stored rest
 * position, so their results depend on how much time passes between opening and checking. The last
 * test feeds the damage totals of the battle manager to the list and checks that the rows stay as
 * they were at opening.
 */
#include "CampaignScreenTest.h"
#include "screens/campaign/BattleMantisMsgDialog.h"
#include "screens/campaign/NewListDialog.h"
#include "screens/collection/MantisHeroUIRoot.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/SkillItemUI.h"

namespace {

class BattleMantisMsgDialogTest : public CampaignScreenTest {
  protected:
    // The fractions show how the panel rounds: 250.2 and 1.2 cannot appear as whole numbers
    // without going up or down. Just three attributes are set, which leaves the panel's fourth
    // text without a value. At most five talents can be asked for, since the count indexes the id
    // array directly.
    static BattleMantisInfo Fighter(const std::string& id, int64_t uid, size_t talents = 0) {
        BattleMantisInfo info;
        info.ID = id;
        info.uid = uid;
        info.attributes.insert_or_assign(AttributeType::MaxHp, 250.2f);
        info.attributes.insert_or_assign(AttributeType::AttackSpeed, 1.2f);
        info.attributes.insert_or_assign(AttributeType::Attack, 30.0f);
        const char* ids[] = {"T1001", "T1002", "T1003", "T1007", "T1008"};
        for (size_t i = 0; i < talents; ++i) info.talentInfos.insert_or_assign(ids[i], TalentInfo{ids[i], 1});
        return info;
    }
    BattleMantisMsgDialog* OpenPanel(const BattleMantisInfo& info) {
        return Open<BattleMantisMsgDialog>(Constant::BattleMantisMsgDialog, {{"BattleMantisInfo", info}});
    }
    // The box is the parent of the star text, so the parent's activity is what counts. A missing
    // text reads as not shown.
    static bool StarBoxShown(const BattleMantisMsgDialog& dialog) {
        return dialog.mStarQuality &&
               dialog.mStarQuality->GetGameObject()->GetParent()->IsActiveInHierarchy();
    }
    static size_t TalentCellsShown(const BattleMantisMsgDialog& dialog) {
        size_t n = 0;
        for (const auto& cell : dialog.mSkillItemUis) n += ShownOf(cell);
        return n;
    }
};

TEST_F(BattleMantisMsgDialogTest, AnOwnedMantisShowsItsTypeStarsAttributesTakenUpAndTalents) {
    const int64_t uid = Own("Mantis3");
    // A negative star quality is expected on the panel without its sign: -2 reads "2".
    Mantis(uid).starQuality = -2;
    BattleMantisMsgDialog* dialog = OpenPanel(Fighter("Mantis3", uid, 2));
    ASSERT_TRUE(dialog);
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType("Mantis3");
    EXPECT_EQ(TextOf(dialog->mNameTxt), type->Name);
    EXPECT_TRUE(ShownOf(dialog->mMantisUIRootCtr));
    EXPECT_FALSE(ShownOf(dialog->mMantisHeroUiRootCtr));
    EXPECT_TRUE(StarBoxShown(*dialog));
    EXPECT_EQ(TextOf(dialog->mStarQuality), "2");
    EXPECT_EQ(SpriteName(dialog->mQualityImg), "txt_tongyong_pinzhi" + std::to_string(type->Quality));
    EXPECT_EQ(SpriteName(dialog->mNameBgImg), "img_shenpin_name_bg0");
    ASSERT_EQ(dialog->mAttrsTxt.size(), 4u);
    // Values are rounded up: 250.2 gives 251 and 1.2 gives 2, while 30.0 stays 30. The fourth
    // attribute was never inserted and reads 0.
    const char* shown[] = {"251", "2", "30", "0"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(TextOf(dialog->mAttrsTxt[i]), shown[i]) << i;
    EXPECT_EQ(TalentCellsShown(*dialog), 2u);
    EXPECT_FALSE(Shown(dialog->mNoSkillObj.Get()));
}

TEST_F(BattleMantisMsgDialogTest, AnEnemyHasNoStarBoxAndAFighterWithoutTalentsShowsTheNote) {
    // Own is not called in this test, so uid 3 stands for a fighter the player does not have, and
    // that hides the star box.
    BattleMantisMsgDialog* dialog = OpenPanel(Fighter("Mantis2", 3));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(ShownOf(dialog->mMantisUIRootCtr));
    EXPECT_FALSE(StarBoxShown(*dialog));
    EXPECT_EQ(TalentCellsShown(*dialog), 0u);
    EXPECT_TRUE(Shown(dialog->mNoSkillObj.Get()));
}

TEST_F(BattleMantisMsgDialogTest, AHeroShowsItsPictureQualityMarksAndNoStarBox) {
    BattleMantisInfo hero = Fighter("H1002", 900, 5);
    hero.isHero = true;
    BattleMantisMsgDialog* dialog = OpenPanel(hero);
    ASSERT_TRUE(dialog);
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero("H1002");
    EXPECT_TRUE(ShownOf(dialog->mMantisHeroUiRootCtr));
    EXPECT_FALSE(ShownOf(dialog->mMantisUIRootCtr));
    EXPECT_FALSE(StarBoxShown(*dialog));
    EXPECT_EQ(TextOf(dialog->mNameTxt), row->Name);
    // The quality mark is a fixed 8 here, while the two sprites checked next follow the quality in
    // the hero's row.
    EXPECT_EQ(SpriteName(dialog->mQualityImg), "txt_tongyong_pinzhi8");
    EXPECT_EQ(SpriteName(dialog->mShenOrYiOrNormalImg), "img_hero_quality_" + std::to_string(row->Quality));
    EXPECT_EQ(SpriteName(dialog->mNameBgImg), "img_shenpin_name_bg" + std::to_string(row->Quality));
    // Five talents, four cells.
    EXPECT_EQ(TalentCellsShown(*dialog), dialog->mSkillItemUis.size());
}

TEST_F(BattleMantisMsgDialogTest, ThePanelSlidesInASecondFighterRefreshesInPlaceAndTheBattleEndSlidesItAway) {
    BattleMantisMsgDialog* dialog = Open<BattleMantisMsgDialog>(
        Constant::BattleMantisMsgDialog, {{"BattleMantisInfo", Fighter("Mantis1", 1)}});
    ASSERT_TRUE(dialog);
    engine::GameObject* content = dialog->mContentTran.Get();
    ASSERT_TRUE(content);
    // Open has already run past the opening slide when it returns, so the content is at rest here.
    // The test of the slide itself therefore creates the dialog without this helper.
    EXPECT_NEAR(content->GetWorldPosition().y, dialog->mOrigonPos.y, 0.01f);
    // The refresh goes to the dialog that is already open. One step later the height must be
    // unchanged, which shows that the second fighter did not start another slide.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG,
                                           Fighter("Mantis2", 2));
    Step();
    EXPECT_NEAR(content->GetWorldPosition().y, dialog->mOrigonPos.y, 0.01f);
    EXPECT_EQ(TextOf(dialog->mNameTxt), StaticDataInterface::MantisType.GetMantisType("Mantis2")->Name);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
    // The check falls in the middle of the closing slide: after 0.1 seconds the content is more
    // than 100 units up but the dialog still exists. Another second is enough for it to be gone.
    Advance(0.1f);
    ASSERT_TRUE(IsOpen(Constant::BattleMantisMsgDialog));
    EXPECT_GT(content->GetWorldPosition().y, dialog->mOrigonPos.y + 100);
    Advance(1.0f);
    EXPECT_FALSE(IsOpen(Constant::BattleMantisMsgDialog));
}

TEST_F(BattleMantisMsgDialogTest, TheOpeningSlideStartsFiveHundredUnitsAbove) {
    DialogManager::Instance()->CreateDialog(
        Constant::BattleMantisMsgDialog,
        std::make_shared<DialogParameters>(DialogParameters{{"BattleMantisInfo", Fighter("Mantis1", 1)}}));
    // Stepping stops at the first frame in which the dialog counts as open, to catch the slide
    // near its start. The limit of ten steps keeps a dialog that never opens from hanging the
    // test.
    for (int i = 0; i < 10 && !IsOpen(Constant::BattleMantisMsgDialog); ++i) Step();
    auto* dialog = dynamic_cast<BattleMantisMsgDialog*>(
        DialogManager::Instance()->GetDialog(Constant::BattleMantisMsgDialog));
    ASSERT_TRUE(dialog);
    engine::GameObject* content = dialog->mContentTran.Get();
    ASSERT_TRUE(content);
    // The bound is 300 and not 500, because part of the slide may already have run by the time the
    // dialog is found.
    EXPECT_GT(content->GetWorldPosition().y, dialog->mOrigonPos.y + 300);
    Advance(0.3f);
    EXPECT_NEAR(content->GetWorldPosition().y, dialog->mOrigonPos.y, 0.01f);
}

TEST_F(BattleMantisMsgDialogTest, TheDamageListIsASnapshotOfTheTotalsOnlyWithIsDps) {
    NewListDialog* plain = Open<NewListDialog>(Constant::NewListDialog);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->mScriptList.empty());
    // The old list has to be gone before the next Open, otherwise the same path would still be
    // occupied. The 60 steps give the removal time to finish.
    DialogManager::Instance()->DestroyAllDialog();
    Step(60);
    NewListDialog* empty = Open<NewListDialog>(Constant::NewListDialog, {{"IsDps", true}});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->mScriptList.empty());
    DialogManager::Instance()->DestroyAllDialog();
    Step(60);
    // Two totals are entered before the list opens, and each becomes one row written as name,
    // colon, total.
    BattleManager::Instance().mDpsParameters["螳螂A"] = 120;
    BattleManager::Instance().mDpsParameters["螳螂B"] = 7;
    NewListDialog* list = Open<NewListDialog>(Constant::NewListDialog, {{"IsDps", true}});
    ASSERT_TRUE(list);
    ASSERT_EQ(list->mScriptList.size(), 2u);
    EXPECT_EQ(TextOf(list->mScriptList[0]->mText), "螳螂A:120");
    EXPECT_EQ(TextOf(list->mScriptList[1]->mText), "螳螂B:7");
    // The total changes under the open list. The row must keep 120, because the texts are filled
    // once at opening and do not follow the battle.
    BattleManager::Instance().mDpsParameters["螳螂A"] = 999;
    Step(10);
    EXPECT_EQ(TextOf(list->mScriptList[0]->mText), "螳螂A:120");
    ASSERT_TRUE(Press(Constant::NewListDialog, "Panel/CloseBtn"));
    Step(60);
    EXPECT_FALSE(IsOpen(Constant::NewListDialog));
}

}  // namespace
