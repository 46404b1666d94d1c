/*
 * Draws the heads-up layer and its dialogs in a test window, saves frames as PNG files and checks
 * the colours found at the centres of named objects. The order matters: the model is filled first,
 * then the scene is built, time passes, the frame is saved, and the pixels are read back from the
 * saved file. Shoot does this for objects below the heads-up root, while the dialog tests repeat
 * the steps with probes below the dialog's own object. Colour checks are coarse, and many only
 * demand that the background colour is not what shows at the probe.
 */
#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>

#include "HudScreenTest.h"
#include "engine/core/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "framework/DialogManager.h"
#include "screens/hud/SettingDialog.h"
#include "support/TestWindow.h"

namespace {

using HudPixel = testing_support::ScreenPixel;

// The main scene in a real window, saved as screenshots and probed where the bars, a red dot and
// the counters are drawn.
class HudWindowTest : public HudScreenTest {
  protected:
    // A skip raised here leaves SetUp at once and the test body does not run, so the bodies may
    // use mBackend without testing it. mShots is set only after that point. create_directories
    // accepts a folder that already exists, so repeated runs and the tests of this fixture share
    // one folder.
    void SetUp() override {
        HudScreenTest::SetUp();
        mBackend = testing_support::TryCreateTestWindow();
        if (!mBackend) GTEST_SKIP() << "no display";
        mShots = std::filesystem::path(MANTIS_BINARY_DIR) / "hud-shots";
        std::filesystem::create_directories(mShots);
    }
    // Runs after a skip too, when mBackend is still null and reset does nothing. The window is
    // released before the base fixture is taken down, the reverse of the order in SetUp.
    void TearDown() override {
        mBackend.reset();
        HudScreenTest::TearDown();
    }
    // Saves the frame and reads the pixels at the centres of the objects (paths below the heads-up
    // layer); every drawn sprite exists.
    std::vector<HudPixel> Shoot(const std::string& name, const std::vector<std::string>& at) {
        // Lets the world run on before the capture, so that the frame follows what the test has
        // just changed.
        Step(2);
        const std::string path = (mShots / name).string();
        EXPECT_TRUE(mBackend->SaveScreenshot(path));
        std::vector<engine::Vector2> points;
        for (const std::string& object : at)
            points.push_back(engine::RectTransform::Of(ui.Find(HudRoot(), object))->GetCanvasCenter());
        // The pixels come back in the order of the points, so out[i] belongs to at[i].
        std::vector<HudPixel> out = testing_support::ReadScreenshotPixels(path, points);
        EXPECT_EQ(out.size(), at.size()) << name;
        // The size check above does not stop the test, so a failed read is padded with default
        // pixels here. The callers can then index p[0], p[1] and so on without leaving the vector.
        out.resize(at.size());
        // A command with a sprite key but no file is a sprite that could not be resolved. Commands
        // without a key pass, as they ask for no sprite.
        for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
            EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty())
                << name << ": " << c.source << " " << c.spriteKey;
        for (const char* missing : {"missing sprite", "图集中未加载到图片"})
            EXPECT_EQ(LogCount(missing), 0) << name << ": " << missing;
        return out;
    }
    // Every sprite of the frame exists; then the open dialogs close.
    void ExpectSpritesDrawnThenClose() {
        // The draw list has to be read before the dialogs are destroyed, because it describes the
        // current frame with them in it.
        for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
            EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty()) << c.source << " " << c.spriteKey;
        DialogManager::Instance()->DestroyAllDialog();
        // Gives the closing some steps to finish, so that the next dialog of a loop starts over a
        // bare farm.
        Step(5);
    }
    // The limit is strict and applies to each channel on its own. For 0xF0, 0x30, 0x30 (240, 48,
    // 48) it accepts red from 201 and green and blue from 9 to 87, so white fails on green and
    // blue.
    static bool Near(const HudPixel& p, int r, int g, int b) {
        return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
    }
    // Text for failure messages, as decimal "r,g,b"; the expected colours in the tests are written
    // in hex.
    static std::string Rgb(const HudPixel& p) {
        return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
    }

    std::unique_ptr<engine::SdlBackend> mBackend;
    std::filesystem::path mShots;
};

