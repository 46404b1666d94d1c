/*
 * Drives the player model's clock, keeps track of the current scene, lays eggs while the farm is
 * not shown and holds dialogs back until the main scene is free. Tick either settles a long
 * absence in one go or runs the regular countdown steps. Queued dialogs wait in lists by priority
 * and are opened one per call.
 */
#include "model/RunningManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "framework/SceneHelper.h"
#include "model/GuideHooks.h"
#include "model/ModelHooks.h"
#include "model/TrustedTime.h"
#include "model/UserModel.h"

namespace {
constexpr int kReplacementEggCandidates = 4;
}  // namespace

void RunningManager::Awake() {
    SceneSingleton::Awake();
    SceneHelper::SetCurSceneListener([](const std::string& name) {
        // Looks the manager up on each scene change instead of capturing this, so the listener
        // does not depend on this object staying alive.
        if (RunningManager* running = RunningManager::Instance()) running->CurScene = name;
    });
}

void RunningManager::Start() {
    // Covers the scene that was already active, for which the listener may have had no call.
    CurScene = engine::World::Instance().GetActiveScene().GetName();
}

void RunningManager::Init() {
    mIsInited = true;
    StartTimeScheduler();
}

void RunningManager::StartTimeScheduler() {
    StartScheduler([this] { Tick(); }, 1.0f, -1);
}

void RunningManager::Tick() {
    // Without usable world time the whole tick is skipped, so no countdown moves on a doubtful
    // clock.
    if (!TrustedTime::IsWorldTimeSafe()) return;
    UserModel& model = UserModel::Instance();
    const int64_t gap = TrustedTime::TimestampNow() - model.mLastReflashTime;
    // The gap is in milliseconds and the offline settlement takes whole seconds: 90500 becomes 90.
    // Returning here keeps the regular steps from running in the same tick. A gap exactly at the
    // limit still counts as regular play.
    if (gap > kOfflineGapMs) {
        model.UpdateOffLineData(gap / 1000);
        return;
    }
    model.UpdateOnHookCumulativeTime();
    model.UpdateMantisEggDownTime();
    model.UpdateBreedBianYiDownTime();
    model.UpdateFoodDownTime();
    model.AdsBoxDownTime();
    model.TrainEventPointDownTime();
    model.TrainEventTriggerDownTime();
    model.SpecimenDownTime();
    model.ButterflyDownTime();
    model.UpdateMantisFallGoldTime();
    model.DeawCardHeroMantisAdsCD();
    model.UpdateDoubleEggZiZhiCD();
    model.UpdateDoubleEggFormulaCD();
    model.UpdateReflashTime();
}

// The farm lays its own eggs while the start or main scene is up.
void RunningManager::GenerateEggNotOnBreedScene(int slotIndex) {
    if (CurScene == Constant::StartScene || CurScene == Constant::MainScene) return;
    const ModelHooks& hooks = ModelHooks::Instance();
    if (!hooks.mantisByFinialZiZhi || !hooks.generateEgg) return;
    std::vector<int64_t> candidates = hooks.mantisByFinialZiZhi(kReplacementEggCandidates);
    // Two different parents are needed, so a single candidate lays no egg.
    if (candidates.size() < 2) return;
    const int32_t first = RandomHelper::RandomRange(0, static_cast<int32_t>(candidates.size()));
    const int64_t father = candidates[static_cast<size_t>(first)];
    // The first parent is removed before the second is drawn: from 7, 9 and 12 with index 1, the
    // father is 9 and the mother is 7 or 12.
    candidates.erase(candidates.begin() + first);
    const int64_t mother = RandomHelper::RandomItem(candidates);
    hooks.generateEgg(father, mother, slotIndex);
}

void RunningManager::AddDelayDialog(const std::string& dialogRes, DialogParametersPtr parameters,
                                    int priorityLevel) {
    // Searches every priority, so a template is queued only once. The first request wins, even if
    // the later one has other parameters or a higher priority.
    for (const auto& [priority, list] : mDelayDialog) {
        const bool queued = std::any_of(list.begin(), list.end(), [&](const DelayDialogInfo& info) {
            return info.dialogRes == dialogRes;
        });
        if (queued) {
            Log::Warning("已经存在相同UI");
            return;
        }
    }
    mDelayDialog[priorityLevel].push_back(
        DelayDialogInfo{dialogRes, std::move(parameters), priorityLevel, 0});
}

void RunningManager::OpenDelayDialog() {
    // Entries stay queued while any of these checks fails, so a later call can still open them.
    if (mDelayDialog.empty() || CurScene != Constant::MainScene) return;
    if (const auto& stepRunning = GuideHooks::Instance().isStepRunning; stepRunning && stepRunning()) return;
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs || dialogs->IsDialogExist()) return;
    auto highest = std::prev(mDelayDialog.end());
    std::vector<DelayDialogInfo>& list = highest->second;
    const int32_t last = static_cast<int32_t>(list.size()) - 1;
    // Picks at random among entries of equal priority. The clamp keeps the index inside the list:
    // three entries give 0 to 2.
    const int32_t index = std::clamp(RandomHelper::RandomRange(0, last + 1), 0, last);
    // Copied, because erasing would invalidate a reference into the list.
    const DelayDialogInfo info = list[index];
    list.erase(list.begin() + index);
    // Empty lists must go, since the check at the top and the index above both rely on every
    // stored list having an entry.
    if (list.empty()) mDelayDialog.erase(highest);
    if (info.openType == 0) dialogs->CreateDialog(info.dialogRes, info.parameters);
}
