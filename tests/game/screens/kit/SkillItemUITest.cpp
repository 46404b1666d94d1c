/*
 * Drives one talent icon through frames, pointer events and direct calls, and checks its frame
 * sprite, name, level and the popups it opens. The fixture builds the canvas, the interface root
 * and the icon before each test, and tests then choose a mode through Init: display with or
 * without clicks, or chooser with a callback. Input is pushed to the engine queue and takes effect
 * only as frames are stepped, so checks on popups come after a run of steps. Popups are looked up
 * by path in DialogManager, where a null result means the popup is not open.
 */
#include "screens/kit/SkillItemUI.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/screens/mantis/MantisScreenTest.h"
#include "boot/GameScenes.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/FrameworkRegistration.h"
#include "screens/kit/HeroMantisSkillItem.h"
#include "screens/mantis/MainSkillMsgDialog.h"
#include "screens/mantis/SkillMsgDialog.h"
#include "tables/StaticDataInterface.h"

namespace {

// The table must hold this id, because the tests dereference its row without a null check.
constexpr const char* kTalent = "T1001";
// The tests append a file name to this prefix and compare the whole path with overrideSprite.
constexpr const char* kFrames = "SpriteAtlas/common_imageres/SkillQuality/";

// A talent icon in the middle of the canvas, with the interface root to open popups on.
class SkillItemUITest : public MantisScreenTest {
  protected:
    // The base set-up comes first because mCanvas is used below. A failed ASSERT here makes gtest
    // skip the test body, so the tests can use mIcon without checking it.
    void SetUp() override {
        MantisScreenTest::SetUp();
        FrameworkRegistration::Register();
        engine::World::Instance().GetActiveScene().CreateObject("Audio")->AddComponent<AudioManager>();
        engine::GameObject* ui = engine::Template::Instantiate(GameScenes::kUiRoot, nullptr).root;
        ASSERT_TRUE(ui);
        // The icon's canvas above the interface root's loading screen.
        mCanvas->GetComponent<engine::Canvas>()->sortingOrder = 100;
        mIcon = Instantiate<SkillItemUI>("UI/Mantis/SkillItemUI.prefab");
        ASSERT_TRUE(mIcon);
        Step();
    }
    // The centre of the icon's frame on the canvas.
    engine::Vector2 IconPoint() const {
        // The bounds are read again on each call, so a press follows the current layout. A frame
        // at x 100 with width 80 gives 140.
        const engine::RectF r =
            engine::RectTransform::Of(mIcon->mSkillIcon->GetGameObject())->GetCanvasBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Holds the pointer down for the given time in steps of 0.05 s. The added 0.5 rounds to the
    // nearest step, since the cast alone would cut 0.99 down to 0: 0.05 s gives 1 step and 0.5 s
    // gives 10. The last Step lets the release be handled before the caller checks anything.
    void Press(float seconds) {
        engine::Input::Instance().Push({engine::PointerEvent::Type::Down, IconPoint(), 0});
        Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f);
        engine::Input::Instance().Push({engine::PointerEvent::Type::Up, IconPoint(), 0});
        Step();
    }
    BaseDialog* Open(const char* path) const { return DialogManager::Instance()->GetDialog(path); }
    // The thirty frames let the removal finish before the next press or lookup.
    void CloseAll() {
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
    }
    SkillItemUI* mIcon = nullptr;
};

TEST_F(SkillItemUITest, ShowsTheLevelFrameAndNameAndKeepsThemForAnUnknownTalent) {
    mIcon->Init(kTalent, 3, true);
    Step(3);
    EXPECT_EQ(mIcon->mSkillIcon->overrideSprite, std::string(kFrames) + "img_liebiao_tianfudi3.svg");
    EXPECT_EQ(mIcon->mNameTxt->text, StaticDataInterface::Talent.GetTalentByID(kTalent)->Name);
    EXPECT_EQ(mIcon->CurLevel(), 3);
    // The new id is kept although it has no row, but the picture is not touched: the frame still
    // ends in 3, not in the 5 passed here.
    mIcon->Init("NoSuchTalent", 5, true);
    Step(3);
    EXPECT_EQ(mIcon->mSkillIcon->overrideSprite, std::string(kFrames) + "img_liebiao_tianfudi3.svg");
    EXPECT_EQ(mIcon->CurSkillID(), "NoSuchTalent");
}

TEST_F(SkillItemUITest, EmptyLockedSelectedAndNewLooks) {
    // The light and the new mark switch together, in both directions.
    mIcon->SetNewGet(true);
    EXPECT_TRUE(mIcon->mLightObj->IsActiveSelf());
    EXPECT_TRUE(mIcon->mNewGetObj->IsActiveSelf());
    mIcon->SetNewGet(false);
    EXPECT_FALSE(mIcon->mLightObj->IsActiveSelf());
    EXPECT_FALSE(mIcon->mNewGetObj->IsActiveSelf());
    mIcon->Init(kTalent, 1, true);
    // Init has just allowed clicks and set a name, so the checks below prove that this state takes
    // both back.
    mIcon->SetUnlockState();
    Step(3);
    EXPECT_TRUE(mIcon->mUnlockObj->IsActiveSelf());
    EXPECT_EQ(mIcon->mSkillIcon->overrideSprite, std::string(kFrames) + "img_liebiao_tianfudisuo.svg");
    EXPECT_EQ(mIcon->mNameTxt->text, "");
    EXPECT_FALSE(mIcon->mIsCanClick);
    // Called while the previous state still shows mUnlockObj, so it has to hide that object itself
    // as well as change the frame.
    mIcon->SetNullState();
    Step(3);
    EXPECT_FALSE(mIcon->mUnlockObj->IsActiveSelf());
    EXPECT_EQ(mIcon->mSkillIcon->overrideSprite, std::string(kFrames) + "img_liebiao_tianfudikong.svg");
}

TEST_F(SkillItemUITest, DisplayModeClickOpensTheDescriptionAtTheLevel) {
    mIcon->Init(kTalent, 2, true);
    // One step of holding is short enough to count as a click and not as a long press.
    Press(0.05f);
    Step(30);
    auto* dialog = dynamic_cast<SkillMsgDialog*>(Open(Constant::SkillMsgDialog));
    ASSERT_TRUE(dialog);
    // The level travels as the int parameter "lv". The same 2 must then reach the description text
    // and the icon inside the popup.
    EXPECT_EQ(dialog->GetParameter<int>("lv"), 2);
    EXPECT_EQ(dialog->mDesTxt->text, StaticDataInterface::Talent.GetTalentDescription(kTalent, 2));
    EXPECT_EQ(dialog->mSkillItemUi->CurLevel(), 2);
    // The icon inside the popup takes no clicks, so it cannot open the same popup again.
    EXPECT_FALSE(dialog->mSkillItemUi->mIsCanClick);
}

TEST_F(SkillItemUITest, DisplayModeWithoutClicksIgnoresClicksAndLongPresses) {
    mIcon->Init(kTalent, 2, false);
    // Half a second is well past the hold that opens the description in chooser mode, so one press
    // covers both the long press and the click on release.
    Press(0.5f);
    Step(30);
    EXPECT_FALSE(Open(Constant::SkillMsgDialog));
}

TEST_F(SkillItemUITest, ChooserReportsTheChoiceAndALongPressOpensTheDescriptionEachTime) {
    std::vector<std::pair<std::string, int>> chosen;
    // Passing a callback in place of the bool selects chooser mode. The lambda refers to the local
    // list, so the icon must not report after the test body has ended.
    mIcon->Init(kTalent, 4, [&](const std::string& id, int level) { chosen.emplace_back(id, level); });
    Press(0.05f);
    EXPECT_EQ(chosen, (std::vector<std::pair<std::string, int>>{{kTalent, 4}}));
    EXPECT_TRUE(mIcon->mLightObj->IsActiveSelf());
    Step(30);
    // A short press in chooser mode only reports the choice; the description is left to the long
    // press.
    EXPECT_FALSE(Open(Constant::SkillMsgDialog));
    // The second round proves that the hold timer starts again after a release and does not fire
    // just once per icon.
    for (int time = 0; time < 2; ++time) {
        engine::Input::Instance().Push({engine::PointerEvent::Type::Down, IconPoint(), 0});
        Step(6, 0.05f);  // held 0.25 s after the frame of the press
        // Checked while the pointer is still down: the popup comes from the hold itself, not from
        // the release.
        ASSERT_TRUE(Open(Constant::SkillMsgDialog)) << time;
        Step(5, 0.05f);
        engine::Input::Instance().Push({engine::PointerEvent::Type::Up, IconPoint(), 0});
        Step();
        // Without closing, the second round would find the first popup and pass for the wrong
        // reason.
        CloseAll();
    }
    // A display-mode Init on the same icon keeps the chooser callback.
    mIcon->Init(kTalent, 1, true);
    // The handler is called directly. The report carries level 1 from the latest Init, so the
    // level is not fixed when the callback is set.
    mIcon->ButtonClick("");
    EXPECT_EQ(chosen.back(), (std::pair<std::string, int>{kTalent, 1}));
}

TEST_F(SkillItemUITest, TheDescriptionWithoutALevelShowsLevelOne) {
    // "lv" is left out on purpose, so the popup has to fall back to level 1 for both its icon and
    // its text.
    DialogManager::Instance()->CreateDialog(
        Constant::SkillMsgDialog,
        std::make_shared<DialogParameters>(DialogParameters{{"skillID", std::string(kTalent)}}));
    Step(30);
    auto* dialog = dynamic_cast<SkillMsgDialog*>(Open(Constant::SkillMsgDialog));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->mSkillItemUi->CurLevel(), 1);
    EXPECT_EQ(dialog->mDesTxt->text, StaticDataInterface::Talent.GetTalentDescription(kTalent, 1));
    EXPECT_EQ(dialog->mNameTxt->text, StaticDataInterface::Talent.GetTalentByID(kTalent)->Name);
    dialog->ButtonClick("Close");
    Step(30);
    EXPECT_FALSE(Open(Constant::SkillMsgDialog));
}