TEST_F(HudWindowTest, ANewGameShowsTheFarmUnderBothBars) {
    NewGame();
    BuildMain();
    Advance(1);
    EXPECT_TRUE(HudShown("Down/Market/Lock"));
    const auto p = Shoot("hud_new_game.png", {"Top/Setting", "Down/UpLv", "Down/Mantis"});
    // The settings hub and the bar's buttons, under the start tutorial's shade.
    EXPECT_TRUE(Near(p[0], 0x2D, 0x20, 0x10)) << Rgb(p[0]);
    // Each button must differ from 29, 21, 12 by at least 40 in one channel, for example by a red
    // of 69 or more. A pixel as dark as that colour means that no button picture was found there.
    for (const HudPixel& button : {p[1], p[2]}) EXPECT_FALSE(Near(button, 0x1D, 0x15, 0x0C)) << Rgb(button);
}

TEST_F(HudWindowTest, AMidGameSaveShowsEveryButtonTheWarehouseEggsAndADueRedDot) {
    Model().mWareHouseEggInfos.assign(2, MantisEggInfo{});
    // Not having signed in yet is what makes the sign-in dot due.
    Model().mIsSignIn = false;
    // The two events differ only in their uid, which is also the map key, so both of them wait.
    for (const int64_t uid : {901, 902})
        Model().mTrainEventInfos.insert_or_assign(uid, TrainEventInfo{uid, 0, 5, 1, 1.5f, 0.3f, {}});
    BuildMain();
    // Long enough for the automatic opening, which comes after half a second, and for the
    // once-a-second check of the sign-in dot.
    Advance(1.5f);
    // The first event opened by itself; the layer is shot without it.
    ASSERT_TRUE(DialogManager::Instance()->GetDialog(Constant::EventDialog));
    DialogManager::Instance()->DestroyAllDialog();
    Step(5);
    // Both objects must be active before their centres are probed, or the colours would say
    // nothing about them.
    ASSERT_TRUE(HudShown("Normal/SignIn/RedTip/Dot"));
    ASSERT_TRUE(HudShown("Normal/MainEvent/Root"));
    const auto p = Shoot("hud_mid_game.png", {"Normal/SignIn/RedTip/Dot", "Normal/WareHouse/Count",
                                              "Top/Gold", "Normal/MainEvent/Root/Icon"});
    EXPECT_TRUE(Near(p[0], 0xF0, 0x30, 0x30)) << Rgb(p[0]);
    // The centre of the count may fall on the red badge or on a white digit, so either colour
    // counts as drawn.
    EXPECT_TRUE(Near(p[1], 0xF0, 0x30, 0x30) || Near(p[1], 0xFF, 0xFF, 0xFF)) << Rgb(p[1]);
    EXPECT_FALSE(Near(p[2], 0x8F, 0xC0, 0x5A)) << Rgb(p[2]);
    EXPECT_TRUE(Near(p[3], 0xFF, 0xFF, 0xFF)) << "the training button's bar: " << Rgb(p[3]);
}

TEST_F(HudWindowTest, TheHeroLayoutAfterPressingTheHeroButton) {
    BuildMain();
    ASSERT_TRUE(PressHud("Down/MantisHero"));
    Advance(1);
    const auto p = Shoot("hud_hero_area.png", {"Top/GoldLeaf", "Down/MantisHero"});
    // Passes as soon as one channel is 40 or more away from 143, 192, 90, so it proves that
    // something else covers this colour without fixing the counter's own colour.
    EXPECT_FALSE(Near(p[0], 0x8F, 0xC0, 0x5A)) << Rgb(p[0]);
    EXPECT_TRUE(HudShown("Hero"));
}

