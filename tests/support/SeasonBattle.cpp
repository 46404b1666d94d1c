/*
 * Plays a whole battle in its real scene by calling the caller's step once per frame. Both entry
 * points follow the same path: muffle the manager's outlets, set the seed, open the scene, step
 * until it is ready, start the fight, and step until it is over or capped. The outlets are
 * restored at the end of the inner block, before the farm scene is loaded. The managers are
 * singletons, so what they hold carries over from one battle to the next.
 */
#include "support/SeasonBattle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "battle/manager/BattleManager.h"
#include "battle/manager/PkManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/PkScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/Constant.h"
#include "model/GameFunction.h"
#include "screens/campaign/HeroMantisScrollView.h"
#include "screens/campaign/NormalMantisScrollView.h"

namespace testing_support {

const char* const kSeasonFarmScene = "SeasonFarm";

namespace {

// Limits only the wait for the scene to become ready; those frames are not counted in
// FoughtBattle::frames.
constexpr int kSetUpFrameCap = 600;

// While a battle runs its manager opens only its own scene and makes no dialog; the outlets come back
// afterwards.
class QuietOutlets {
  public:
    // Copies the real outlets before replacing any, so the destructor can put the whole set back.
    // The manager is held by reference and must outlive this object.
    QuietOutlets(BattleManagerBase& manager, std::string ownScene)
        : mManager(manager), mReal(manager.mOutlets) {
        manager.mOutlets.createDialog = [](const std::string&, const auto&) {};
        // The lambda owns copies of the real loader and the scene name, so it does not depend on
        // this object's members. A request for another scene is dropped silently.
        manager.mOutlets.loadScene = [real = mReal.loadScene, ownScene](const std::string& scene,
                                                                        auto parameters, bool autoHide,
                                                                        const auto& preload) {
            if (scene == ownScene) real(scene, std::move(parameters), autoHide, preload);
        };
    }
    ~QuietOutlets() { mManager.mOutlets = mReal; }
    QuietOutlets(const QuietOutlets&) = delete;
    QuietOutlets& operator=(const QuietOutlets&) = delete;

  private:
    BattleManagerBase& mManager;
    BattleManagerBase::Outlets mReal;
};

// Checks before each step, so a condition that already holds costs no frame, and once more after
// the last step, so success on the final allowed frame still counts.
template <typename Ready>
bool RunUntil(Ready ready, int frameCap, const std::function<void()>& step) {
    for (int frame = 0; frame < frameCap; ++frame) {
        if (ready()) return true;
        step();
    }
    return ready();
}

// Counts the steps taken: a battle over after 40 steps with a cap of 100 gives frames = 40 and
// over = true. At the cap, over and won stay false, while the survivor counts are still filled in.
// Since the state is read again after the loop, a battle that ends exactly on the last step counts
// as over.
FoughtBattle FightToTheEnd(const BattleManagerBase& manager, int frameCap,
                           const std::function<void()>& step) {
    FoughtBattle fought;
    for (; fought.frames < frameCap && manager.GetBattleState() != BattleState::BATTLE_OVER; ++fought.frames)
        step();
    fought.over = manager.GetBattleState() == BattleState::BATTLE_OVER;
    fought.won = fought.over && manager.mBattleResult == 1;
    fought.playersLeft = manager.GetNotDeadBattlePlayerNum();
    fought.enemiesLeft = manager.GetNotDeadBattleEnemyNum();
    return fought;
}

void ReturnToFarm(const std::function<void()>& step) {
    engine::World::Instance().LoadScene(kSeasonFarmScene);
    // One frame is run after the load request before control goes back to the caller.
    step();
}

// The line-up dialog's one-click button: the strongest mantises and heroes the level allows.
void PutOnStrongestLineUp() {
    // The lists are added to a bare object in the active scene, so the battle scene must already
    // be up when this is called.
    engine::GameObject* lists = engine::World::Instance().GetActiveScene().CreateObject("SeasonLineUp");
    lists->AddComponent<NormalMantisScrollView>()->NormalMantisOnWarByOne();
    lists->AddComponent<HeroMantisScrollView>()->HeroMantisOnWarByOne();
}

// A player presses the battle speed (x2) and auto fight buttons as soon as the scene offers them; the
// manager keeps both for the next battle.
void PressSpeedAndAuto(BattleScene& scene) {
    const BattleManager& manager = BattleManager::Instance();
    // The checks on the current rate and auto flag keep a setting carried over from an earlier
    // battle from being pressed again.
    if (GameFunction::IsUnlockBattleAccelerate(false) && manager.mBattleTimeRate == 1) scene.OnClick("Speed");
    if (GameFunction::IsUnlockBattleAuto(false) && !manager.mIsAutoFight) scene.OnClick("Auto");
}

PkScene* ReadyDuelStage() {
    // The cast gives null when the manager's scene is absent or of another type, so callers can
    // poll this from the first frame.
    auto* scene = dynamic_cast<PkScene*>(PkManager::Instance().mScene.Get());
    return scene && scene->mIsInitFinish && scene->GetPlayerData() && scene->GetEnemyData() ? scene : nullptr;
}

}  // namespace

void RegisterSeasonFarmScene() {
    engine::World::Instance().RegisterScene(kSeasonFarmScene, [](engine::Scene&) {});
}

FoughtBattle FightChapterBattle(const BattleChapterData& data, uint64_t seed, int frameCap,
                                const std::function<void()>& step) {
    BattleManager& manager = BattleManager::Instance();
    FoughtBattle fought;
    {
        const QuietOutlets quiet(manager, Constant::BattleScene);
        // The seed is set before the scene is opened, so it is already in place for anything drawn
        // during set-up.
        manager.mBattleSeed = seed;
        manager.OpenBattleScene(data);
        const auto ready = [] {
            const BattleScene* scene = BattleScene::Instance();
            return scene && scene->mIsInitFinish;
        };
        if (RunUntil(ready, kSetUpFrameCap, step)) {
            // Line-up first, then the buttons, then the start: the fight begins with the units and
            // settings in place.
            PutOnStrongestLineUp();
            PressSpeedAndAuto(*BattleScene::Instance());
            BattleScene::Instance()->StartFight();
            fought = FightToTheEnd(manager, frameCap, step);
        } else {
            // A failed set-up is recorded without stopping: the default result, with over false
            // and zero counts, is returned after the farm scene is loaded again.
            ADD_FAILURE() << "the battle scene did not set itself up for level " << data.chapterID;
        }
    }
    ReturnToFarm(step);
    return fought;
}

// Unlike the chapter battle, this neither fills a line-up nor presses speed or auto; it starts as
// soon as both sides' data are present.
FoughtBattle FightDuel(const BattleChapterData& data, uint64_t seed, int frameCap,
                       const std::function<void()>& step) {
    PkManager& manager = PkManager::Instance();
    FoughtBattle fought;
    {
        const QuietOutlets quiet(manager, Constant::PkScene);
        manager.mBattleSeed = seed;
        manager.OpenPkScene(data);
        if (RunUntil([] { return ReadyDuelStage() != nullptr; }, kSetUpFrameCap, step)) {
            // No frame runs between the successful check and this call, so the stage found a
            // moment ago is still there.
            ReadyDuelStage()->StartFight();
            fought = FightToTheEnd(manager, frameCap, step);
        } else {
            ADD_FAILURE() << "the duel stage did not set itself up for level " << data.chapterID;
        }
    }
    ReturnToFarm(step);
    return fought;
}

}  // namespace testing_support
