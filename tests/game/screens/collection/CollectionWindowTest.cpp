/*
 * Draws the collection screens through an SDL backend and checks single pixels of the saved
 * pictures, which catches widgets that exist but are not seen. SetUp creates the hidden window,
 * fills the player model through Fixture and then builds the main scene; without a backend the
 * test is skipped. A test moves from screen to screen and hands canvas points to Shoot, which
 * steps, saves the frame, reads the file back and returns one colour per point in the same order.
 * Near and Dark then judge those colours.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "CollectionTest.h"
#include "engine/backend/sdl/CanvasFit.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "guide/GuideComponents.h"
#include "screens/collection/HeroMantisWidget.h"
#include "screens/collection/MantisHeroDialog.h"
#include "screens/collection/MantisHeroMsgDialog.h"
#include "screens/collection/MantisMsg.h"
#include "screens/collection/MantisWidget.h"
#include "screens/collection/MyMantisDialog.h"
#include "screens/collection/TalentCanteenDialog.h"

namespace {

// Starts out black, so a pixel that could not be read counts as Dark and fails the checks for a
// lit widget.
struct WindowPixel {
    int r = 0, g = 0, b = 0;
};

// An unset variable gives null and a variable can also be set to nothing; both count as no
// display.
bool WindowHasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// The collection screens in a real window over the main scene (its farm and guide, built as the
// game builds them), each opened through the button the player would press, saved as a screenshot
// and probed where the key widgets are drawn.
class CollectionWindowTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        // A static local, so it runs once per process. SDL counts the users of a subsystem, and
        // this extra count, which is never given back, keeps video up when a test's backend is
        // destroyed. The && leaves SDL alone when there is no display.
        static const bool kVideoKept = WindowHasDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        (void)kVideoKept;
        engine::SdlOptions options;
        options.hidden = true;
        // Without vsync the steps of a test do not wait for a monitor's refresh.
        options.vsync = false;
        options.maxFps = 0;
        options.software = true;
        mBackend = engine::SdlBackend::TryCreate(options);
        // The skip returns from SetUp and the test body is not run, but TearDown still is, with
        // mBackend null.
        if (!mBackend) GTEST_SKIP() << "no display";
        mShots = std::filesystem::path(MANTIS_BINARY_DIR) / "collection-shots";
        std::filesystem::create_directories(mShots);
        // The player's mantises are in the model before the main scene and its farm are built over
        // it.
        Fixture();
        // The loading screen is switched off, where there is one, so that it does not cover the
        // widgets to be probed.
        if (engine::GameObject* root = engine::World::Instance().Find("UIRoot"))
            if (engine::GameObject* loading = root->Find("LoadingScreen")) loading->SetActive(false);
        GuideComponents::BuildMainScene(engine::World::Instance().GetActiveScene());
        Step(30);
        ASSERT_TRUE(BreedManager::Instance().mScene) << "the main scene's farm";
    }
    void TearDown() override {
        // The window goes before the base class takes down the world it draws.
        mBackend.reset();
        CollectionTest::TearDown();
    }
    // Gives the player five mantises in both places. Tests refer to two of them by uid: mMain,
    // which goes to the canteen and is shown as a reward, and mSub, which is picked for the
    // canteen's slot 1.
    void Fixture() {
        mMain = Own("Mantis8", MantisPlace::Breed, 300, {{"T1001", 2}, {"T1004", 1}});
        Own("Mantis16", MantisPlace::Breed, 900, {{"T1005", 3}});
        Own("Mantis13", MantisPlace::TreeHole, 400, {{"T1009", 1}});
        mSub = Own("Mantis5", MantisPlace::Breed, 50, {{"T1008", 2}});
        Own("Mantis1", MantisPlace::TreeHole);
        Mantis(mMain).starQuality = -1;
        ApiHelper::AddHeroMantis("H1003");
        ApiHelper::AddHeroMantis("H1006");
        // insert_or_assign sets the amount whatever the model held before, so the screens start
        // from the same numbers each time.
        Model().mProps.insert_or_assign("MantisSoul", 500);
        Model().mProps.insert_or_assign(Constant::Exp_ID, 60);
    }
    // Saves the frame drawn last and reads the pixels at canvas points.
    std::vector<WindowPixel> Shoot(const std::string& name, const std::vector<engine::Vector2>& points) {
        // Draws the current state first, so the picture includes what changed since the last step.
        Step(2);
        const std::string path = (mShots / name).string();
        EXPECT_TRUE(mBackend->SaveScreenshot(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        EXPECT_NE(loaded, nullptr);
        // Callers index the result by point, so a failed load still returns one pixel per point.
        if (!loaded) return std::vector<WindowPixel>(points.size());
        // RGBA32 means the bytes lie as red, green, blue, alpha in memory on every platform,
        // whatever format the loaded picture had. The reads below count on that order.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // The points are in canvas units and the picture is in pixels, so the mapping is built
        // from the picture's own size.
        const engine::CanvasFit fit = engine::CanvasFit::For(s->w, s->h);
        std::vector<WindowPixel> out;
        for (engine::Vector2 p : points) {
            const engine::Vector2 px = fit.ToPixels(p);
            // Rows are found by pitch, the length of a row in bytes, which may include padding
            // beyond four bytes a pixel. Fractions are cut off: pixel (10.7, 3.2) is read at 3 *
            // pitch + 40. The points must lie on the canvas.
            const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<int>(px.y) * s->pitch;
            const Uint8* rgba = row + static_cast<int>(px.x) * 4;
            out.push_back({rgba[0], rgba[1], rgba[2]});
        }
        SDL_FreeSurface(s);
        ExpectNoMissingSprite(name);
        return out;
    }
    // A draw command fails when it names a sprite but has no file for it; one without a sprite key
    // passes. The log is checked as well, since a missing sprite may be reported without being in
    // the last frame's draw list.
    void ExpectNoMissingSprite(const std::string& shot) {
        for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
            EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty())
                << shot << ": " << c.source << " " << c.spriteKey;
        EXPECT_EQ(LogCount("missing sprite"), 0) << shot;
    }
    static engine::Vector2 CentreOf(const engine::GameObject* o) {
        return engine::RectTransform::Of(o)->GetCanvasCenter();
    }
    // The probed pixel is near the colour (within 40 a channel).
    static bool Near(const WindowPixel& p, int r, int g, int b) {
        // The bound is strict: against 0xF7, which is 247, a channel of 208 passes and 207 fails.
        return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
    }
    // All three channels must be low, so a strong single colour such as (0, 0, 200) is not dark.
    static bool Dark(const WindowPixel& p) { return p.r < 50 && p.g < 50 && p.b < 50; }

    std::unique_ptr<engine::SdlBackend> mBackend;
    std::filesystem::path mShots;
    int64_t mMain = 0, mSub = 0;
};

// One chain through three screens, where each shot depends on the steps before it: the list leads
// to the canteen, and the feeding there leads to the molt result.
TEST_F(CollectionWindowTest, TheListTheCanteenAndTheMoltResultAreSeen) {
    auto* list = Open<MyMantisDialog>(Constant::MyMantisDialog);
    ASSERT_TRUE(list);
    Step(60);  // the cells' scale-in
    // The cell that shows entry 0 is found by its data index, so the order of mMantisWidgets does
    // not matter.
    MantisWidget* first = nullptr;
    for (const auto& cell : list->mMantisWidgets)
        if (cell && cell->mDataIndex == 0) first = cell.Get();
    ASSERT_TRUE(first);
    // The offsets are canvas units added to a widget's centre. The colours come back in the order
    // of the points, which is how the checks below index them.
    const auto listPixels =
        Shoot("collection_list.png",
              {CentreOf(first->mBgImg->GetGameObject()) + engine::Vector2{0, 110},
               CentreOf(list->mMantisMsg->GetGameObject()) + engine::Vector2{300, -60},
               CentreOf(list->mPositiveFlashbackImg->GetGameObject()) + engine::Vector2{28, 0}});
    EXPECT_FALSE(Dark(listPixels[0]));
    EXPECT_TRUE(Near(listPixels[1], 0xF7, 0xEC, 0xD2))
        << listPixels[1].r << "," << listPixels[1].g << "," << listPixels[1].b;
    EXPECT_TRUE(Near(listPixels[2], 0xF0, 0xA0, 0x30))
        << listPixels[2].r << "," << listPixels[2].g << "," << listPixels[2].b;

    // The canteen through the list's button, for the selected (strongest) mantis; the sub through its
    // chooser.
    list->MantisWidgetClick(mMain, [&] {
        for (size_t i = 0; i < list->mMantisInfos.size(); ++i)
            if (list->mMantisInfos[i]->uid == mMain) return static_cast<int>(i);
        return 0;
    }());
    ASSERT_TRUE(Tap(list, "TalentCanteen"));
    auto* canteen = dynamic_cast<TalentCanteenDialog*>(
        DialogManager::Instance()->GetDialog(Constant::TalentCanteenDialog));
    ASSERT_TRUE(canteen);
    ASSERT_TRUE(Tap(canteen, "Panel/Slot1/Click"));
    auto* chooser =
        dynamic_cast<MyMantisDialog*>(DialogManager::Instance()->GetDialog(Constant::MyMantisDialog));
    ASSERT_TRUE(chooser);
    Step(120);  // every cell has scaled in
    for (const auto& cell : chooser->mMantisWidgets)
        if (cell && cell->mUID == mSub) {
            // This taps a place on the canvas and not a named button, so the cell must have
            // reached its final position and size.
            ui.Tap(CentreOf(cell->GetGameObject()));
            Step(5);
        }
    ASSERT_TRUE(Tap(chooser, "Choose"));
    // Slot1 in the template is index 1 of the chosen uids; it has to be filled before the feeding
    // starts.
    ASSERT_EQ((*canteen->mChooseMantisUids)[1], mSub);
    Step(30);
    const auto canteenPixels =
        Shoot("collection_canteen.png", {CentreOf(canteen->GetGameObject()->Find("Panel/UI/StartFeeds")),
                                         CentreOf(canteen->mCertainInheritanceBtnImg->GetGameObject())});
    EXPECT_FALSE(Dark(canteenPixels[0]));
    EXPECT_TRUE(Near(canteenPixels[1], 0xA6, 0x6B, 0xDC))
        << canteenPixels[1].r << "," << canteenPixels[1].g << "," << canteenPixels[1].b;

    // Set before the feeding starts, because the rest of the test needs the molt to happen.
    RunningManager::Instance()->GMNextMantisIsMolt = true;
    ASSERT_TRUE(Tap(canteen, "StartFeeds"));
    // Waits through the phases of the feeding, summed from the dialog's own constants so that a
    // changed duration is followed, with 0.5 to spare.
    Advance(TalentCanteenDialog::kMoltStartTime + TalentCanteenDialog::kJumpDelay +
            TalentCanteenDialog::kJumpTime + TalentCanteenDialog::kNewLookTime + 0.5f);
    BaseDialog* result = DialogManager::Instance()->GetDialog(Constant::TalentDevouringDialog);
    ASSERT_TRUE(result);
    Step(30);
    const auto resultPixels =
        Shoot("collection_molt_result.png", {CentreOf(result->GetGameObject()->Find("Panel/YuHua"))});
    EXPECT_TRUE(Near(resultPixels[0], 0xEF, 0xE1, 0xFF))
        << resultPixels[0].r << "," << resultPixels[0].g << "," << resultPixels[0].b;
}

TEST_F(CollectionWindowTest, TheHeroRosterCardAndPickAreSeen) {
    auto* roster = Open<MantisHeroDialog>(Constant::MantisHeroDialog);
    ASSERT_TRUE(roster);
    // Fixture grants two heroes and the roster lists owned ones first, so the first child is an
    // owned hero. The card opened from it therefore has the level-up and talent buttons used
    // below.
    HeroMantisWidget* first = roster->mContentTran->RawChildren().front()->GetComponent<HeroMantisWidget>();
    ASSERT_TRUE(first);
    const auto rosterPixels =
        Shoot("collection_hero_roster.png", {CentreOf(first->GetGameObject()) + engine::Vector2{0, -150}});
    EXPECT_FALSE(Dark(rosterPixels[0]));
    ui.Tap(CentreOf(first->GetGameObject()));
    Step(30);
    auto* card = dynamic_cast<MantisHeroMsgDialog*>(
        DialogManager::Instance()->GetDialog(Constant::MantisHeroMsgDialog));
    ASSERT_TRUE(card);
    const auto cardPixels = Shoot("collection_hero_card.png",
                                  {CentreOf(card->mStarImgs[0]->GetGameObject()),
                                   CentreOf(card->GetGameObject()->Find("Panel/Owned/UpLvGroup/UpLv"))});
    EXPECT_TRUE(Near(cardPixels[0], 0xFF, 0xD5, 0x4A))
        << cardPixels[0].r << "," << cardPixels[0].g << "," << cardPixels[0].b;
    EXPECT_FALSE(Dark(cardPixels[1]));
    ASSERT_TRUE(Tap(card, "UpTalent"));
    BaseDialog* pick = DialogManager::Instance()->GetDialog(Constant::TalentEnhancementDialog);
    ASSERT_TRUE(pick);
    const auto pickPixels = Shoot(
        "collection_talent_pick.png",
        {CentreOf(pick->GetGameObject()->Find("Panel/Candidates/Candidate0")) + engine::Vector2{0, -180},
         CentreOf(pick->GetGameObject()->Find("Panel/AdChange")) + engine::Vector2{60, 30}});
    EXPECT_FALSE(Dark(pickPixels[0]));
    EXPECT_TRUE(Near(pickPixels[1], 0xF0, 0xA0, 0x30))
        << pickPixels[1].r << "," << pickPixels[1].g << "," << pickPixels[1].b;
}

TEST_F(CollectionWindowTest, TheNewSpeciesAndRewardMantisDialogsAreSeen) {
    GoodsInfo goods;
    goods.type = GoodsType::Mantis;
    goods.ID = Mantis(mMain).ID;
    goods.count = 1;
    goods.mantisInfo = Mantis(mMain);
    // The reward call gets a pointer to this list, so it is kept as a local that lives until the
    // end of the test.
    const GoodsList list{goods};
    GameFunction::OpenRewardDialog(&list);
    Step(30);
    BaseDialog* greeting = DialogManager::Instance()->GetDialog(Constant::NewGetMantisDialog);
    ASSERT_TRUE(greeting);
    const auto greetingPixels = Shoot("collection_new_species.png",
                                      {CentreOf(greeting->GetGameObject()->Find("Panel/Bonus/Row1/Line0"))});
    EXPECT_TRUE(Near(greetingPixels[0], 0xF3, 0xE6, 0xC8))
        << greetingPixels[0].r << "," << greetingPixels[0].g << "," << greetingPixels[0].b;
    // The two dialogs come one after the other: closing the greeting is what brings up the reward
    // dialog.
    ASSERT_TRUE(Tap(greeting, "Ok"));
    BaseDialog* reward = DialogManager::Instance()->GetDialog(Constant::ShowRewardMantisDialog);
    ASSERT_TRUE(reward);
    const auto rewardPixels =
        Shoot("collection_reward_mantis.png", {CentreOf(reward->GetGameObject()->Find("Panel/Ok"))});
    EXPECT_FALSE(Dark(rewardPixels[0]));
}

}  // namespace
