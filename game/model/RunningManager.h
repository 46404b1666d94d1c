#pragma once
#include <cstdint>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/SceneSingleton.h"
#include "tables/TableTypes.h"

// The long-lived manager of the one-second game clock and of run-time state shared across scenes.
class RunningManager : public SceneSingleton<RunningManager> {
  public:
    // Gaps since the model's last settlement longer than this are paid at once as offline time.
    static constexpr int64_t kOfflineGapMs = 5000;

    void Start() override;
    // A start-up hook with nothing to do.
    void InitStaticData() {}
    // Starts the game clock; called once after the player model is ready.
    void Init();
    void StartTimeScheduler();
    // One second of the game clock: nothing while network time is untrusted; a long gap is paid as
    // offline time, otherwise every countdown of the model moves one second.
    void Tick();
    // Lays a replacement egg into the slot outside the farm's own scenes, from two of the best
    // breeding-area mantises.
    void GenerateEggNotOnBreedScene(int slotIndex);

    bool mIsInited = false;
    bool FitstEntryGame = true;
    // The scene the game is in; empty while a scene switch runs.
    std::string CurScene;
    bool IsOpenBianYiAds = false;
    bool IsOpenAdsBox = false;
    bool IsPkFight = false;
    engine::OrderedMap<int, std::string> mMantisStaues;
    QualityType mNewUnlockQualityType = QualityType::None;
    // One-shot overrides of the test tools.
    std::string GMNextBreedMantisID;
    std::string GMNextDrawCardHeroMantisID;
    bool GMNextMantisIsMolt = false;
};
