/*
 * Adapts the publisher SDK's reward video to AdInterface. Init creates the one ad object and binds
 * its events, so it must run before a load or show can reach the SDK. LoadAd and ShowAd each store
 * the caller's callback, and the SDK events answer it later through AnswerLoad or Close. Load and
 * shown callbacks are used up by their first answer, while the close callback stays.
 */
#include "services/AdInterfaceTavrin.h"

#include "engine/core/Log.h"
#include "framework/GameSettings.h"
#include "services/DataAnalyticsManager.h"
#include "services/ServiceHost.h"

void AdInterfaceTavrin::Init() {
    mAd = engine::PublisherSdk::Current().CreateRewardVideo();
    BindCallbacks(mAd->callbacks);
}

// The handlers capture this, so the adapter must outlive the events of its ad object.
void AdInterfaceTavrin::BindCallbacks(engine::RewardVideo::Callbacks& c) {
    using engine::Log;
    c.onLoadError = [this](int code, const std::string& message) {
        Log::Error("【AdTavrin】OnLoadError:" + message);
        AnswerLoad(false);
        DataAnalyticsManager::OnRewardVideoSend(std::to_string(code), false);
    };
    c.onLoaded = [this] {
        Log::Info("【AdTavrin】OnRewardAdLoaded");
        AnswerLoad(true);
        DataAnalyticsManager::OnRewardVideoSend("2000", true);
    };
    c.onCached = [] { Log::Info("【AdTavrin】OnRewardAdCached"); };
    c.onShown = [this] {
        Log::Info("【AdTavrin】OnRewardedAdShow");
        // Emptied before the call, so a repeated shown event does not notify twice.
        if (auto shown = std::exchange(mOnAdShowCallback, nullptr)) shown();
    };
    c.onClosed = [this] {
        Log::Info("【AdTavrin】OnRewardedAdClosed");
        Close(AdCloseType::CLOSE);
    };
    c.onRewardVerify = [this](bool verified, int amount, const std::string& name) {
        Log::Info(std::string("【AdTavrin】OnRewardVerify : rewardVerify = ") +
                  (verified ? "True" : "False") + "--rewardAmount = " + std::to_string(amount) +
                  "--rewardName = " + name);
        Close(AdCloseType::FINISHED);
    };
    c.onVideoError = [this] {
        Log::Error("【AdTavrin】OnVideoError");
        Close(AdCloseType::LOAD_FAILED);
    };
    c.onVideoComplete = [this] {
        Log::Info("【AdTavrin】OnVideoComplete");
        Close(AdCloseType::FINISHED);
    };
    c.onClicked = [] { Log::Info("【AdTavrin】OnRewardClick"); };
    c.onSkipped = [] { Log::Info("【AdTavrin】OnAdVideoDidSkip~"); };
    c.onShowFailed = [this](int code, const std::string& message) {
        Log::Error("【AdTavrin】OnAdShowFail : errCode=" + std::to_string(code) + "--msg=" + message);
        Close(AdCloseType::LOAD_FAILED);
    };
}

void AdInterfaceTavrin::AnswerLoad(bool success) {
    // Taken out of the member first: a second load event finds nothing to answer, and a LoadAd
    // started inside the callback keeps its own new callback.
    if (auto callback = std::exchange(mAdLoadCallback, nullptr)) callback(success);
}

// The close callback stays held until the next ShowAd: one ad may report several endings.
void AdInterfaceTavrin::Close(AdCloseType type) {
    // Works on a copy, so a callback that calls ShowAd again can replace the member while it is
    // still running. A video that completes and is then closed calls the same callback twice, with
    // FINISHED and then CLOSE, and the caller must cope with both.
    if (auto callback = mAdShowCallback) callback(type);
}

// There is a single ad object, so the name makes no difference.
bool AdInterfaceTavrin::IsReadying(const std::string& /*adName*/) {
    if (!mAd) return false;
    const bool ready = mAd->IsReady();
    engine::Log::Info(std::string("【AdManager】 IsReadying:") + (ready ? "True" : "False"));
    return ready;
}

void AdInterfaceTavrin::LoadAd(std::function<void(bool)> callback) {
    // Stored before Load, so that even an immediate answer finds it. A second LoadAd before the
    // answer replaces the first callback, which is then not called.
    mAdLoadCallback = std::move(callback);
    const GameSettings& settings = GameSettings::Instance();
    engine::RewardVideo::LoadRequest request;
    request.androidPlacementId = settings.AdId_Android;
    request.iosPlacementId = settings.AdId_IOS;
    request.userId = engine::PublisherSdk::Current().GetDeviceId();
    request.orientation = 1;
    request.imageWidth = 1080;
    request.imageHeight = 1920;
    request.rewardName = "金币";
    request.rewardAmount = 5;
    request.showDownloadPopup = false;
    engine::Log::Info("广告ID：Android=" + settings.AdId_Android + ", ios=" + settings.AdId_IOS);
    if (mAd) mAd->Load(request);
}

void AdInterfaceTavrin::ShowAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                               std::function<void()> onAdShow) {
    mAdShowCallback = std::move(callback);
    mOnAdShowCallback = std::move(onAdShow);
    mAdPosition = adPosition;
    // An ad that isn't ready is not queued and no load is started here: the caller gets
    // LOAD_FAILED at once and the player sees the tip.
    if (mAd && mAd->IsReady()) {
        mAd->Show();
        return;
    }
    if (mAdShowCallback) mAdShowCallback(AdCloseType::LOAD_FAILED);
    ServiceHost::Instance().ShowTip("广告正在加载中...");
}
