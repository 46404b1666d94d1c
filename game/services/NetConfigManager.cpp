/*
 * Fetches the server configuration and derives the lottery period from it. Init starts a routine
 * that makes up to three attempts, stores the configuration on success and then updates the
 * lottery state whatever the outcome. Lookups go through ConfigText, so before the load, or after
 * a failed one, the QQ getters return the values from GameSettings.
 */
#include "services/NetConfigManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/GameSettings.h"
#include "framework/Utils.h"
#include "services/NetAPI.h"
#include "services/ServiceHost.h"
#include "services/ServiceUtils.h"
#include "services/WorldTimeManager.h"

namespace {

constexpr int64_t kUtc8Ms = 8 * 3600000LL;

// Midnight at UTC+8 of a "yyyy-MM-dd" text; none unless it names a real date.
std::optional<int64_t> DayStartUtc8(const std::string& text) {
    const std::vector<int32_t> parts = Utils::ParseIntStrings(text, '-');
    if (parts.size() != 3 || !ServiceUtils::IsRealDate(parts[0], parts[1], parts[2])) return std::nullopt;
    // Midnight at UTC+8 comes eight hours before midnight UTC: "2024-05-01" becomes 2024-04-30
    // 16:00 UTC.
    return ServiceUtils::DateToUtcMs(parts[0], parts[1], parts[2]) - kUtc8Ms;
}

std::string ChineseDate(int64_t ms) {
    const std::string t = ServiceUtils::FormatDateTime(ms, 8);
    // Cuts by fixed positions, so the formatted text must start as yyyy-MM-dd: 2024-05-01 becomes
    // 2024年05月01日.
    return t.substr(0, 4) + "年" + t.substr(5, 2) + "月" + t.substr(8, 2) + "日";
}

int64_t Now() {
    WorldTimeManager* time = WorldTimeManager::Instance();
    return time ? time->TimestampNow() : Utils::TimestampNow();
}

// Shared by the two callbacks and the waiting routine. Both outcomes set answered, which ends the
// wait; success then tells them apart.
struct LoadAttempt {
    bool answered = false;
    bool success = false;
    nlohmann::json config;
};

// Outside the loading routine: GCC 12 mishandles callback temporaries inside coroutines.
std::shared_ptr<LoadAttempt> RequestConfig() {
    auto attempt = std::make_shared<LoadAttempt>();
    NetAPI::LoadConfig(
        [attempt](const nlohmann::json& config) {
            attempt->success = attempt->answered = true;
            attempt->config = config;
        },
        [attempt] { attempt->answered = true; });
    return attempt;
}

}  // namespace

void NetConfigManager::Awake() {
    SceneSingleton::Awake();
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
}

void NetConfigManager::OnDestroy() {
    SceneSingleton::OnDestroy();
}

void NetConfigManager::Init() {
    if (GameSettings::Instance().NetEnable) StartRoutine(LoadNetConfig());
}

engine::Routine NetConfigManager::LoadNetConfig() {
    for (int n = 1;; ++n) {
        engine::Log::Info("加载服务器配置:" + std::to_string(n));
        auto attempt = RequestConfig();
        engine::WaitUntil answered([attempt] { return attempt->answered; });
        co_await answered;
        if (attempt->success) {
            engine::Log::Info("加载服务器配置：成功");
            // Anything but an object, such as the null that LoadConfig passes for a missing
            // "config", is stored as an empty object. The attempt still counts as a success and is
            // not repeated.
            mNetConfig = attempt->config.is_object() ? attempt->config : nlohmann::json::object();
            break;
        }
        engine::Log::Warning("加载服务器配置：失败");
        // The first two failures wait a second and try again; the third (n = 3) ends the loop and
        // leaves mNetConfig as it was.
        if (n > 2) break;
        co_await engine::WaitSeconds(1.0f);
    }
    UpdateLotteryActiveOpenStatus();
}

std::optional<std::string> NetConfigManager::ConfigText(const std::string& key) const {
    auto it = mNetConfig.find(key);
    if (it == mNetConfig.end()) return std::nullopt;
    // Strings are returned without quotes, which dump would add; a number such as 5 becomes "5".
    if (it->is_string()) return it->get<std::string>();
    if (it->is_boolean()) return std::string(it->get<bool>() ? "True" : "False");
    return it->dump();
}

std::string NetConfigManager::GetQQKey() const {
    return ConfigText("androidQQKey").value_or(GameSettings::Instance().QQKey_Android);
}

std::string NetConfigManager::GetQQNum() const {
    return ConfigText("androidQQNum").value_or(GameSettings::Instance().QQNum);
}

void NetConfigManager::UpdateLotteryActiveOpenStatus() {
    const GameSettings& settings = GameSettings::Instance();
    if (!settings.LotteryEnable) return;
    if (ConfigText("lotteryEnable").value_or("") != "true") {
        mIsLotteryActiveOpen = false;
        engine::Log::Info("抽奖活动未开启");
        return;
    }
    engine::Log::Info("抽奖活动开启");
    const std::string startText = ConfigText("lotteryStartTime").value_or(settings.LotteryStartTime);
    const std::string endText = ConfigText("lotteryEndTime").value_or(settings.LotteryEndTime);
    engine::Log::Info("抽奖活动时间：" + startText + "——" + endText);
    const auto start = DayStartUtc8(startText);
    const auto end = DayStartUtc8(endText);
    // If either date cannot be read, the open flag and both times keep their earlier values.
    if (!start || !end) return;
    mStartTime = *start;
    // Adds 86399 seconds, so the end day counts up to 23:59:59. The comparison below is strict and
    // leaves out both boundary instants.
    mEndTime = *end + 86399000;
    const int64_t now = Now();
    mIsLotteryActiveOpen = mStartTime < now && now < mEndTime;
}

std::string NetConfigManager::GetLotteryActiveTime() const {
    return ChineseDate(mStartTime) + "-" + ChineseDate(mEndTime);
}
