/*
 * Answers the adapter calls without an SDK: the window and rating calls return false, and the word
 * checks let text through unchanged.
 */
#include "services/SDKInterfaceDefault.h"

#include "engine/core/Log.h"

engine::Routine SDKInterfaceDefault::Init(engine::Component* /*runner*/) {
    // The start-up has nothing to load and ends after a single frame.
    co_await engine::NextFrame();
}

bool SDKInterfaceDefault::OpenPersonalPrivacySettingWindow() {
    engine::Log::Info("当前平台不支持：打开隐私协议");
    return false;
}

bool SDKInterfaceDefault::OpenUserProtocol() {
    engine::Log::Info("当前平台不支持：打开用户协议");
    return false;
}

void SDKInterfaceDefault::ReportEvent(const std::string& eventName, const AnalyticsParams& /*data*/) {
    engine::Log::Info("当前平台不支持：数据上报--" + eventName);
}

void SDKInterfaceDefault::VerifySensitiveWords(const std::string& /*words*/,
                                               std::function<void(bool)> callback) {
    engine::Log::Info("当前平台不支持：敏感词检测");
    // Any text passes, and the callback runs before this call returns, so callers must be ready
    // for an immediate answer.
    if (callback) callback(true);
}

std::string SDKInterfaceDefault::FilterSensitiveWords(const std::string& words) {
    engine::Log::Info("当前平台不支持：过滤敏感词");
    return words;
}

bool SDKInterfaceDefault::InAppRating() {
    engine::Log::Info("当前平台不支持：评分");
    return false;
}
