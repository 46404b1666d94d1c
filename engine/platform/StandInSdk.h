#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/PublisherSdk.h"

namespace engine {

// The SDK the program ships in place of the publisher's: it starts at once, answers the A/B
// request from its configured values, keeps a device id in the data folder, appends every
// analytics event as one JSON line to "analytics.jsonl" there, and plays a rewarded ad as a short
// countdown followed by the callbacks the real SDK sends (video complete, reward verified, closed).
class StandInSdk final : public PublisherSdk {
  public:
    struct Options {
        std::string dataFolder;  // empty: the program's data folder
        std::map<std::string, std::string> abValues;
        int adSeconds = 3;
        // Shows the ad's countdown (seconds left); 0 closes it.
        std::function<void(int secondsLeft)> showCountdown;
    };

    StandInSdk() : StandInSdk(Options{}) {}
    explicit StandInSdk(Options options);
    ~StandInSdk() override;
    StandInSdk(const StandInSdk&) = delete;
    StandInSdk& operator=(const StandInSdk&) = delete;
    // Replaces the options (the game applies its settings when its SDK facade wakes).
    void Configure(Options options) { mOptions = std::move(options); }

    void StartCore(StartSuccess success, StartFailure failure) override;
    void SetAbListener(AbListener listener) override;
    std::string GetAbValue(const std::string& key, const std::string& defaultValue) override;
    void ReportEvent(const std::string& name, const std::string& json) override;
    std::string GetDeviceId() override;
    void SetAntiAddictionHook(std::function<void()> hook) override;
    void SetRealNameHook(std::function<void(bool success, const std::string& reward)> hook) override;
    void OpenPrivacySettings() override;
    void OpenUserAgreement() override;
    std::string GetAgeTip() override;
    void CheckSensitiveWords(const std::string& text,
                             std::function<void(const std::string&)> result) override;
    std::unique_ptr<RewardVideo> CreateRewardVideo() override;

    // The player closes the playing ad before its end: it closes without a reward on the next frame.
    void SkipAd() { *mSkipRequest = true; }

    // The configuration text handed to the A/B listener: the values as a JSON object.
    std::string AbConfigText() const;

  private:
    void AnswerAbListener();
    void AppendAnalytics(const std::string& line);
    void OpenAnalytics(const std::string& path);
    void CloseAnalytics();
    Options mOptions;
    std::shared_ptr<bool> mSkipRequest = std::make_shared<bool>(false);
    std::string mDeviceId;
    bool mStarted = false;
    AbListener mAbListener;
    std::function<void()> mAntiAddictionHook;
    std::function<void(bool, const std::string&)> mRealNameHook;
    // The analytics file kept open, and which file it is.
    int mAnalyticsFd = -1;
    std::string mAnalyticsPath;
    uint64_t mAnalyticsDevice = 0;
    uint64_t mAnalyticsInode = 0;
};

}  // namespace engine
