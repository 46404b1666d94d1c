#pragma once
#include "services/SDKInterface.h"

// The adapter for builds without the publisher SDK: every call logs that the platform lacks it.
class SDKInterfaceDefault final : public SDKInterface {
  public:
    engine::Routine Init(engine::Component* runner) override;
    bool OpenPersonalPrivacySettingWindow() override;
    bool OpenUserProtocol() override;
    void ReportEvent(const std::string& eventName, const AnalyticsParams& data) override;
    void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) override;
    std::string FilterSensitiveWords(const std::string& words) override;
    bool InAppRating() override;
};
