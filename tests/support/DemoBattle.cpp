/*
 * Brings the battle demonstration up to a finished set-up and then runs its fight to a report. The
 * caller supplies the step that advances a frame, and both loops are bounded by a number of
 * frames. The fight needs the demo that the set-up returned.
 */
#include "support/DemoBattle.h"

#include "battle/demo/BattleDemo.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"

namespace testing_support {

namespace {
// Ten seconds of game time at 60 frames a second.
constexpr int kSetUpFrameCap = 600;
}

BattleDemo* SetUpDemoBattle(int level, uint64_t seed, const std::function<void()>& step) {
    engine::ResetAll();
    engine::World::ResetInstance();
    EXPECT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
    GameScenes::Register();
    // Level and seed go in after the resets and before the scene loads, so the set-up frames run
    // with both in place.
    BattleDemo::DemoLevel() = level;
    BattleManager::Instance().mBattleSeed = seed;
    EXPECT_TRUE(engine::World::Instance().LoadFirstScene(BattleDemo::kSceneName));
    for (int frame = 0; frame < kSetUpFrameCap; ++frame) {
        // Looked up again each frame, because the instance may not exist until the scene has run.
        BattleDemo* demo = BattleDemo::Instance();
        if (demo && demo->IsSetUp()) return demo;
        step();
    }
    ADD_FAILURE() << "the demonstration's battle scene did not finish its set-up";
    return nullptr;
}

BattleReport FightDemoBattle(BattleDemo& demo, int frameCap, const std::function<void()>& step,
                             const std::function<void()>& eachFrame, std::vector<DialogRequest>* requests) {
    // Installed before the fight starts so that its first requests are caught too. It holds the
    // bare pointer and is not put back afterwards, so the vector must outlive any later request.
    BattleManager::Instance().mOutlets.createDialog = [requests](const std::string& path,
                                                                 const auto& parameters) {
        if (requests)
            requests->push_back({path, parameters ? *parameters : std::map<std::string, std::any>{}});
    };
    if (BattleScene* scene = BattleScene::Instance()) scene->StartFight();
    for (int frame = 0; frame < frameCap && !demo.IsResultLogged(); ++frame) {
        step();
        if (eachFrame) eachFrame();
    }
    // Also reached when frameCap runs out, so a report alone does not prove that the battle ended.
    return demo.Report();
}

bool IsMissingTalentAsset(const LogLine& line) {
    return line.text.find("资源加载失败 key：Assets/Game/Common/Data/Skill/Skill_Talent") !=
           std::string::npos;
}

}  // namespace testing_support
