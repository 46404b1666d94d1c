/*
 * Builds 64-bit ids by packing a process number with a counter, and takes them apart again.
 * GenerateId puts a second and a per-second number above the process; GenerateInstanceId uses one
 * running counter instead. Both draw on a single shared state that a registered reset returns to
 * its starting values, after which the sequences start over. The two struct types reverse the two
 * layouts, so an id must be read with the struct that matches its generator.
 */
#include "framework/IdGenerater.h"

#include <limits>

#include "engine/core/Resettable.h"
#include "framework/Log.h"
#include "framework/TimeHelper.h"

namespace {

constexpr int kProcessBits = 18;
constexpr uint64_t kProcessMask = (uint64_t{1} << kProcessBits) - 1;
constexpr int kValueShift = 18;
constexpr int kTimeShift = 34;
constexpr uint32_t kMaxValue = 0xFFFF;
constexpr uint32_t kTimeMask = (uint32_t{1} << 30) - 1;

struct IdState {
    int32_t process = 0;
    uint32_t value = 0;
    int64_t lastTime = 0;
    uint64_t maxConfigSceneId = 1024000;
};

IdState& State() {
    static IdState state;
    static const bool registered = [] {
        engine::RegisterReset([] { state = IdState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

// Bits of the second above the low 30 fall off in the shift, and the masks keep the other parts in
// their own fields. Time 1, value 1, process 5 gives 2^34 + 2^18 + 5 = 17180131333.
int64_t Compose(uint64_t time, uint64_t value, int32_t process) {
    const uint64_t bits = (time << kTimeShift) | ((value & kMaxValue) << kValueShift) |
                          (static_cast<uint64_t>(process) & kProcessMask);
    return static_cast<int64_t>(bits);
}

}  // namespace

int64_t IdGenerater::GenerateId() {
    IdState& s = State();
    const int64_t now = TimeHelper::ClientNowSeconds();
    // Only a later second restarts the numbering; an equal or earlier clock keeps lastTime and
    // counts on.
    if (now > s.lastTime) {
        s.lastTime = now;
        s.value = 0;
    }
    // After (100, 65535) comes (101, 1). While the clock still reads 101 the numbering goes on
    // with 2, so the borrowed second is not used twice.
    if (s.value == kMaxValue) {
        // The second is used up: borrow the next one; the clock catches up later.
        ++s.lastTime;
        s.value = 0;
    }
    ++s.value;
    // Logged as the last number of a second is handed out; the id is still valid and returned.
    if (s.value == kMaxValue) Log::Error("id is not enough! value: " + std::to_string(s.value));
    if (s.lastTime > std::numeric_limits<int32_t>::max())
        Log::Error("time > int.MaxValue value: " + std::to_string(s.lastTime));
    return Compose(static_cast<uint64_t>(s.lastTime), s.value, s.process);
}

int64_t IdGenerater::GenerateInstanceId() {
    IdState& s = State();
    // The counter is raised before use, so the first id after a reset carries 1024001.
    return static_cast<int64_t>((static_cast<uint64_t>(s.process)) | (++s.maxConfigSceneId << kValueShift));
}

int64_t IdGenerater::GenerateProcessSceneId() {
    return State().process;
}

int32_t IdGenerater::GetProcess(int64_t v) {
    return static_cast<int32_t>(static_cast<uint64_t>(v) & kProcessMask);
}

int32_t IdGenerater::Process() {
    return State().process;
}

// Affects later ids only; the counters run on.
void IdGenerater::SetProcess(int32_t process) {
    State().process = process;
}

// The id is made unsigned before shifting, so a negative id brings in zeros, not sign bits. The
// narrowing to 16 bits cuts the time off Value.
IdStruct::IdStruct(int64_t id)
    : Time(static_cast<uint32_t>(static_cast<uint64_t>(id) >> kTimeShift) & kTimeMask),
      Value(static_cast<uint16_t>(static_cast<uint64_t>(id) >> kValueShift)),
      Process(IdGenerater::GetProcess(id)) {}

int64_t IdStruct::ToLong() const {
    return Compose(Time, Value, Process);
}

std::string IdStruct::ToString() const {
    return "process: " + std::to_string(Process) + ", time: " + std::to_string(Time) +
           ", value: " + std::to_string(Value);
}

InstanceIdStruct::InstanceIdStruct(int64_t id)
    : Value(static_cast<uint64_t>(id) >> kValueShift), Process(IdGenerater::GetProcess(id)) {}

int64_t InstanceIdStruct::ToLong() const {
    return static_cast<int64_t>((Value << kValueShift) | (static_cast<uint64_t>(Process) & kProcessMask));
}

std::string InstanceIdStruct::ToString() const {
    return "process: " + std::to_string(Process) + ", value: " + std::to_string(Value);
}
