/*
 * Corrects the device clock by an offset that NTP worker threads find, and tells callers whether
 * that offset is current. Start launches a first query and a one-second tick that asks again while
 * the time is not trusted. Each query takes a serial number, starts one worker per server and
 * waits for a success or for the pending count to reach 0. Workers and routines meet only in the
 * mutex-guarded Shared block, where the serial number keeps late workers from altering the time.
 */
#include "services/WorldTimeManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/NtpClient.h"
#include "engine/net/WorkerGroup.h"
#include "framework/CommonEventType.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/MessageManager.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/Utils.h"
#include "services/ServiceHost.h"
#include "services/ServiceUtils.h"

namespace {

const char* const kGmOfflineKey = Constant::KEY_GM_OFFLINE_TIME;

// Back-off uses monotonic time, so changing the device's date neither shortens nor extends it.
double MonotonicNow() {
    return engine::Clock::Current().MonotonicSeconds();
}

}  // namespace

std::vector<std::string> WorldTimeManager::NTP_SERVER_URL_LIST() {
    return ServiceHost::Instance().settings.NtpServers;
}

void WorldTimeManager::Awake() {
    SceneSingleton::Awake();
    TrustedClock::SetSource(this);
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
}

void WorldTimeManager::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
    // The clock source and the listeners are dropped before the base class tears down, so neither
    // still refers to this object afterwards.
    TrustedClock::ClearSource(this);
    SceneSingleton::OnDestroy();
}

void WorldTimeManager::Start() {
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, this);
    ServiceHost& host = ServiceHost::Instance();
    if (GameSettings::Instance().GM_TOOL_ENBALE) _addGMOffLineTime = host.GetPrefInt(kGmOfflineKey);
    mIsNTPEnable = GameSettings::Instance().NTP_CHECK_ENABLE;
    // With the check off, no query starts here, the offset stays 0 and IsWorldTimeSafe answers
    // true.
    if (!mIsNTPEnable) return;
    GetWorldTime();
    StartRoutine(Tick());
}

void WorldTimeManager::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route != CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW) return;
    {
        std::lock_guard lock(mShared->mutex);
        // Only the trust is withdrawn. The offset stays, so TimestampNow keeps using the last
        // correction until Tick has a new answer.
        mShared->worldTimeValid = false;
    }
    engine::Log::Info("非安全时间");
}

engine::Routine WorldTimeManager::Tick() {
    for (;;) {
        co_await engine::WaitSeconds(1.0f);
        bool idle = !mQueryRunning;
        {
            std::lock_guard lock(mShared->mutex);
            idle = idle && mShared->getingNetTimeCount <= 0 && !mShared->worldTimeValid;
        }
        // Testing for servers here avoids starting a query, and logging a failure, every second
        // while all of them are backing off.
        if (idle && !ServersToAsk().empty()) GetWorldTime();
    }
}

std::vector<std::string> WorldTimeManager::ServersToAsk() {
    std::vector<std::string> servers = NTP_SERVER_URL_LIST();
    const double now = MonotonicNow();
    std::lock_guard lock(mShared->mutex);
    // A server whose wait is over may be asked again, but its entry stays. That way a further
    // refusal doubles the old wait instead of starting over.
    std::erase_if(servers, [&](const std::string& server) {
        const auto it = mShared->backOff.find(server);
        return it != mShared->backOff.end() && it->second.until > now;
    });
    return servers;
}

// The caller must already hold the mutex; locking it again here would deadlock, as std::mutex is
// not recursive.
void WorldTimeManager::NoteRefused(Shared& shared, const std::string& server, const std::string& why) {
    BackOff& backOff = shared.backOff[server];
    // A new entry starts at 0 seconds, so repeated refusals wait 60, 120, 240, 480 and 960 s, then
    // 1800 s because 1920 is over the ceiling.
    backOff.seconds =
        backOff.seconds == 0 ? kRefusedBackOffSeconds : std::min(backOff.seconds * 2, kMaxBackOffSeconds);
    backOff.until = MonotonicNow() + backOff.seconds;
    engine::Log::Warning("NTP answer refused, " + why + "; not asked again for " +
                         std::to_string(int(backOff.seconds)) + " s");
}

