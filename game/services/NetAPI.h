#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

// The requests of the developer's HTTP service. Every answer is a JSON object whose member "code"
// is 0 on success; success and fail are optional.
class NetAPI {
  public:
    static constexpr const char* SAVE_KEY_SEND_EMAIL_KEY = "SAVE_KEY_SEND_EMAIL_KEY";
    using Fail = std::function<void()>;

    static void LoadConfig(std::function<void(const nlohmann::json& config)> success, Fail fail);
    static void commitIssue(const std::string& content, std::function<void()> success, Fail fail);
    static void Lottery(int lotteryCount, std::function<void(int rewardType)> success, Fail fail);
    static void CommitAddress(const std::string& name, const std::string& phone, const std::string& qqNum,
                              const std::string& address, std::function<void()> success, Fail fail);
    static void commitBug(const std::string& /*title*/, const std::string& /*content*/,
                          std::function<void()> /*success*/, Fail /*fail*/) {}

    // The integer value of the answer's "code" (a number or a decimal string); none otherwise.
    static std::optional<long long> CodeOf(const nlohmann::json& answer);

  private:
    static void Request(const std::string& path, const nlohmann::ordered_json& body,
                        std::function<void(const nlohmann::json& answer)> success, Fail fail);
};
