#include "model/RunningManager.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/Constant.h"
#include "framework/RandomHelper.h"
#include "model/ModelHooks.h"
#include "model/TrustedTime.h"
#include "model/UserModel.h"

namespace {
constexpr int kReplacementEggCandidates = 4;
}  // namespace

void RunningManager::Start() {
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
    if (!TrustedTime::IsWorldTimeSafe()) return;
    UserModel& model = UserModel::Instance();
    const int64_t gap = TrustedTime::TimestampNow() - model.mLastReflashTime;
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
    if (candidates.size() < 2) return;
    const int32_t first = RandomHelper::RandomRange(0, static_cast<int32_t>(candidates.size()));
    const int64_t father = candidates[static_cast<size_t>(first)];
    candidates.erase(candidates.begin() + first);
    const int64_t mother = RandomHelper::RandomItem(candidates);
    hooks.generateEgg(father, mother, slotIndex);
}
