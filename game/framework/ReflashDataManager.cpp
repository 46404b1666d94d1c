/*
 * Keeps a string dictionary that is emptied when the day changes. Init loads it and then checks
 * the day, and the scheduler repeats that check. Each setter ends in SetString, which changes the
 * dictionary and stores the whole of it again; the getters read memory only and parse the text on
 * demand.
 */
#include "framework/ReflashDataManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "framework/CommonEventType.h"
#include "framework/MessageManager.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/TrustedClock.h"
#include "framework/Utils.h"

namespace {

std::optional<int64_t> ParseDecimal(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12x" stops early and gives none, just as an overflow
    // does.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void ReflashDataManager::Init() {
    StartScheduler([this] { CkeckReflash(); }, kCheckIntervalSeconds, -1);
    // Loaded before the check below, so that a new day clears what was stored the day before.
    auto stored = PlayerPrefsEx::GetObject<Store>(REFLASH_DATA_KEY);
    datas = stored.value ? std::move(*stored.value) : Store();
    CkeckReflash();
}

void ReflashDataManager::CkeckReflash() {
    // Without a trusted time nothing is compared or stamped, so the old stamp stays and the day
    // change is found by a later check.
    if (!TrustedClock::IsWorldTimeSafe()) return;
    const int64_t now = TrustedClock::TimestampNow();
    const auto last = ParseDecimal(PlayerPrefsEx::GetString(LASH_LOGIN_TIME_KYE));
    // With no readable stamp, as on a first run, nothing is reset and the stamp is just written.
    // It is renewed at every check, so the interval runs from the last check, not from the last
    // reset.
    if (last && Utils::GetDaysInterval(now, *last, 8) >= 1) ResetData();
    PlayerPrefsEx::SetString(LASH_LOGIN_TIME_KYE, std::to_string(now));
}

void ReflashDataManager::ResetData() {
    datas.Clear();
    PlayerPrefsEx::DeleteKey(REFLASH_DATA_KEY);
    // Sent after the clearing, so a listener that reads the store finds it empty.
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_REFLASH_DATA);
    engine::Log::Info("清除昨日数据");
}

std::optional<std::string> ReflashDataManager::GetString(const std::string& key) const {
    const std::string* value = datas.Find(key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

void ReflashDataManager::SetString(const std::string& key, const std::string& value) {
    datas.Set(key, value);
    SaveData();
}

int32_t ReflashDataManager::GetInt(const std::string& key) const {
    const std::string* value = datas.Find(key);
    if (!value) return 0;
    int32_t number = 0;
    const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), number);
    return ec == std::errc() && end == value->data() + value->size() ? number : 0;
}

void ReflashDataManager::SetInt(const std::string& key, int32_t value) {
    SetString(key, std::to_string(value));
}

bool ReflashDataManager::GetBool(const std::string& key) const {
    const std::string* value = datas.Find(key);
    // Only the exact text "1" is true, so a value set by SetInt(key, 1) also reads as true.
    return value && *value == "1";
}

void ReflashDataManager::SetBool(const std::string& key, bool value) {
    SetString(key, value ? "1" : "0");
}

void ReflashDataManager::SaveData() {
    // Replaces the stored record but does not flush it to disk.
    PlayerPrefsEx::SetObject(REFLASH_DATA_KEY, datas);
}
