#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/IMessageHandler.h"
#include "framework/SceneSingleton.h"
#include "framework/TrustedClock.h"

// The game's trusted clock: asks NTP servers in parallel for the time, keeps the difference to the
// device clock and says whether the corrected time may be trusted. Regaining focus distrusts it
// until the next answer. While it exists it is the framework's trusted clock.
class WorldTimeManager final : public SceneSingleton<WorldTimeManager>,
                               public IMessageHandler,
                               public TrustedClock::Source {
  public:
    static constexpr float kQueryTimeoutSeconds = 10.0f;
    // An answer replaces the offset only when it moves it by at least this much.
    static constexpr int64_t kOffsetChangeMs = 30001;
    // A server whose answer is refused (a kiss-of-death, a time before the build, a bad stratum...) is
    // not asked for this long, doubling with each further refusal up to the ceiling, until it answers
    // properly again. Servers that do not answer at all are asked again at the next tick.
    static constexpr double kRefusedBackOffSeconds = 60.0;
    static constexpr double kMaxBackOffSeconds = 1800.0;

    static std::vector<std::string> NTP_SERVER_URL_LIST();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int64_t TimestampNow() override;
    bool IsWorldTimeSafe() override;
    void AddGMOffLineTime(int offLine);
    int GetGMOffLineTime() const { return _addGMOffLineTime; }
    // One query; the callback gets the corrected time, or 0 when it failed.
    engine::RoutineHandle GetWorldTime(std::function<void(int64_t)> callback = nullptr);
    // Queries until the time is trusted, asking the player to retry after each failure.
    engine::Routine UpdateWorldTime();
    void Init() {}
    // "COMMON_EVENT_TYPE_GAME_SHOW": focus regained, the time is not trusted until the next answer.
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    int64_t OffsetTime();
    int PendingCount();

  private:
    struct BackOff {
        double seconds = 0;  // length of the last back-off
        double until = 0;    // monotonic seconds
    };
    // The only state shared with the workers, always read and written under its lock.
    struct Shared {
        std::mutex mutex;
        int64_t offsetTime = 0;
        bool worldTimeValid = false;
        bool isGetNetworkSuccess = false;
        int getingNetTimeCount = 0;
        uint64_t query = 0;  // serial of the running query; workers of another change nothing
        std::map<std::string, BackOff> backOff;  // servers whose last answer was refused
    };

    engine::Routine Tick();
    // The configured servers that are not backing off.
    std::vector<std::string> ServersToAsk();
    // Starts or lengthens the server's back-off, with one log line for it.
    static void NoteRefused(Shared& shared, const std::string& server, const std::string& why);
    engine::Routine QueryRoutine(std::function<void(int64_t)> callback);
    engine::Routine QueryTimeout(uint64_t query);
    void StartWorkers(uint64_t query, const std::vector<std::string>& servers);
    static void GetRemoteTime(std::shared_ptr<Shared> shared, uint64_t query, std::string server,
                              bool ntpEnabled, int receiveTimeoutMs);

    std::shared_ptr<Shared> mShared = std::make_shared<Shared>();
    engine::RoutineHandle mTimeoutAction;
    // A query routine has not yet taken its result: after a time-out the count is already 0,
    // and a second query must not start before the first has ended.
    bool mQueryRunning = false;
    bool mIsNTPEnable = false;
    int _addGMOffLineTime = 0;
};