int64_t WorldTimeManager::TimestampNow() {
    int64_t offset = 0;
    {
        std::lock_guard lock(mShared->mutex);
        offset = mShared->offsetTime;
    }
    int64_t now = Utils::TimestampNow() + offset;
    // The GM offset is in seconds, so 3600 adds 3600000 ms. Widening before the multiplication
    // keeps large offsets from overflowing int.
    if (GameSettings::Instance().GM_TOOL_ENBALE) now += int64_t(_addGMOffLineTime) * 1000;
    return now;
}

bool WorldTimeManager::IsWorldTimeSafe() {
    if (!mIsNTPEnable) return true;
    std::lock_guard lock(mShared->mutex);
    return mShared->worldTimeValid;
}

void WorldTimeManager::AddGMOffLineTime(int offLine) {
    _addGMOffLineTime += offLine;
    // Stores the running total, not the step, because Start reads it back as the whole offset.
    PlayerPrefsEx::SetInt(kGmOfflineKey, _addGMOffLineTime);
}

int64_t WorldTimeManager::OffsetTime() {
    std::lock_guard lock(mShared->mutex);
    return mShared->offsetTime;
}

int WorldTimeManager::PendingCount() {
    std::lock_guard lock(mShared->mutex);
    return mShared->getingNetTimeCount;
}

engine::RoutineHandle WorldTimeManager::GetWorldTime(std::function<void(int64_t)> callback) {
    return StartRoutine(QueryRoutine(std::move(callback)));
}

engine::Routine WorldTimeManager::QueryRoutine(std::function<void(int64_t)> callback) {
    const std::vector<std::string> servers = ServersToAsk();
    if (servers.empty()) {
        engine::Log::Info("获取时间失败");
        if (callback) callback(0);
        co_return;
    }
    uint64_t query = 0;
    {
        std::lock_guard lock(mShared->mutex);
        if (mShared->getingNetTimeCount <= 0 && !mQueryRunning) {
            mShared->isGetNetworkSuccess = false;
            mShared->getingNetTimeCount = int(servers.size());
            // The increment comes first, so a started query has a serial of at least 1 and 0 is
            // left to mean that none was started.
            query = ++mShared->query;
        }
    }
    if (query == 0) {
        engine::Log::Warning("当前正在更新世界时间，无法重复获取");
        co_return;
    }
    // Nothing suspends between the test above and this line, so no other query routine can slip in
    // between.
    mQueryRunning = true;
    StartWorkers(query, servers);
    StopRoutine(mTimeoutAction);
    mTimeoutAction = StartRoutine(QueryTimeout(query));

    // The wait holds its own reference to the shared block and therefore does not depend on this
    // component.
    auto shared = mShared;
    engine::WaitUntil queryEnded([shared] {
        std::lock_guard lock(shared->mutex);
        // One success ends the wait, and so does a count of 0, reached when each worker has failed
        // or when QueryTimeout clears it.
        return shared->worldTimeValid || shared->getingNetTimeCount <= 0;
    });
    co_await queryEnded;

    StopRoutine(mTimeoutAction);
    mTimeoutAction = {};
    mQueryRunning = false;
    bool success = false;
    int64_t offset = 0;
    {
        std::lock_guard lock(mShared->mutex);
        mShared->getingNetTimeCount = 0;
        ++mShared->query;  // late answers of this query change nothing
        success = mShared->isGetNetworkSuccess;
        offset = mShared->offsetTime;
    }
    if (!success) {
        engine::Log::Info("获取时间失败");
        if (callback) callback(0);
        co_return;
    }
    const int64_t now = TimestampNow();
    engine::Log::Info("获取时间成功：" +
                      ServiceUtils::FormatDateTime(now, GameSettings::Instance().TIMEZONE_OFFSET_HOUR) +
                      " 误差值：" + std::to_string(offset));
    if (callback) callback(now);
}

