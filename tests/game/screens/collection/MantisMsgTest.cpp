/*
 * Opens the mantis popup through the dialog manager, presses its buttons and checks both what the
 * detail panel draws and what the player's collection holds. A test either owns mantises or takes
 * a reward record of a species, and Popup hands that record to the dialog and returns the panel
 * inside it. Buttons are found by name on the dialog, while results come back as tips, visible
 * marks, texts, sprites and model state. A reward record that was never added to the collection
 * still fills the panel, but operations on it are refused.
 */
#include "screens/collection/MantisMsg.h"

#include "CollectionTest.h"
#include "model/MantisAttributes.h"
#include "screens/collection/MantisMsgDialog.h"
#include "screens/kit/SkillItemUI.h"

namespace {

// The detail panel inside the mantis popup.
class MantisMsgTest : public CollectionTest {
  protected:
    // Returns null when the dialog did not open, so callers assert the panel before touching its
    // members.
    MantisMsg* Popup(const MantisBaseInfo& mantis) {
        MantisMsgDialog* dialog =
            Open<MantisMsgDialog>(Constant::MantisMsgDialog, {{"MantisBaseInfo", mantis}});
        return dialog ? dialog->mMantisMsg.Get() : nullptr;
    }
    BaseDialog* Dialog() const { return DialogManager::Instance()->GetDialog(Constant::MantisMsgDialog); }
    // Returns by value, so the popup is given a copy of the record; later changes are read again
    // through Mantis(uid).
    static MantisBaseInfo Record(int64_t uid) { return Mantis(uid); }
};

TEST_F(MantisMsgTest, ReleaseIsOfferedWithThreeOwnedMantisesAndRefusedWithTwo) {
    const int64_t weak = Own("Mantis1");
    Own("Mantis2", MantisPlace::Breed, 400);
    MantisMsg* panel = Popup(Record(weak));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Tap(Dialog(), "Sell"));
    EXPECT_TRUE(Tipped("持有螳螂不能少于两只"));
    EXPECT_TRUE(Model().mMyMantisInfos.contains(weak));
    // The third mantis arrives while the popup is still open, so the same button must count the
    // collection at the tap and not when the popup opened.
    Own("Mantis3", MantisPlace::Breed, 300);
    ASSERT_TRUE(Tap(Dialog(), "Sell"));
    ASSERT_TRUE(ConfirmPopUp());
    EXPECT_TRUE(Tipped("成功放生"));
    EXPECT_FALSE(Model().mMyMantisInfos.contains(weak));
    EXPECT_FALSE(IsOpen(Constant::MantisMsgDialog));  // a release closes the popup
}

TEST_F(MantisMsgTest, AMantisNotOwnedShowsNoLockMarksAndItsReleaseIsRefusedByTheOperation) {
    // Three owned mantises get past the minimum count, so the refusal below comes from the release
    // itself, after the player has confirmed.
    for (const char* species : {"Mantis1", "Mantis2", "Mantis3"}) Own(species);
    MantisBaseInfo preview = *GameFunction::GetRewardMantisInfo("Mantis8", 3);
    MantisMsg* panel = Popup(preview);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(Shown(panel->mLockObj.Get()));
    EXPECT_FALSE(Shown(panel->mNoLockObj.Get()));
    ASSERT_TRUE(Tap(Dialog(), "Sell"));
    ASSERT_TRUE(ConfirmPopUp());
    EXPECT_TRUE(Tipped("不存在的螳螂"));
    EXPECT_FALSE(Tipped("成功放生"));
    EXPECT_TRUE(IsOpen(Constant::MantisMsgDialog));
}

TEST_F(MantisMsgTest, LockAndUnlockSwapTheMarksWithTheirTips) {
    const int64_t uid = Own("Mantis1");
    MantisMsg* panel = Popup(Record(uid));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Shown(panel->mNoLockObj.Get()));
    ASSERT_TRUE(Tap(Dialog(), "Unlocked"));
    EXPECT_TRUE(Tipped("上锁成功"));
    EXPECT_TRUE(Mantis(uid).isLock);
    EXPECT_TRUE(Shown(panel->mLockObj.Get()));
    ASSERT_TRUE(Tap(Dialog(), "Locked"));
    EXPECT_TRUE(Tipped("开锁成功"));
    EXPECT_FALSE(Mantis(uid).isLock);
    EXPECT_TRUE(Shown(panel->mNoLockObj.Get()));
}

