#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/AnalyticsParams.h"

// The adapter behind SDKManager: one implementation per kind of build.
class SDKInterface {
  public:
    virtual ~SDKInterface() = default;

    // The start-up routine, run on the given component.
    virtual engine::Routine Init(engine::Component* runner) = 0;
    virtual void OnGameLoadingShow();
    virtual void OnGameAppShow();
    virtual void OnGameLevelStart(const std::string& levelId);
    virtual void OnGameLevelFinished(const std::string& levelId, int score);
    virtual void OnGameLevelFail(const std::string& levelId, int score);
    // The id generated once for this installation (kept under "KEY_FAKE_DEVICE_ID").
    virtual std::string GetDeviceId();
    virtual bool OpenPersonalPrivacySettingWindow() = 0;
    virtual bool OpenUserProtocol() = 0;
    virtual void ReportEvent(const std::string& eventName, const AnalyticsParams& data) = 0;
    virtual std::string FetchAgeLimitTips();
    virtual void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) = 0;
    virtual std::string FilterSensitiveWords(const std::string& words) = 0;
    virtual bool InAppRating() = 0;
    virtual void Purchase(const std::string& productId, std::function<void()> success,
                          std::function<void()> fail);
    virtual void Update() {}
};
