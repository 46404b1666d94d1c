/*
 * Turns the game's service calls into JSON posts and reduces the answer to success or fail. A call
 * builds a body and passes it to Request, which puts the configured base URL before the path and
 * hands both to NetManager. The answer comes back through NetManager's callbacks, where CodeOf
 * decides: code 0 runs success, anything else runs fail. Small wrappers around the caller's
 * success pick out the member it needs or drop the payload.
 */
#include "services/NetAPI.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/GameSettings.h"
#include "services/NetManager.h"
#include "services/SDKManager.h"
#include "services/ServiceHost.h"

namespace {

// Without an SDKManager the id is empty, and the request still goes out with it.
std::string DeviceId() {
    SDKManager* sdk = SDKManager::Instance();
    return sdk ? sdk->GetDeviceId() : std::string();
}

std::optional<long long> IntegerOfText(const std::string& text) {
    // For an empty text strtoll would return 0 and stop at the terminator, which Request would
    // take for the success code.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be used up: "12" gives 12, while "12a" stops at the "a" and gives none.
    if (*end != '\0') return std::nullopt;
    return value;
}

// Success with nothing: the answer's payload is not wanted.
std::function<void(const nlohmann::json&)> WithoutPayload(std::function<void()> success) {
    return [success](const nlohmann::json&) {
        if (success) success();
    };
}

}  // namespace

std::optional<long long> NetAPI::CodeOf(const nlohmann::json& answer) {
    if (!answer.is_object()) return std::nullopt;
    auto it = answer.find("code");
    if (it == answer.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<long long>();
    if (it->is_number_float()) {
        const double v = it->get<double>();
        // A code sent as 0.0 counts as 0, while 0.5 has no integer value and gives none.
        if (std::isfinite(v) && v == std::floor(v)) return static_cast<long long>(v);
        return std::nullopt;
    }
    if (it->is_string()) return IntegerOfText(it->get<std::string>());
    return std::nullopt;
}

void NetAPI::Request(const std::string& path, const nlohmann::ordered_json& body,
                     std::function<void(const nlohmann::json&)> success, Fail fail) {
    NetManager* net = NetManager::Instance();
    // Here fail runs at once, before Request returns, and not later from a routine.
    if (!net) {
        engine::Log::Warning("NetManager missing");
        if (fail) fail();
        return;
    }
    net->Post(
        GameSettings::Instance().HttpUrl + path, body,
        [success, fail](const nlohmann::json& answer) {
            const auto code = CodeOf(answer);
            // A missing or unreadable code is a failure as well: {} and {"code":"x"} both run
            // fail.
            if (code && *code == 0) {
                if (success) success(answer);
            } else if (fail) {
                fail();
            }
        },
        [fail](const std::string& error) {
            engine::Log::Warning(error);
            if (fail) fail();
        });
}

void NetAPI::LoadConfig(std::function<void(const nlohmann::json&)> success, Fail fail) {
    Request(
        "services/loadConfig", nlohmann::ordered_json::object(),
        [success](const nlohmann::json& answer) {
            if (!success) return;
            auto it = answer.find("config");
            // An answer without "config" is still a success; the caller then gets null and has to
            // check the type.
            success(it == answer.end() ? nlohmann::json() : *it);
        },
        fail);
}

void NetAPI::commitIssue(const std::string& content, std::function<void()> success, Fail fail) {
    const ServiceHost& host = ServiceHost::Instance();
    if (!GameSettings::Instance().NetEnable) {
        engine::Log::Warning("提交失败：服务器未启用");
        return;
    }
    nlohmann::ordered_json body;
    body["did"] = DeviceId();
    body["content"] = content;
    body["version"] = MANTIS_VERSION;
    body["platform"] = "Android";
    body["deviceKind"] = engine::Platform::Current().DeviceModel();
    // The hook may be unset, and calling an empty std::function throws, so it is tested first.
    if (host.gameClockStarted && host.gameClockStarted()) {
        body["level"] = 1;
        body["chapterId"] = 1;
    }
    Request("player/commitIssue", body, WithoutPayload(success), fail);
}

void NetAPI::Lottery(int lotteryCount, std::function<void(int)> success, Fail fail) {
    nlohmann::ordered_json body;
    body["did"] = DeviceId();
    body["lotteryCount"] = lotteryCount;
    Request(
        "services/lottery", body,
        [success](const nlohmann::json& answer) {
            if (!success) return;
            auto it = answer.find("rewardType");
            // A missing or non-numeric rewardType is reported as 0, so callers cannot tell it from
            // a real 0.
            success(it != answer.end() && it->is_number() ? it->get<int>() : 0);
        },
        fail);
}

void NetAPI::CommitAddress(const std::string& name, const std::string& phone, const std::string& qqNum,
                           const std::string& address, std::function<void()> success, Fail fail) {
    nlohmann::ordered_json body;
    body["did"] = DeviceId();
    body["name"] = name;
    body["phone"] = phone;
    body["qq"] = qqNum;
    body["address"] = address;
    Request("services/commitAddress", body, WithoutPayload(success), fail);
}