TEST_F(MantisMsgTest, TheStarOffsetBadgeShowsTheNegatedOffsetOnlyBelowZero) {
    struct Case {
        int starQuality;
        bool shown;
        const char* text;
    };
    // An offset of -2 is written as "2" with its badge shown; an offset of 0 still writes "0", but
    // the badge's parent is hidden.
    for (const Case& c : {Case{-2, true, "2"}, Case{0, false, "0"}}) {
        MantisBaseInfo mantis = *GameFunction::GetRewardMantisInfo("Mantis4", 3);
        mantis.starQuality = c.starQuality;
        MantisMsg* panel = Popup(mantis);
        ASSERT_TRUE(panel);
        EXPECT_EQ(TextOf(panel->mStarQuality), c.text);
        EXPECT_EQ(Shown(panel->mStarQuality->GetGameObject()->GetParent()), c.shown) << c.starQuality;
        // Each turn closes its popup, so the next one opens with the new record.
        ASSERT_TRUE(Tap(Dialog(), "Close"));
    }
}

TEST_F(MantisMsgTest, SevenTalentsOnSixIconsShowTheFirstSixInOrder) {
    MantisBaseInfo mantis = *GameFunction::GetRewardMantisInfo("Mantis4", 3);
    // Talents that came with the reward record would mix with the seven below and spoil the
    // expected order.
    mantis.talentInfos.clear();
    const std::vector<std::string> ids = {"T1001", "T1002", "T1003", "T1004", "T1005", "T1006", "T1007"};
    for (const std::string& id : ids) mantis.talentInfos.insert_or_assign(id, TalentInfo{id, 2});
    MantisMsg* panel = Popup(mantis);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->mSkillItemUis.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(ShownOf(panel->mSkillItemUis[i]));
        EXPECT_EQ(panel->mSkillItemUis[i]->CurSkillID(), ids[i]);
    }
    EXPECT_FALSE(Shown(panel->mNoSkillObj.Get()));
}

TEST_F(MantisMsgTest, TheFourAttributesAreRoundedUpInTheirPanelOrder) {
    MantisBaseInfo mantis = *GameFunction::GetRewardMantisInfo("Mantis8", 3);
    MantisMsg* panel = Popup(mantis);
    ASSERT_TRUE(panel);
    const MantisProperty& view = mantis.GetRealData();
    // The panel puts attack speed before attack, so the texts must be compared in this order.
    // Values are rounded up before formatting: 12.1 is formatted as 13.
    const AttributeType order[] = {MantisAttributes::MaxHp, MantisAttributes::AttackSpeed,
                                   MantisAttributes::Attack, MantisAttributes::MoveSpeed};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(
            TextOf(panel->mAttrsTxt[i]),
            GameFunction::GetScienceNumber(static_cast<int64_t>(std::ceil(view.attributes.at(order[i])))));
    EXPECT_EQ(TextOf(panel->mNameTxt), view.name);
    EXPECT_EQ(SpriteName(panel->mMantisQualityBgImg), "img_xiaoban_pinzhi" + std::to_string(view.quality));
    EXPECT_EQ(SpriteName(panel->mYuHuaLabelImg), "img_yuhua_0");
}

TEST_F(MantisMsgTest, NoRecordShowsTheEmptyLook) {
    MantisMsg* panel = Popup(*GameFunction::GetRewardMantisInfo("Mantis8", 3));
    ASSERT_TRUE(panel);
    // The panel was filled by a real mantis just before, so a null record has to overwrite the old
    // name, power, quality and talents.
    panel->Init(nullptr, false, nullptr, nullptr);
    Step();
    EXPECT_EQ(panel->mMantisUid, -1);
    EXPECT_EQ(TextOf(panel->mNameTxt), "螳螂");
    EXPECT_EQ(TextOf(panel->mPowerTxt), "0");
    EXPECT_EQ(SpriteName(panel->mMantisQualityBgImg), "img_xiaoban_pinzhi107");
    EXPECT_TRUE(Shown(panel->mNoSkillObj.Get()));
    ASSERT_TRUE(Tap(Dialog(), "Sell"));
    EXPECT_TRUE(Tipped("未选择螳螂"));
}

TEST_F(MantisMsgTest, TheAptitudeGmButtonWorksOnlyWithTheGmSwitch) {
    const int64_t uid = Own("Mantis8");
    MantisMsg* panel = Popup(Record(uid));
    ASSERT_TRUE(panel);
    // The switch is a global setting, so the test sets both states itself and does not rely on a
    // default.
    GameSettings::Instance().GM_TOOL_ENBALE = false;
    panel->GMButtonClick("addZiZhi");
    EXPECT_EQ(Mantis(uid).extraZiZhi, 0);
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    // One press takes the extra aptitude from 0 straight to the maximum for this mantis, and the
    // tip about the maximum comes with it.
    panel->GMButtonClick("addZiZhi");
    EXPECT_TRUE(Tipped("螳螂资质达到最大值"));
    EXPECT_FLOAT_EQ(Mantis(uid).extraZiZhi, *GameFunction::GetMantisExtraZiZhiMax(Mantis(uid)));
}

}  // namespace
