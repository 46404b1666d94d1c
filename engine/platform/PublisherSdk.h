#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// One rewarded-video object of the publisher SDK. Its callbacks are set by the owner and called on
// the main thread.
class RewardVideo {
  public:
    struct LoadRequest {
        std::string androidPlacementId;
        std::string iosPlacementId;
        std::string userId;
        int orientation = 1;
        int imageWidth = 0;
        int imageHeight = 0;
        std::string rewardName;
        int rewardAmount = 0;
        bool showDownloadPopup = false;
    };
    struct Callbacks {
        std::function<void(int code, const std::string& message)> onLoadError;
        std::function<void()> onLoaded;
        std::function<void()> onCached;
        std::function<void()> onShown;
        std::function<void()> onClosed;
        std::function<void(bool verified, int amount, const std::string& name)> onRewardVerify;
        std::function<void()> onVideoError;
        std::function<void()> onVideoComplete;
        std::function<void()> onClicked;
        std::function<void()> onSkipped;
        std::function<void(int code, const std::string& message)> onShowFailed;
    };

    virtual ~RewardVideo() = default;
    Callbacks callbacks;
    // Later exactly one of onLoaded or onLoadError.
    virtual void Load(const LoadRequest& request) = 0;
    // Whether a loaded ad can be shown.
    virtual bool IsReady() const = 0;
    // Plays the ad and reports through the callbacks.
    virtual void Show() = 0;
};

// The publisher's mobile SDK: start-up, A/B configuration, analytics events, device id, the
// anti-addiction and real-name hooks, its own windows, the sensitive-word check and rewarded video.
// Called on the main thread; it answers on the main thread.
class PublisherSdk {
  public:
    struct StartAnswer {
        std::string deviceId;
        std::string ssid;
    };
    using StartSuccess = std::function<void(const StartAnswer&)>;
    using StartFailure = std::function<void(int code, const std::string& message)>;
    using AbListener = std::function<void(bool changed, const std::string& config)>;

    virtual ~PublisherSdk() = default;

    // Exactly one of the callbacks per start; a start may be repeated after a failure.
    virtual void StartCore(StartSuccess success, StartFailure failure) = 0;
    // Called once the A/B configuration is known.
    virtual void SetAbListener(AbListener listener) = 0;
    virtual std::string GetAbValue(const std::string& key, const std::string& defaultValue) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    virtual std::string GetDeviceId() = 0;
    virtual void SetAntiAddictionHook(std::function<void()> hook) = 0;
    virtual void SetRealNameHook(std::function<void(bool success, const std::string& reward)> hook) = 0;
    virtual void OpenPrivacySettings() = 0;
    virtual void OpenUserAgreement() = 0;
    virtual std::string GetAgeTip() = 0;
    // The result "PASS" means the text is allowed.
    virtual void CheckSensitiveWords(const std::string& text,
                                     std::function<void(const std::string&)> result) = 0;
    virtual std::unique_ptr<RewardVideo> CreateRewardVideo() = 0;

    static PublisherSdk& Current();
    // Installs an SDK (tests install a scripted one); null restores the stand-in.
    static void Install(std::shared_ptr<PublisherSdk> sdk);
};

}  // namespace engine
