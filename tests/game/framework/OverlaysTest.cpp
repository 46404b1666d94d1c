/*
 * Exercises what covers the screen above the game: dialogs, the loading spinner, tips, pop-ups,
 * the scene mask, the loading screen and the scene switch that combines several of them. The
 * overlays are singletons reached through accessors, and the fixture provides the root they are
 * searched under. Tests trigger an overlay, advance time by amounts close to its animation or
 * delay, and read its state or press its buttons by path. Those waits are tied to durations in the
 * overlays, so changing one there means adjusting the numbers here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiRootFixture.h"
#include "engine/assets/Asset.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/LoadingComponent.h"
#include "framework/LoadingCricleComponent.h"
#include "framework/PopComponent.h"
#include "framework/ResourceManager.h"
#include "framework/SceneHelper.h"
#include "framework/TipComponent.h"
#include "framework/TransitionScene.h"

namespace {

class OverlaysTest : public testing_support::UiRootFixture {
  protected:
    // These accessors dereference the singletons unchecked, so the overlays must exist before a
    // test body uses them.
    LoadingCricleComponent& Spinner() { return *LoadingCricleComponent::GetInstance(); }
    TransitionScene& Mask() { return *TransitionScene::Instance(); }
    float Opening() { return Mask().mCutTranf->sizeDelta.x; }
};

// The two animations have different lengths: the content reaches full scale after about 0.25 s,
// while the mask is still fading in and arrives at 0.65 about 0.1 s later.
TEST_F(OverlaysTest, DialogOpensWithItsMaskFadingAndItsContentPopping) {
    DialogManager::Instance()->CreateDialog(Path("AnimDialog"));
    engine::GameObject* dialog = Dialog("AnimDialog")->GetGameObject();
    const engine::Image* mask = dialog->Find("Mask")->GetComponent<engine::Image>();
    const engine::Transform& node = dialog->Find("Node")->GetTransform();
    Step();
    EXPECT_LT(mask->color.a, 0.2f);
    Advance(0.1f);
    EXPECT_GT(node.localScale.x, 0.4f);
    EXPECT_LT(mask->color.a, 0.65f);
    Advance(0.15f);
    EXPECT_NEAR(node.localScale.x, 1, 1e-4f);
    Advance(0.1f);
    EXPECT_NEAR(mask->color.a, 0.65f, 1e-4f);
}

// One run of the spinner test: the delays requested in turn, the wait before the single removal,
// and whether the spinner should be visible by then.
struct SpinnerCase {
    const char* name;
    std::vector<float> delays;
    float removeAfter;
    bool shownBeforeRemoval;
};

class SpinnerTest : public OverlaysTest, public testing::WithParamInterface<SpinnerCase> {};

TEST_P(SpinnerTest, BlocksAtOnceShowsAfterTheFirstDelayAndOneRemovalEndsIt) {
    for (float delay : GetParam().delays) Spinner().AddLoadingCricle(delay);
    EXPECT_TRUE(Spinner().IsBlocking());
    Advance(GetParam().removeAfter);
    EXPECT_EQ(Spinner().IsSpinnerShown(), GetParam().shownBeforeRemoval);
    EXPECT_TRUE(Spinner().IsBlocking());
    // Requests are not counted: one removal ends the blocking even after two additions.
    Spinner().RemoveLoadingCricle();
    EXPECT_FALSE(Spinner().IsBlocking());
    // Outlasts the longest delay of 2 s, so a timer left running after the removal would bring the
    // spinner back and be noticed.
    Advance(2.5f);
    EXPECT_FALSE(Spinner().IsSpinnerShown());
}

INSTANTIATE_TEST_SUITE_P(Delays, SpinnerTest,
                         testing::Values(SpinnerCase{"CreationThenClose", {0.5f, 2}, 1, true},
                                         SpinnerCase{"CloseRemovedEarly", {2}, 1, false},
                                         SpinnerCase{"CreationRemovedEarly", {0.5f}, 0.4f, false},
                                         SpinnerCase{"AtOnce", {0}, 0.02f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlaysTest, BlockerStopsTouchesToTheScreenBelow) {
    LoadingComponent::Instance()->Show(false);
    bool entered = false;
    LoadingComponent::Instance()->LoadFinish([&] { entered = true; });
    Step();
    Spinner().AddLoadingCricle(2);
    // The press is tested against what is on screen, so the blocker needs this frame before it can
    // stop it. The frame after the removal serves the same purpose.
    Step();  // the blocker on screen
    EXPECT_FALSE(ui.Press(UiRoot(), "LoadingScreen/Root/Enter"));
    Spinner().RemoveLoadingCricle();
    Step();
    EXPECT_TRUE(ui.Press(UiRoot(), "LoadingScreen/Root/Enter"));
    EXPECT_TRUE(entered);
}

TEST_F(OverlaysTest, TipsStackOneHeightApartAndRiseUntilFiveHundredAboveTheTemplate) {
    TipComponent& tips = *TipComponent::GetInstance();
    for (const char* text : {"一", "二", "三"}) DialogManager::Instance()->AddTipDialog(text);
    ASSERT_EQ(tips.mTipPrefabObjects.size(), 3u);
    const float height = engine::RectTransform::Of(tips.mTipPrefab.Get())->sizeDelta.y;
    auto y = [&](size_t i) { return tips.mTipPrefabObjects[i]->GetTransform().localPosition.y; };
    // The newest tip starts at 200, and each one before it has been pushed up by one tip height
    // per later tip.
    EXPECT_FLOAT_EQ(y(2), 200);
    EXPECT_FLOAT_EQ(y(1) - y(2), height);
    EXPECT_FLOAT_EQ(y(0) - y(1), height);
    EXPECT_EQ(ui.TextOf(tips.mTipPrefabObjects[0].Get(), "TextTip"), "一");
    Step(12);  // 0.2 s
    // Tips rise 350 units a second, so 0.2 s adds 70 and the newest stands at 270.
    EXPECT_NEAR(y(2), 200 + 350 * 0.2f, 0.1f);
    EXPECT_NEAR(y(0), 200 + 2 * height + 350 * 0.2f, 0.1f);
    // The oldest started two heights higher, so it reaches the limit first.
    const float limit = tips.mTipPrefab->GetTransform().localPosition.y + 500;
    // The oldest tip has limit - 200 - 2 * height to travel at 350 a second. Subtracting the 0.2 s
    // already spent and adding 0.02 s, just over one frame, ends the wait right after it expires,
    // while the other two are still below the limit.
    Advance((limit - 200 - 2 * height) / 350 - 0.2f + 0.02f);
    EXPECT_EQ(tips.mTipPrefabObjects.size(), 2u);
    Advance((limit - 200) / 350);
    EXPECT_TRUE(tips.mTipPrefabObjects.empty());
}

TEST_F(OverlaysTest, PopUpWithOnlyACancelActionRunsItOnOk) {
    int cancelled = 0;
    // A null ok action with a cancel action hands the cancel action to the Ok button. The Cancel
    // button then just closes the pop-up, which is why the count stays at 1 after the second
    // round.
    DialogManager::Instance()->AddPopDialog("确定退出？", nullptr, [&] { ++cancelled; });
    Advance(0.4f);
    PopComponent& pop = *PopComponent::GetInstance();
    EXPECT_TRUE(pop.cancelBtn->IsActiveSelf());
    EXPECT_EQ(pop.content->text, "确定退出？");
    ASSERT_TRUE(ui.Press(UiRoot(), "Pop/Root/Panel/Ok"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(pop.IsShown());
    DialogManager::Instance()->AddPopDialog("再来", nullptr, [&] { ++cancelled; });
    Advance(0.4f);
    ASSERT_TRUE(ui.Press(UiRoot(), "Pop/Root/Panel/Cancel"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(pop.IsShown());
    EXPECT_FALSE(mAudio->SoundsPlayed().empty());
}

// Clears its flag when destroyed: tells whether a running callback was destroyed under itself.
struct LifeFlag {
    explicit LifeFlag(bool* alive) : mAlive(alive) { *mAlive = true; }
    // Moving takes the pointer along and leaves null behind, so the flag is cleared once, by the
    // last holder.
    LifeFlag(LifeFlag&& other) noexcept : mAlive(std::exchange(other.mAlive, nullptr)) {}
    LifeFlag(const LifeFlag& other) = delete;
    ~LifeFlag() {
        if (mAlive) *mAlive = false;
    }
    bool* mAlive;
};

// Opening the second pop-up from the first one's callback replaces the stored callbacks while one
// of them is still running. The running one has to stay alive to its end, and the new pop-up must
// not be closed by the press that opened it.
TEST_F(OverlaysTest, PopUpCallbackThatOpensTheNextPopUpRunsToItsEnd) {
    std::vector<std::string> seen;
    bool firstAlive = false;
    auto first = std::make_shared<LifeFlag>(&firstAlive);
    DialogManager::Instance()->AddPopDialog("第一", [&seen, &firstAlive, first] {
        DialogManager::Instance()->AddPopDialog("第二", [&seen] { seen.push_back("second"); });
        seen.push_back(firstAlive ? "first" : "first destroyed while running");
    });
    // Gives up the test's own share, so that the flag lives exactly as long as the callback
    // holding it.
    first.reset();
    Advance(0.4f);
    ASSERT_TRUE(ui.Press(UiRoot(), "Pop/Root/Panel/Ok"));
    EXPECT_TRUE(PopComponent::GetInstance()->IsShown());
    EXPECT_EQ(PopComponent::GetInstance()->content->text, "第二");
    Advance(0.4f);
    ASSERT_TRUE(ui.Press(UiRoot(), "Pop/Root/Panel/Ok"));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(PopComponent::GetInstance()->IsShown());
}

TEST_F(OverlaysTest, MaskOpensOverPointEightSecondsThenCallsBack) {
    bool done = false;
    Mask().DoMaskOut([&] { done = true; });
    EXPECT_TRUE(Mask().IsCovering());
    Advance(0.4f);
    // Quintic-in: a thirty-second of the way at half time.
    EXPECT_NEAR(Opening(), 3000.0f / 32, 20);
    EXPECT_FALSE(done);
    // Brings the total to 0.82 s, just past the 0.8 s duration.
    Advance(0.42f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(Mask().IsCovering());
    EXPECT_FALSE(Mask().mCutTranf->GetGameObject()->IsActiveSelf());
}

TEST_F(OverlaysTest, LoadingScreenBarClampsAndResetsAndTheEnterButtonReplacesIt) {
    LoadingComponent& loading = *LoadingComponent::Instance();
    loading.Show(false);
    loading.Init();
    loading.SetProgress(1.5f);
    EXPECT_FLOAT_EQ(loading.mCurProgress, 1);
    loading.SetProgress(0.456f);
    // The percentage is cut, not rounded: 0.456 shows as 45%. The fill bar below uses the exact
    // fraction of its 780 width.
    EXPECT_EQ(ui.TextOf(UiRoot(), "LoadingScreen/Root/Bar/Percent"), "45%");
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(UiRoot()->Find("LoadingScreen/Root/Bar/Fill"))->sizeDelta.x,
                    780 * 0.456f);
    EXPECT_EQ(ui.TextOf(UiRoot(), "LoadingScreen/Root/Version"), MANTIS_VERSION);
    int entered = 0;
    loading.LoadFinish([&] { ++entered; });
    Step();
    EXPECT_FALSE(UiRoot()->Find("LoadingScreen/Root/Bar")->IsActiveSelf());
    ASSERT_TRUE(ui.Press(UiRoot(), "LoadingScreen/Root/Enter"));
    EXPECT_EQ(entered, 1);
    loading.Hide();
    EXPECT_FLOAT_EQ(loading.mCurProgress, 0);
    EXPECT_FALSE(ui.Press(UiRoot(), "LoadingScreen/Root/Enter"));
}

class SceneSwitchTest : public OverlaysTest {
  protected:
    void SetUp() override {
        OverlaysTest::SetUp();
        engine::World::Instance().RegisterScene("MainScene", [](engine::Scene&) {});
        // A builder that throws stands for a scene that is registered but fails while being built,
        // in contrast to a name that was never registered.
        engine::World::Instance().RegisterScene("BrokenScene",
                                                [](engine::Scene&) { throw std::runtime_error("broken"); });
    }
    std::string& CurScene() { return RunningManager::Instance()->CurScene; }
};

TEST_F(SceneSwitchTest, SwitchesBehindTheMaskWithItsParameters) {
    bool completed = false;
    SceneHelper::Instance()->LoadSceneAsync("MainScene", SceneHelper::Parameters{{"battleData", 7}}, true, {},
                                            [&] { completed = true; });
    EXPECT_TRUE(Mask().IsCovering());
    EXPECT_TRUE(Spinner().IsBlocking());
    // Covering and blocking start within the call itself, but the scene and CurScene change in the
    // next frame.
    EXPECT_EQ(CurScene(), "");
    Step();
    EXPECT_EQ(engine::World::Instance().GetActiveScene().GetName(), "MainScene");
    EXPECT_EQ(CurScene(), "MainScene");
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Spinner().IsBlocking());
    EXPECT_EQ(std::any_cast<int>(SceneHelper::Instance()->GetParameter()->at("battleData")), 7);
    Advance(0.85f);
    EXPECT_FALSE(Mask().IsCovering());
    // Passing no parameters must clear those of the previous switch. With the third argument false
    // the mask stays closed after loading, as the last check shows.
    SceneHelper::Instance()->LoadSceneAsync("MainScene", std::nullopt, false, {}, nullptr);
    Step();
    EXPECT_FALSE(SceneHelper::Instance()->GetParameter().has_value());
    Advance(1);
    EXPECT_TRUE(Mask().IsCovering());  // the scene reveals itself
}

TEST_F(SceneSwitchTest, PreloadsItsListIntoTheCacheBeforeTheSceneOpens) {
    engine::World::Instance().GetActiveScene().CreateObject("Resources")->AddComponent<ResourceManager>();
    const std::string missing = "Common/Data/Skill/Skill_Nowhere.asset";
    bool cachedWhenBuilt = false;
    // The builder checks the cache itself, which proves the preload finished before the scene was
    // built. It captures locals by reference, so the scene must open within this test.
    engine::World::Instance().RegisterScene("PreloadScene", [&](engine::Scene&) {
        cachedWhenBuilt =
            ResourceManager::LoadResourceFromCache<engine::TextAsset>(Path("ADialog")) != nullptr;
    });
    SceneHelper::Instance()->LoadSceneAsync("PreloadScene", std::nullopt, true, {Path("ADialog"), missing},
                                            nullptr);
    EXPECT_TRUE(Spinner().IsBlocking());
    Step(3);
    EXPECT_EQ(engine::World::Instance().GetActiveScene().GetName(), "PreloadScene");
    EXPECT_TRUE(cachedWhenBuilt);
    // An entry that cannot be loaded is logged, and the switch still goes through.
    EXPECT_TRUE(LogContains("资源加载失败 key：Assets/Game/" + missing));
    EXPECT_FALSE(Spinner().IsBlocking());
    EXPECT_EQ(CurScene(), "PreloadScene");
}

// Both failures must leave the game usable: the mask opens, the blocking ends and the error names
// the scene.
TEST_F(SceneSwitchTest, FailedSwitchUncoversTheScreenAndStays) {
    for (const char* scene : {"NoSuchScene", "BrokenScene"}) {
        SceneHelper::Instance()->LoadSceneAsync(scene, std::nullopt, true, {}, nullptr);
        Step(2);
        EXPECT_TRUE(LogContains(std::string("场景加载失败:Assets/Game/Scene/") + scene)) << scene;
        EXPECT_FALSE(Mask().IsCovering()) << scene;
        EXPECT_FALSE(Spinner().IsBlocking()) << scene;
        // Checks just that a name is set, without fixing which one it is.
        EXPECT_NE(CurScene(), "") << scene;
    }
}

}  // namespace
