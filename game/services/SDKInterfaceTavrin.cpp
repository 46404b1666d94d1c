/*
 * Connects the adapter interface to the publisher SDK, above all its start-up. Init runs InitSDK
 * to its end before it creates the ad adapter, so the SDK has started by then. InitSDK registers
 * the A/B listener if the test is enabled, repeats StartAttempt until one succeeds, installs the
 * hooks and then waits a limited time for the A/B answer. The routine and the SDK's callbacks
 * communicate through a shared StartState and one answered flag per attempt.
 */
#include "services/SDKInterfaceTavrin.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PublisherSdk.h"
#include "framework/ABTestManager.h"
#include "framework/GameSettings.h"
#include "services/AdInterfaceTavrin.h"
#include "services/AdManager.h"
#include "services/ServiceHost.h"

namespace {

engine::PublisherSdk& Sdk() {
    return engine::PublisherSdk::Current();
}

}  // namespace

engine::Routine SDKInterfaceTavrin::Init(engine::Component* runner) {
    auto state = std::make_shared<StartState>();
    engine::RoutineHandle startUp = runner->StartRoutine(InitSDK(state));
    co_await startUp;
    if (GameSettings::Instance().AdShowType != Vorn::Settings::AD_SHOW_TYPE::Real) co_return;
    auto ads = std::make_shared<AdInterfaceTavrin>();
    ads->Init();
    // Keeps a share of the ad adapter here, so its lifetime does not depend on AdManager being
    // present.
    mAdInterface = ads;
    if (AdManager* manager = AdManager::Instance()) manager->Init(ads);
}

engine::Routine SDKInterfaceTavrin::InitSDK(std::shared_ptr<StartState> state) {
    // True means there is nothing to wait for, so without the A/B test the wait at the end is
    // skipped. With it, the flag is cleared before the listener is registered; the other way
    // round, an immediate answer would be wiped out.
    state->abReceived = true;
    if (GameSettings::Instance().ABTestEnable) {
        state->abReceived = false;
        ListenForAb(state);
    }
    state->started = false;
    state->failures = 0;
    for (;;) {
        // Each attempt needs a new flag: the old one is already true and would end the next wait
        // at once.
        auto answered = std::make_shared<bool>(false);
        StartAttempt(state, answered);
        engine::WaitUntil answer([answered] { return *answered; });
        co_await answer;
        if (state->started) break;
        ++state->failures;
        // Failures 1 to 3 are retried after half a second. The count is not reset, so from the
        // fourth on each retry waits for the player to confirm the dialog.
        if (state->failures <= 3) {
            co_await engine::WaitSeconds(0.5f);
            engine::Log::Info("初始化失败，自动重试：" + std::to_string(state->failures));
        } else {
            auto pressed = ServiceHost::Instance().AskOk("初始化失败，请确保应用已开启网络权限，点击重试");
            engine::WaitUntil ok([pressed] { return *pressed; });
            co_await ok;
        }
        engine::Log::Warning("TavrinSDK初始化失败，重试");
    }
    InstallAntiAddiction();
    // The SDK may never answer; the start must not hang on it.
    if (!state->abReceived) {
        // The limit is a point in time, counted from the successful start: a start that ends at
        // 12.0 stops waiting at 17.0 at the latest.
        const double until = engine::Time::unscaledTime + kAbAnswerWaitSeconds;
        engine::WaitUntil abAnswer(
            [state, until] { return state->abReceived || engine::Time::unscaledTime >= until; });
        co_await abAnswer;
        // Giving up does not remove the listener, which holds its own share of the state; a later
        // answer would still set the group through OnAbConfig.
        if (!state->abReceived) engine::Log::Warning("A/B answer not received, group unchanged");
    }
}

// The SDK calls are made outside the routine's body: GCC 12 mishandles temporaries with
// destructors (the callbacks) inside coroutines.
void SDKInterfaceTavrin::ListenForAb(std::shared_ptr<StartState> state) {
    Sdk().SetAbListener(
        [state](bool changed, const std::string& config) { OnAbConfig(*state, changed, config); });
}

void SDKInterfaceTavrin::StartAttempt(std::shared_ptr<StartState> state, std::shared_ptr<bool> answered) {
    // The success callback captures this, so the adapter must outlive the attempt. It stores the
    // device id and started before answered, which is what lets the waiting routine go on.
    Sdk().StartCore(
        [this, state, answered](const engine::PublisherSdk::StartAnswer& answer) {
            engine::Log::Info("tavrin 初始化成功");
            mDeviceId = answer.deviceId;
            engine::Log::Info("did:" + answer.deviceId);
            engine::Log::Info("ssid:" + answer.ssid);
            state->started = true;
            *answered = true;
        },
        [answered](int /*code*/, const std::string& message) {
            engine::Log::Info("tavrin 初始化失败：" + message);
            *answered = true;
        });
}

int SDKInterfaceTavrin::GroupOfAbValue(const std::string& value) {
    if (value == "test_3") return 2;
    if (value == "test_2") return 1;
    return 0;
}

void SDKInterfaceTavrin::OnAbConfig(StartState& state, bool changed, const std::string& config) {
    state.abReceived = true;
    engine::Log::Info("abConfig --- " + config);
    engine::Log::Info(std::string(changed ? "True" : "False") + " " + config);
    // The group is taken from this lookup; the config text passed in is only logged. The fallback
    // "default" leads to group 0.
    const std::string value = Sdk().GetAbValue("shuzhi", "default");
    engine::Log::Info("test config:" + value);
    // The cast ties the numbers 0 to 2 from GroupOfAbValue to the values of ABTestGroup, so the
    // two must be changed together.
    ABTestManager::Instance().SetTestGroup(static_cast<ABTestGroup>(GroupOfAbValue(value)));
}

void SDKInterfaceTavrin::InstallAntiAddiction() {
    Sdk().SetAntiAddictionHook([] {
        engine::Platform::Current().RequestQuit();
        engine::Log::Info("防沉迷弹窗已自动弹出，游戏可关闭应用");
    });
    Sdk().SetRealNameHook([](bool, const std::string&) { engine::Log::Info("实名成功"); });
}

std::string SDKInterfaceTavrin::GetDeviceId() {
    // Until a start has delivered an id, the locally generated one is used, so the result can
    // change once the SDK is running.
    return mDeviceId.empty() ? SDKInterface::GetDeviceId() : mDeviceId;
}

bool SDKInterfaceTavrin::OpenPersonalPrivacySettingWindow() {
    Sdk().OpenPrivacySettings();
    return true;
}

bool SDKInterfaceTavrin::OpenUserProtocol() {
    engine::Log::Info("打开用户协议");
    Sdk().OpenUserAgreement();
    return true;
}

void SDKInterfaceTavrin::ReportEvent(const std::string& eventName, const AnalyticsParams& data) {
    const std::string json = data.ToJson();
    Sdk().ReportEvent(eventName, json);
    engine::Log::Info(eventName + ":" + json);
}

std::string SDKInterfaceTavrin::FetchAgeLimitTips() {
    return Sdk().GetAgeTip();
}

void SDKInterfaceTavrin::VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) {
    // Without a callback there is no one to receive the result, so the SDK is not asked.
    if (!callback) return;
    // Just the exact text "PASS" gives true; any other result counts as rejected.
    Sdk().CheckSensitiveWords(words, [callback](const std::string& result) { callback(result == "PASS"); });
}

std::string SDKInterfaceTavrin::FilterSensitiveWords(const std::string& words) {
    return words;
}

bool SDKInterfaceTavrin::InAppRating() {
    engine::Log::Info("当前平台不支持应用内评分");
    return false;
}