TEST_F(HudWindowTest, TheSettingsOpenFromTheTopBar) {
    BuildMain();
    ASSERT_TRUE(PressHud("Top/Setting"));
    // GetDialog returns the base type, and the cast is needed to reach the music switch. The
    // result is null both when no dialog is open and when it is of another class, so one assertion
    // covers both.
    auto* settings =
        dynamic_cast<SettingDialog*>(DialogManager::Instance()->GetDialog(Constant::SettingDialog));
    ASSERT_TRUE(settings);
    // The dialog needs these steps to finish opening before its switch is probed.
    Step(30);
    Step(2);
    const std::string path = (mShots / "hud_settings.png").string();
    ASSERT_TRUE(mBackend->SaveScreenshot(path));
    const auto p = testing_support::ReadScreenshotPixels(
        path, {engine::RectTransform::Of(settings->obj_mMusicChoose.Get())->GetCanvasCenter()});
    ASSERT_EQ(p.size(), 1u);
    // The green tick of the music switch.
    EXPECT_TRUE(p[0].g > p[0].r + 20 && p[0].g > p[0].b + 20) << Rgb(p[0]);
    for (const char* missing : {"missing sprite", "图集中未加载到图片"})
        EXPECT_EQ(LogCount(missing), 0) << missing;
}

// A talent event of a mantis and a gold event wait; the first opens by itself, is closed, and the
// training button opens it again.
TEST_F(HudWindowTest, TheEventDialogOverTheFarmShowsTheMantisCardAndTheGoodsPicture) {
    // The uid is kept because the talent event below and the three result dialogs all refer to
    // this mantis.
    const int64_t mantis = Own("Mantis8", MantisPlace::Breed, 300, {{"T1001", 2}});
    Model().mTrainEventPointCount = 2;
    Model().mTrainEventInfos.insert_or_assign(901, TrainEventInfo{901, mantis, 1, 3, 1, 0, {"T1004", 1}});
    Model().mTrainEventInfos.insert_or_assign(902, TrainEventInfo{902, 0, 5, 1, 1.5f, 0.3f, {}});
    BuildMain();
    Advance(1);
    BaseDialog* dialog = DialogManager::Instance()->GetDialog(Constant::EventDialog);
    ASSERT_TRUE(dialog) << "opened by itself";
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Panel/Close"));
    Step(30);
    ASSERT_FALSE(DialogManager::Instance()->GetDialog(Constant::EventDialog));
    ASSERT_TRUE(PressHud("Normal/MainEvent/Root/Icon"));
    // Event 901 is already open through the button when the loop starts. The uids are spelled as
    // int64_t because the value travels as a std::any parameter, and reading it back needs exactly
    // that type.
    for (const auto& [uid, file, probe] :
         {std::tuple{int64_t{901}, "hud_event_mantis.png", "Panel/Card/Area"},
          std::tuple{int64_t{902}, "hud_event_gold.png", "Panel/Goods/Picture"}}) {
        SCOPED_TRACE(file);
        if (uid == 902) {
            DialogManager::Instance()->CreateDialog(
                Constant::EventDialog,
                std::make_shared<DialogParameters>(DialogParameters{{"eventUid", uid}}));
        }
        Step(40);
        // Fetched again in each pass, since the pointer from before belongs to a dialog that has
        // been closed.
        dialog = DialogManager::Instance()->GetDialog(Constant::EventDialog);
        ASSERT_TRUE(dialog);
        const std::string path = (mShots / file).string();
        ASSERT_TRUE(mBackend->SaveScreenshot(path));
        const auto p = testing_support::ReadScreenshotPixels(
            path,
            {engine::RectTransform::Of(ui.Find(dialog->GetGameObject(), probe))->GetCanvasCenter(),
             engine::RectTransform::Of(ui.Find(dialog->GetGameObject(), "Panel/Agree"))->GetCanvasCenter()});
        ASSERT_EQ(p.size(), 2u);
        // The probe must not show the plain card colour 255, 243, 216; the next check does the
        // same for the button with its own background.
        EXPECT_FALSE(Near(p[0], 0xFF, 0xF3, 0xD8)) << "drawn over the card: " << Rgb(p[0]);
        EXPECT_FALSE(Near(p[1], 0xFF, 0xF8, 0xE6)) << "the option button: " << Rgb(p[1]);
        ExpectSpritesDrawnThenClose();
    }
    // The results of the mantis events over the same farm.
    for (const auto& [path, file] :
         {std::pair{Constant::UpMantisTalentDialog, "hud_event_talent.png"},
          std::pair{Constant::UpMantisQualificationDialog, "hud_event_aptitude.png"},
          std::pair{Constant::ThrowMantisTalentDialog, "hud_event_forget.png"}}) {
        SCOPED_TRACE(file);
        // The three dialogs get one common set of parameters. The literal 12.5f matters in the
        // same way as the uid type above: a plain 12.5 would be stored as a double.
        DialogManager::Instance()->CreateDialog(
            path, std::make_shared<DialogParameters>(DialogParameters{{"mantisUid", mantis},
                                                                      {"talentInfo", TalentInfo{"T1001", 2}},
                                                                      {"isGet", false},
                                                                      {"zizhi", 12.5f}}));
        Step(40);
        dialog = DialogManager::Instance()->GetDialog(path);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(mBackend->SaveScreenshot((mShots / file).string()));
        ExpectSpritesDrawnThenClose();
    }
    for (const char* missing : {"missing sprite", "图集中未加载到图片"})
        EXPECT_EQ(LogCount(missing), 0) << missing;
}

