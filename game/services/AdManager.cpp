/*
 * Keeps one rewarded ad preloaded and pays the bonus when an ad is finished. A one-second loop
 * counts mIntervalTime down and asks the adapter for an ad when none is ready; the answer or the
 * time-out releases mIsLoadingAd. ShowRewardAd stores the callback and position, then pays at once
 * or shows the real ad according to the mode. Adapter callbacks come back through engine handles,
 * so one that outlives this component does nothing.
 */
#include "services/AdManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/GameSettings.h"
#include "services/DataAnalyticsManager.h"
#include "services/ServiceHost.h"

namespace {

using Vorn::Settings::AD_SHOW_TYPE;

AD_SHOW_TYPE Mode() {
    return GameSettings::Instance().AdShowType;
}

}  // namespace

void AdManager::Awake() {
    SceneSingleton::Awake();
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
}

void AdManager::OnDestroy() {
    SceneSingleton::OnDestroy();
}

void AdManager::Init(std::shared_ptr<AdInterface> adInterface) {
    mAdInterface = std::move(adInterface);
    // The mode is read once here, so the loop runs only if it is Real at this moment. Call Init
    // once, since each call with real ads starts another endless loop.
    if (Mode() == AD_SHOW_TYPE::Real) StartRoutine(StartLoadAd());
}

engine::Routine AdManager::StartLoadAd() {
    co_await engine::WaitSeconds(1.0f);
    for (;;) {
        co_await engine::WaitSeconds(1.0f);
        Tick();
    }
}

void AdManager::Tick() {
    // The value before the decrement decides: from 10, nine ticks return and the tenth sees 1 and
    // goes on. The initial 0 lets the very first tick request an ad.
    const int before = mIntervalTime--;
    if (before > 1) return;
    mIntervalTime = 10;
    if (!mIsAdReady) PreLoadAd();
}

void AdManager::PreLoadAd() {
    if (mIsLoadingAd) return;
    engine::Log::Info("【AdManager】PreLoadAd");
    mIntervalTime = 10;
    mIsLoadingAd = true;
    DataAnalyticsManager::OnRewardVideoRequest();
    if (Mode() != AD_SHOW_TYPE::Real || !mAdInterface) {
        // Releases the flag, otherwise every later attempt would stop at the guard above.
        mIsLoadingAd = false;
        return;
    }
    StopRoutine(mLoadTimeout);
    // Started before LoadAd so that an answer given inside that call already finds the time-out to
    // stop.
    mLoadTimeout = StartRoutine(LoadTimeout());
    engine::Handle<AdManager> self(this);
    mAdInterface->LoadAd([self](bool success) {
        if (self) self->OnLoadAnswer(success);
    });
}

engine::Routine AdManager::LoadTimeout() {
    co_await engine::WaitSeconds(kLoadTimeoutSeconds);
    // Only the loading flag is released, so the next expired countdown can request again.
    mIsLoadingAd = false;
    engine::Log::Warning("【AdManager】PreLoadAd 回调超时");
}

// An answer after the time-out still counts.
void AdManager::OnLoadAnswer(bool success) {
    mIsLoadingAd = false;
    if (success) mIsAdReady = true;
    StopRoutine(mLoadTimeout);
}

void AdManager::ShowRewardAd(const std::string& adPosition, std::function<void(AdCloseType)> callback) {
    // Replaces whatever callback an earlier request left behind.
    mRewardAdCallback = std::move(callback);
    mAdPosition = adPosition;
    switch (Mode()) {
        case AD_SHOW_TYPE::Pass:
            ServiceHost::Instance().ShowTip("广告模式：跳过");
            RewardSend();
            ResetStatus();
            return;
        case AD_SHOW_TYPE::Simulation:
            ServiceHost::Instance().ShowTip("广告模式：模拟");
            RewardSend();
            ResetStatus();
            return;
        case AD_SHOW_TYPE::Close:
            return;
        case AD_SHOW_TYPE::Real:
            ShowRealAd();
            return;
    }
}

void AdManager::ShowRealAd() {
    if (mIsAdReady && mAdInterface && mAdInterface->IsReadying(mAdPosition)) {
        engine::Handle<AdManager> self(this);
        mAdInterface->ShowAd(
            mAdPosition,
            [self](AdCloseType type) {
                if (self) self->OnAdClose(type);
            },
            [self] {
                if (!self) return;
                engine::Log::Info("【AdManager】OnRewardedAdShow");
                DataAnalyticsManager::OnRewardVideoShow(self->mAdPosition);
            });
        return;
    }
    mAdPosition.clear();
    mRewardAdCallback = nullptr;
    // Tick does not preload while this flag is set, so it must drop even when only the adapter
    // denied being ready.
    mIsAdReady = false;
    ServiceHost::Instance().ShowTip("广告正在加载中...");
    // Brings the next attempt forward to at most two ticks away: 7 becomes 2, 1 stays 1.
    if (!mIsLoadingAd) mIntervalTime = std::min(mIntervalTime, 2);
}

// LOAD_FAILED and CLOSE keep the held callback: a later FINISHED for the same ad still pays.
void AdManager::OnAdClose(AdCloseType type) {
    switch (type) {
        case AdCloseType::LOAD_FAILED:
            DataAnalyticsManager::OnRewardVideoShowEnd(mAdPosition, AdCloseType::LOAD_FAILED);
            ResetStatus();
            engine::Log::Info("【AdManager】OnRewardedAdError");
            return;
        case AdCloseType::CLOSE:
            ResetStatus();
            mIntervalTime = 2;
            engine::Log::Info("【AdManager】OnRewardedAdClose");
            return;
        case AdCloseType::FINISHED:
            // Pays but leaves the flags alone; of these cases only LOAD_FAILED and CLOSE reset
            // them.
            RewardSend();
            engine::Log::Info("【AdManager】OnRewardedAdComplete");
            return;
        case AdCloseType::NONE:
            return;
    }
}

void AdManager::RewardSend() {
    if (!mRewardAdCallback) return;
    engine::Log::Info("【AdManager】RewardSend");
    // The member is emptied before the call, so a second FINISHED finds nothing to pay.
    auto callback = std::exchange(mRewardAdCallback, nullptr);
    try {
        callback(AdCloseType::FINISHED);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("【AdManager】RewardSend: ") + e.what());
    }
    DataAnalyticsManager::OnRewardVideoShowEnd(mAdPosition, AdCloseType::FINISHED);
}

void AdManager::ResetStatus() {
    mIsLoadingAd = false;
    mIsAdReady = false;
    engine::Log::Info("【AdManager】ResetStatus");
}
