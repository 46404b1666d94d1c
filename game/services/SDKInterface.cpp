/*
 * Supplies the behaviour that adapters inherit unless they override it: game events are only
 * logged, and the device id is generated locally and kept in the preferences.
 */
#include "services/SDKInterface.h"

#include "engine/core/Log.h"
#include "framework/Constant.h"
#include "framework/Utils.h"
#include "services/ServiceHost.h"

void SDKInterface::OnGameLoadingShow() {
    engine::Log::Info("GameEvent: OnGameLoadingShow");
}

void SDKInterface::OnGameAppShow() {
    engine::Log::Info("GameEvent: OnGameAppShow");
}

void SDKInterface::OnGameLevelStart(const std::string& levelId) {
    engine::Log::Info("GameEvent: OnGameLevelStart=" + levelId);
}

void SDKInterface::OnGameLevelFinished(const std::string& levelId, int score) {
    engine::Log::Info("GameEvent: OnGameLevelFinished=" + levelId + "," + std::to_string(score));
}

void SDKInterface::OnGameLevelFail(const std::string& levelId, int score) {
    engine::Log::Info("GameEvent: OnGameLevelFail=" + levelId + "," + std::to_string(score));
}

std::string SDKInterface::GetDeviceId() {
    const std::string kKey = Constant::KEY_FAKE_DEVICE_ID;
    ServiceHost& host = ServiceHost::Instance();
    std::string id = host.GetPref(kKey);
    // An empty stored text counts as having no id yet, so a new one is made.
    if (!id.empty()) return id;
    id = Utils::RandomString(16);
    // Stored before it is returned, so the next call finds it and gives the same id. If the
    // preference is lost, the installation gets a different one.
    host.SetPref(kKey, id);
    engine::Log::Info("随机生成设备ID字符串");
    return id;
}

std::string SDKInterface::FetchAgeLimitTips() {
    engine::Log::Info("当前平台不支持：适龄提示");
    return "";
}

void SDKInterface::Purchase(const std::string& /*productId*/, std::function<void()> /*success*/,
                            std::function<void()> /*fail*/) {
    engine::Log::Info("接口未实现：内购");
}
