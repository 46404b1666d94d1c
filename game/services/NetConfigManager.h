#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "framework/SceneSingleton.h"

// Loads the server configuration once at start-up and answers the values derived from it, each
// falling back to the settings.
class NetConfigManager final : public SceneSingleton<NetConfigManager> {
  public:
    void Awake() override;
    void OnDestroy() override;

    void Init();
    std::string GetQQKey() const;
    std::string GetQQNum() const;
    void UpdateLotteryActiveOpenStatus();
    void OnNetConfigLoaded() { UpdateLotteryActiveOpenStatus(); }
    // "yyyy年MM月dd日-yyyy年MM月dd日".
    std::string GetLotteryActiveTime() const;

    // A JSON string unchanged, any other value as its text (booleans "True"/"False"); none if absent.
    std::optional<std::string> ConfigText(const std::string& key) const;
    const nlohmann::json& NetConfig() const { return mNetConfig; }
    bool IsLotteryActiveOpen() const { return mIsLotteryActiveOpen; }
    int64_t StartTime() const { return mStartTime; }
    int64_t EndTime() const { return mEndTime; }

  private:
    engine::Routine LoadNetConfig();

    nlohmann::json mNetConfig = nlohmann::json::object();
    bool mIsLotteryActiveOpen = false;
    int64_t mStartTime = 0;  // ms since 1970, the first day's 00:00:00 at UTC+8
    int64_t mEndTime = 0;    // the last day's 23:59:59 at UTC+8
};
