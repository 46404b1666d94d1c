#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/net/HttpClient.h"
#include "framework/SceneSingleton.h"

// The HTTP client of the developer's service: posts a JSON object and hands back the answer.
// Each request runs as a routine of the manager; the callbacks run later on the main thread.
class NetManager final : public SceneSingleton<NetManager> {
  public:
    static constexpr long Timeout = 10;
    // The answer, or null when the body was empty.
    using Success = std::function<void(const nlohmann::json& answer)>;
    using Fail = std::function<void(const std::string& error)>;

    void Awake() override;
    void OnDestroy() override;

    void Post(const std::string& url, const nlohmann::ordered_json& body, Success success, Fail fail);
    // A GET whose answer may be any JSON value.
    void Get(const std::string& url, Success success, Fail fail);

  private:
    engine::Routine Request(engine::HttpRequest request, bool objectOnly, Success success, Fail fail);
    static void Answer(const engine::HttpResponse& response, bool objectOnly, const Success& success,
                       const Fail& fail);
};
