/*
 * Answers the publisher SDK's calls locally: start-up succeeds at once, A/B values come from the
 * options, events are appended to a file and a rewarded ad is a countdown. Start-up and the A/B
 * listener may come in either order, and the listener is answered when both are there. A video is
 * driven by a World phase hook, so its loading and ending are reported from later ticks and not
 * from inside Load or Show. The device id and the events file live in the folder from the options,
 * or in the game's data folder when that is empty.
 */
#include "engine/platform/StandInSdk.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// The first line of the file is the id; a missing file or an empty first line leads to a new one.
// Errors in making the folder or writing the file are ignored, and the new id is returned all the
// same.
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
        // The hook captures this, so the destructor has to remove it before the object goes away.
        mHook = World::Instance().AddPhaseHook(World::Phase::Animation, [this] { Tick(); });
    }
    ~StandInVideo() override { World::Instance().RemovePhaseHook(mHook); }

    void Load(const LoadRequest& request) override {
        mRequest = request;
        // Only a mark is set here; the next Tick calls onLoaded and onCached, so the owner can
        // still set its callbacks after calling Load.
        mLoadPending = true;
    }
    bool IsReady() const override { return mReady; }
    void Show() override {
        // A second ad may be loaded while one plays, so being ready is not enough: the running
        // countdown must also have ended.
        if (!mReady || mRemaining > 0) {
            if (callbacks.onShowFailed) callbacks.onShowFailed(1001, "no ad loaded");
            return;
        }
        // One load serves one show. The skip flag is cleared as well, so a request left from
        // earlier does not end this ad at its start.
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
        // The display changes only when the rounded-up second does. From 2.1 s left, a frame of
        // 0.2 s goes from 3 to 2 and shows 2; the next such frame leaves 1.7 s, still 2, and shows
        // nothing.
        const int before = int(std::ceil(mRemaining));
        mRemaining -= Time::unscaledDeltaTime;
        // A long frame can take the time well below zero; the last number shown is then still 0.
        const int after = std::max(0, int(std::ceil(mRemaining)));
        if (after != before) Display(after);
        if (mRemaining > 0) return;
        // Set to zero before the callbacks, so a Show called from one of them is not refused as
        // still playing. The reward is reported before the close, so an owner that acts on
        // onClosed already knows the result.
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
    // The success callback runs before StartCore returns and before the A/B listener is answered.
    // The failure callback is not used, as this start cannot fail.
    if (success) success({GetDeviceId(), "standin"});
    AnswerAbListener();
}

void StandInSdk::SetAbListener(AbListener listener) {
    mAbListener = std::move(listener);
    // After start-up the listener is answered at once; before it, the listener waits for
    // StartCore.
    if (mStarted) AnswerAbListener();
}

void StandInSdk::AnswerAbListener() {
    if (!mAbListener) return;
    // Moved out before the call, so each listener is answered once and can set a new one from
    // inside its own call. The member is then set to null because a moved-from std::function has
    // no specified content.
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
    AppendAnalytics("{\"event\":" + nlohmann::json(name).dump() + ",\"params\":" + params + "}\n");
}

StandInSdk::~StandInSdk() {
    CloseAnalytics();
}

// The file stays open between events (a session reports thousands of them); it is opened again
// when the data folder changes or the file there was removed or replaced.
void StandInSdk::AppendAnalytics(const std::string& line) {
    // Where the file is now, without making the folder: that is done when the file is opened.
    const std::string path =
        (mOptions.dataFolder.empty() ? DataFolder::Location() : mOptions.dataFolder) + "/analytics.jsonl";
    struct stat now {};
    // Device and inode together identify a file. Comparing the path alone would miss a replaced
    // file, and the events would go on into the old one, which no longer has that name.
    const bool stillOpen = mAnalyticsFd >= 0 && path == mAnalyticsPath && ::stat(path.c_str(), &now) == 0 &&
                           static_cast<uint64_t>(now.st_dev) == mAnalyticsDevice &&
                           static_cast<uint64_t>(now.st_ino) == mAnalyticsInode;
    if (!stillOpen) OpenAnalytics(path);
    if (mAnalyticsFd < 0) return;
    // write may take only part of the line, so the loop goes on from where it stopped. An
    // interrupted call is repeated; any other error drops the rest of the line.
    for (size_t written = 0; written < line.size();) {
        const ssize_t n = ::write(mAnalyticsFd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        written += static_cast<size_t>(n);
    }
}

void StandInSdk::OpenAnalytics(const std::string& path) {
    CloseAnalytics();
    std::error_code ec;
    std::filesystem::create_directories(FolderOr(mOptions.dataFolder), ec);
    // Append mode keeps the events of earlier sessions and puts each write at the file's end.
    // O_CLOEXEC closes the descriptor in programs started with exec.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    struct stat opened {};
    if (fd < 0) return;
    // Without the device and inode the next event could not tell whether the file is still the
    // same, so the descriptor is given up.
    if (::fstat(fd, &opened) != 0) {
        ::close(fd);
        return;
    }
    // The members are set only once everything has worked. After a failure the descriptor stays at
    // -1, this event is dropped and the next one tries to open the file again.
    mAnalyticsFd = fd;
    mAnalyticsPath = path;
    mAnalyticsDevice = static_cast<uint64_t>(opened.st_dev);
    mAnalyticsInode = static_cast<uint64_t>(opened.st_ino);
}

void StandInSdk::CloseAnalytics() {
    if (mAnalyticsFd >= 0) ::close(mAnalyticsFd);
    // The -1 lets this be called again without closing the same number twice, as happens when the
    // destructor follows a failed reopening.
    mAnalyticsFd = -1;
    mAnalyticsPath.clear();
}

std::string StandInSdk::GetDeviceId() {
    // Read once and then kept, so the id stays the same for this object even if the file changes
    // later.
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
    // The answer comes before this call returns, so a caller must be ready for its callback at
    // that point.
    if (result) result("PASS");
}

std::unique_ptr<RewardVideo> StandInSdk::CreateRewardVideo() {
    // The videos made here share one skip flag with this object, so a request reaches whichever of
    // them is playing.
    return std::make_unique<StandInVideo>(mOptions.adSeconds, mOptions.showCountdown, mSkipRequest);
}

}  // namespace engine
