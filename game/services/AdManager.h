#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/SceneSingleton.h"
#include "services/AdInterface.h"

// Every rewarded-ad bonus goes through ShowRewardAd. With real ads one ad is kept preloaded by a
// once-a-second countdown; the modes Pass and Simulation pay at once, Close offers nothing.
class AdManager final : public SceneSingleton<AdManager> {
  public:
    static constexpr float kLoadTimeoutSeconds = 30.0f;

    void Awake() override;
    void OnDestroy() override;

    // Keeps the adapter; with real ads the preload tick starts one second later.
    void Init(std::shared_ptr<AdInterface> adInterface);
    // The callback is only ever called with FINISHED, at most once per request.
    void ShowRewardAd(const std::string& adPosition, std::function<void(AdCloseType)> callback);
    void SetGamePause(bool /*pause*/) {}

    bool IsLoadingAd() const { return mIsLoadingAd; }
    bool IsAdReady() const { return mIsAdReady; }
    int IntervalTime() const { return mIntervalTime; }
    const std::string& AdPosition() const { return mAdPosition; }

  private:
    engine::Routine StartLoadAd();
    engine::Routine LoadTimeout();
    void Tick();
    void PreLoadAd();
    void OnLoadAnswer(bool success);
    void OnAdClose(AdCloseType type);
    void RewardSend();
    void ResetStatus();
    void ShowRealAd();

    std::shared_ptr<AdInterface> mAdInterface;
    std::string mAdPosition;
    bool mIsLoadingAd = false;
    bool mIsAdReady = false;
    int mIntervalTime = 0;
    std::function<void(AdCloseType)> mRewardAdCallback;
    engine::RoutineHandle mLoadTimeout;
};