// One row of the offer test: which dialog to open, the screenshot to write and the object to
// probe. The pointers are not owned and refer to constants and literals.
struct HudOfferShot {
    const char* path;
    const char* file;
    const char* probe;  // an object of the dialog whose picture must be drawn
};

TEST_F(HudWindowTest, TheIdlePanelTheHelperAndTheAdBoxOffersOverTheFarm) {
    // The state is set before BuildMain, so the scene starts with 90 minutes of idle time and 20
    // minutes of helper time already in the model.
    Model().mUnlcokLandID = 10004;
    Model().mOnHookCumulativeTime = 5400;
    Model().mBreedHelperTime = 1200;
    BuildMain();
    for (const HudOfferShot& shot :
         {HudOfferShot{Constant::HangUpDialog, "hud_idle.png", "Panel/MultGet"},
          HudOfferShot{Constant::CrazyMutationDialog, "hud_helper.png", "Panel/Fire"},
          HudOfferShot{Constant::WindfallOfFortuneDialog, "hud_ad_box.png", "Panel/Picture"}}) {
        SCOPED_TRACE(shot.file);
        // These three dialogs are opened without parameters and take what they show from
        // elsewhere, such as the model filled above.
        DialogManager::Instance()->CreateDialog(shot.path, nullptr);
        Step(40);
        BaseDialog* dialog = DialogManager::Instance()->GetDialog(shot.path);
        ASSERT_TRUE(dialog);
        const std::string path = (mShots / shot.file).string();
        ASSERT_TRUE(mBackend->SaveScreenshot(path));
        const auto p = testing_support::ReadScreenshotPixels(
            path,
            {engine::RectTransform::Of(ui.Find(dialog->GetGameObject(), shot.probe))->GetCanvasCenter()});
        ASSERT_EQ(p.size(), 1u);
        EXPECT_FALSE(Near(p[0], 0xFF, 0xF8, 0xE8)) << "the picture is drawn over the panel: " << Rgb(p[0]);
        ExpectSpritesDrawnThenClose();
    }
    for (const char* missing : {"missing sprite", "图集中未加载到图片"})
        EXPECT_EQ(LogCount(missing), 0) << missing;
}

}  // namespace
