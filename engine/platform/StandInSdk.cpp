#include "engine/platform/StandInSdk.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

std::string MakeDeviceId() {
    static const char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id = "standin-";
    for (int i = 0; i < 16; ++i) id += kHex[entropy() % 16];
    return id;
}

std::string FolderOr(const std::string& folder) {
    return folder.empty() ? DataFolder::Path() : folder;
}

std::string LoadOrCreateDeviceId(const std::string& folder) {
    const std::string path = folder + "/sdk_device_id";
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id) && !id.empty()) return id;
    id = MakeDeviceId();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream(path) << id << '\n';
    return id;
}

// A simulated rewarded video: loads in the next frame, plays as a countdown of whole seconds.
class StandInVideo final : public RewardVideo {
  public:
    StandInVideo(int seconds, std::function<void(int)> showCountdown, std::shared_ptr<bool> skipRequest)
        : mSeconds(seconds), mShowCountdown(std::move(showCountdown)), mSkipRequest(std::move(skipRequest)) {
        mHook = World::Instance().AddPhaseHook(World::Phase::Animation, [this] { Tick(); });
    }
    ~StandInVideo() override { World::Instance().RemovePhaseHook(mHook); }

    void Load(const LoadRequest& request) override {
        mRequest = request;
        mLoadPending = true;
    }
    bool IsReady() const override { return mReady; }
    void Show() override {
        if (!mReady || mRemaining > 0) {
            if (callbacks.onShowFailed) callbacks.onShowFailed(1001, "no ad loaded");
            return;
        }
        mReady = false;
        *mSkipRequest = false;
        if (callbacks.onShown) callbacks.onShown();
        mRemaining = float(mSeconds);
        Display(mSeconds);
    }

  private:
    void Tick() {
        if (mLoadPending) {
            mLoadPending = false;
            mReady = true;
            if (callbacks.onLoaded) callbacks.onLoaded();
            if (callbacks.onCached) callbacks.onCached();
        }
        if (mRemaining <= 0) return;
        if (*mSkipRequest) return Skip();
        const int before = int(std::ceil(mRemaining));
        mRemaining -= Time::unscaledDeltaTime;
        const int after = std::max(0, int(std::ceil(mRemaining)));
        if (after != before) Display(after);
        if (mRemaining > 0) return;
        mRemaining = 0;
        if (callbacks.onVideoComplete) callbacks.onVideoComplete();
        if (callbacks.onRewardVerify)
            callbacks.onRewardVerify(true, mRequest.rewardAmount, mRequest.rewardName);
        if (callbacks.onClosed) callbacks.onClosed();
    }
    // Closed early: no completion and no reward.
    void Skip() {
        *mSkipRequest = false;
        mRemaining = 0;
        Display(0);
        if (callbacks.onClosed) callbacks.onClosed();
    }
    void Display(int secondsLeft) {
        if (mShowCountdown) {
            mShowCountdown(secondsLeft);
            return;
        }
        Log::Info("[StandInSdk] rewarded ad: " + std::to_string(secondsLeft) + " s");
    }

    int mSeconds;
    std::function<void(int)> mShowCountdown;
    std::shared_ptr<bool> mSkipRequest;
    int mHook = 0;
    LoadRequest mRequest;
    bool mLoadPending = false;
    bool mReady = false;
    float mRemaining = 0;
};

}  // namespace

StandInSdk::StandInSdk(Options options) : mOptions(std::move(options)) {}

void StandInSdk::StartCore(StartSuccess success, StartFailure /*failure*/) {
    mStarted = true;
    if (success) success({GetDeviceId(), "standin"});
    AnswerAbListener();
}

void StandInSdk::SetAbListener(AbListener listener) {
    mAbListener = std::move(listener);
    if (mStarted) AnswerAbListener();
}

void StandInSdk::AnswerAbListener() {
    if (!mAbListener) return;
    auto listener = std::move(mAbListener);
    mAbListener = nullptr;
    listener(true, AbConfigText());
}

std::string StandInSdk::AbConfigText() const {
    nlohmann::json config = nlohmann::json::object();
    for (auto& [key, value] : mOptions.abValues) config[key] = value;
    return config.dump();
}

std::string StandInSdk::GetAbValue(const std::string& key, const std::string& defaultValue) {
    auto it = mOptions.abValues.find(key);
    return it == mOptions.abValues.end() ? defaultValue : it->second;
}

void StandInSdk::ReportEvent(const std::string& name, const std::string& json) {
    // Parameters that are not JSON are kept as a string, so every line stays one JSON object.
    const std::string params = nlohmann::json::accept(json) ? json : nlohmann::json(json).dump();
    const std::string folder = FolderOr(mOptions.dataFolder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder + "/analytics.jsonl", std::ios::app);
    out << "{\"event\":" << nlohmann::json(name).dump() << ",\"params\":" << params << "}\n";
}

std::string StandInSdk::GetDeviceId() {
    if (mDeviceId.empty()) mDeviceId = LoadOrCreateDeviceId(FolderOr(mOptions.dataFolder));
    return mDeviceId;
}

void StandInSdk::SetAntiAddictionHook(std::function<void()> hook) {
    mAntiAddictionHook = std::move(hook);
}

void StandInSdk::SetRealNameHook(std::function<void(bool, const std::string&)> hook) {
    mRealNameHook = std::move(hook);
}

void StandInSdk::OpenPrivacySettings() {
    Log::Info("[StandInSdk] privacy settings window");
}

void StandInSdk::OpenUserAgreement() {
    Log::Info("[StandInSdk] user agreement window");
}

std::string StandInSdk::GetAgeTip() {
    return {};
}

void StandInSdk::CheckSensitiveWords(const std::string& /*text*/,
                                     std::function<void(const std::string&)> result) {
    if (result) result("PASS");
}

std::unique_ptr<RewardVideo> StandInSdk::CreateRewardVideo() {
    return std::make_unique<StandInVideo>(mOptions.adSeconds, mOptions.showCountdown, mSkipRequest);
}

}  // namespace engine
