/*
 * Runs HTTP requests as routines and turns the response into a success or fail callback. Post and
 * Get fill in a request and start Request, which awaits the transfer and passes the response to
 * Answer. Answer checks the transfer, an empty body, the JSON syntax and, for Post, the object
 * shape, in that order.
 */
#include "services/NetManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

void Failed(const std::string& error, const std::string& body, const NetManager::Fail& fail) {
    engine::Log::Error(error + "\n" + body);
    if (fail) fail(error);
}

}  // namespace

void NetManager::Awake() {
    SceneSingleton::Awake();
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
}

void NetManager::OnDestroy() {
    SceneSingleton::OnDestroy();
}

void NetManager::Post(const std::string& url, const nlohmann::ordered_json& body, Success success,
                      Fail fail) {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = body.dump();
    request.headers = {"Content-Type: application/json;charset=utf-8"};
    request.timeoutSeconds = Timeout;
    engine::Log::Info("请求地址:" + url);
    engine::Log::Info("请求的数据：" + request.body);
    // The request and both callbacks are moved into the routine's own parameters, so they stay
    // valid after Post has returned.
    StartRoutine(Request(std::move(request), true, std::move(success), std::move(fail)));
}

void NetManager::Get(const std::string& url, Success success, Fail fail) {
    engine::HttpRequest request;
    request.method = "GET";
    request.url = url;
    request.headers = {"Content-Type: application/json"};
    request.timeoutSeconds = Timeout;
    StartRoutine(Request(std::move(request), false, std::move(success), std::move(fail)));
}

engine::Routine NetManager::Request(engine::HttpRequest request, bool objectOnly, Success success,
                                    Fail fail) {
    engine::Task<engine::HttpResponse> transfer = engine::HttpClient::Send(std::move(request));
    engine::HttpResponse response = co_await transfer;
    Answer(response, objectOnly, success, fail);
}

void NetManager::Answer(const engine::HttpResponse& response, bool objectOnly, const Success& success,
                        const Fail& fail) {
    if (!response.ok) {
        Failed(response.error, response.body, fail);
        return;
    }
    engine::Log::Info("返回数据：" + response.body);
    // Must come before parsing, because an empty text is not valid JSON and would end in fail.
    // Success gets null here even for Post; NetAPI finds no code in it and reports a failure.
    if (response.body.empty()) {
        engine::Log::Warning("数据为空");
        if (success) success(nlohmann::json());
        return;
    }
    nlohmann::json answer;
    // The try block covers parsing alone, so an exception thrown by the success callback is not
    // mistaken for a malformed answer.
    try {
        answer = nlohmann::json::parse(response.body);
    } catch (const nlohmann::json::exception& e) {
        Failed(e.what(), response.body, fail);
        return;
    }
    if (objectOnly && !answer.is_object()) {
        Failed("answer is not a JSON object", response.body, fail);
        return;
    }
    if (success) success(answer);
}