TEST_F(SkillItemUITest, HeroSkillIconOpensTheRawDescription) {
    auto* hero = Instantiate<HeroMantisSkillItem>("UI/Mantis/HeroMantisSkillItem.prefab");
    ASSERT_TRUE(hero);
    hero->Init("T3002", true);
    Step(3);
    EXPECT_EQ(hero->mSkillIcon->overrideSprite, "SpriteAtlas/common_imageres/Skill/Talent_T3002.svg");
    hero->ButtonClick("");
    Step(30);
    auto* dialog = dynamic_cast<MainSkillMsgDialog*>(Open(Constant::MainSkillMsgDialog));
    ASSERT_TRUE(dialog);
    // The ace fights at level 1: its text shows that level's value, no placeholder braces.
    EXPECT_EQ(dialog->mDesTxt->text, "释放必杀：5秒内受到的伤害降低20%，并回复30%生命");
    EXPECT_FALSE(dialog->mHeroSkillItem->mIsCanClick);
    // The first popup has to go, or the last check would find it still open.
    CloseAll();
    hero->Init("T3002", false);
    // The call bypasses pointer input, so the refusal must come from the handler's own check of
    // the click flag.
    hero->ButtonClick("");
    Step(30);
    EXPECT_FALSE(Open(Constant::MainSkillMsgDialog));
}

}  // namespace
