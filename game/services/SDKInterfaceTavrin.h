#pragma once
#include <memory>

#include "services/SDKInterface.h"

class AdInterface;

// The adapter over the publisher SDK: starts it with retries, takes the A/B group from it,
// installs the anti-addiction hooks and, with real ads, hands AdManager its ad adapter.
class SDKInterfaceTavrin final : public SDKInterface {
  public:
    // Longest wait for the SDK's A/B answer after a successful start; then the group stays as set.
    static constexpr float kAbAnswerWaitSeconds = 5.0f;

    engine::Routine Init(engine::Component* runner) override;
    std::string GetDeviceId() override;
    bool OpenPersonalPrivacySettingWindow() override;
    bool OpenUserProtocol() override;
    void ReportEvent(const std::string& eventName, const AnalyticsParams& data) override;
    std::string FetchAgeLimitTips() override;
    void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) override;
    std::string FilterSensitiveWords(const std::string& words) override;
    bool InAppRating() override;

    // The A/B value "test_3" gives group 2, "test_2" group 1, anything else 0.
    static int GroupOfAbValue(const std::string& value);

  private:
    struct StartState {
        bool abReceived = true;
        bool started = false;
        int failures = 0;
    };
    engine::Routine InitSDK(std::shared_ptr<StartState> state);
    static void ListenForAb(std::shared_ptr<StartState> state);
    void StartAttempt(std::shared_ptr<StartState> state, std::shared_ptr<bool> answered);
    static void OnAbConfig(StartState& state, bool changed, const std::string& config);
    static void InstallAntiAddiction();

    std::string mDeviceId;
    std::shared_ptr<AdInterface> mAdInterface;
};