engine::Routine WorldTimeManager::QueryTimeout(uint64_t query) {
    co_await engine::WaitSeconds(kQueryTimeoutSeconds);
    std::lock_guard lock(mShared->mutex);
    // The serial test stops a timer left from an earlier query from ending a newer one.
    if (mShared->query == query) mShared->getingNetTimeCount = 0;
}

void WorldTimeManager::StartWorkers(uint64_t query, const std::vector<std::string>& servers) {
    // The timeout and the enabled flag are read here and copied into each worker, so the worker
    // threads touch neither the host nor this component.
    const int timeoutMs = ServiceHost::Instance().settings.NtpReceiveTimeoutMs;
    for (const std::string& server : servers) {
        auto shared = mShared;
        const bool enabled = mIsNTPEnable;
        const bool started = engine::WorkerGroup::Shared().Start([shared, query, server, enabled, timeoutMs] {
            GetRemoteTime(shared, query, server, enabled, timeoutMs);
        });
        if (!started) engine::Log::Warning("线程错误");
    }
}

void WorldTimeManager::GetRemoteTime(std::shared_ptr<Shared> shared, uint64_t query, std::string server,
                                     bool ntpEnabled, int receiveTimeoutMs) {
    if (!ntpEnabled) {
        std::lock_guard lock(shared->mutex);
        if (shared->query != query) return;
        shared->offsetTime = 0;
        shared->getingNetTimeCount = 0;
        shared->worldTimeValid = shared->isGetNetworkSuccess = true;
        return;
    }
    // The network call runs without the lock, because holding it would block TimestampNow and the
    // other callers for as long as the server takes.
    const engine::NtpClient::Result answer =
        engine::NtpClient::Query(server, receiveTimeoutMs, &engine::WorkerGroup::Shared().StopFlag());
    if (!answer.ok && !answer.refused) engine::Log::Warning("NTP " + answer.error);
    std::lock_guard lock(shared->mutex);
    // Back-off is updated before the serial test, so even a late answer counts for or against its
    // server.
    if (answer.refused) NoteRefused(*shared, server, answer.error);
    if (answer.ok) shared->backOff.erase(server);
    if (shared->query != query) return;
    if (!answer.ok) {
        // Each failure takes one off the count; the last one brings it to 0 and wakes the waiting
        // routine.
        --shared->getingNetTimeCount;
        return;
    }
    // The first valid answer of a query wins.
    if (shared->getingNetTimeCount <= 0 || shared->worldTimeValid) return;
    // The offset is server time minus device time: a device 60 s behind gives 60000.
    const int64_t candidate = answer.unixMs - Utils::TimestampNow();
    const int64_t change =
        candidate > shared->offsetTime ? candidate - shared->offsetTime : shared->offsetTime - candidate;
    // With 60000 stored, a candidate of 75000 differs by 15000 and is ignored, while 95000 differs
    // by 35000 and replaces it. Either way the time becomes trusted below, since the server has
    // confirmed it.
    if (change >= kOffsetChangeMs) shared->offsetTime = candidate;
    shared->worldTimeValid = shared->isGetNetworkSuccess = true;
    --shared->getingNetTimeCount;
}

engine::Routine WorldTimeManager::UpdateWorldTime() {
    // When NTP checking is off the loop ends at once, because the time then counts as trusted.
    while (!IsWorldTimeSafe()) {
        engine::Log::Info("UpdateWorldTime");
        engine::RoutineHandle query = GetWorldTime();
        co_await query;
        if (IsWorldTimeSafe()) break;
        // The next query waits for the player's OK, so failures do not repeat in a tight loop.
        auto pressed = ServiceHost::Instance().AskOk("连接超时，请检查网络后重试");
        engine::WaitUntil ok([pressed] { return *pressed; });
        co_await ok;
    }
}
