#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/BaseDialog.h"
#include "framework/SceneSingleton.h"
#include "tables/TableTypes.h"

// The long-lived manager of the one-second game clock and of run-time state shared across scenes.
class RunningManager : public SceneSingleton<RunningManager> {
  public:
    // A dialog waiting to be opened on the main screen.
    struct DelayDialogInfo {
        std::string dialogRes;
        DialogParametersPtr parameters;
        int priorityLevel = 0;
        int openType = 0;  // 0: through the dialog manager
    };

    // Gaps since the model's last settlement longer than this are paid at once as offline time.
    static constexpr int64_t kOfflineGapMs = 5000;

    // Keeps CurScene up to date through the scene switcher.
    void Awake() override;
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
    // Queues a dialog for the main screen; a template already queued at any priority is refused.
    void AddDelayDialog(const std::string& dialogRes, DialogParametersPtr parameters, int priorityLevel);
    // Opens one queued dialog of the highest priority, picked at random, while the main screen shows
    // with no dialog and no guide step; the main screen calls again for the next one.
    void OpenDelayDialog();

    bool mIsInited = false;
    bool FitstEntryGame = true;
    // The scene the game is in; empty while a scene switch runs.
    std::string CurScene;
    bool IsOpenBianYiAds = false;
    bool IsOpenAdsBox = false;
    bool IsPkFight = false;
    engine::OrderedMap<int, std::string> mMantisStaues;
    QualityType mNewUnlockQualityType = QualityType::None;
    std::map<int, std::vector<DelayDialogInfo>> mDelayDialog;
    // One-shot overrides of the test tools.
    std::string GMNextBreedMantisID;
    std::string GMNextDrawCardHeroMantisID;
    bool GMNextMantisIsMolt = false;
};
