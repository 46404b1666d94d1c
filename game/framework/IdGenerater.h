#pragma once
#include <cstdint>
#include <string>

// Unique 64-bit ids of owned mantises, hero mantises, training events and combat entities.
// Layout: bits 0-17 the process, 18-33 the number of the id within its second (from 1), 34-63 the
// low 30 bits of the second. Today's ids are negative as signed numbers, so -1 (kAbsentId) marks
// "no id" and presence tests compare with it, never with 0. Main thread only.
class IdGenerater {
  public:
    static constexpr int64_t kAbsentId = -1;

    // Never repeats: when the device clock goes back, or a second runs out of its 65535 numbers,
    // it goes on from the last (second, number) it gave, so ids keep growing.
    static int64_t GenerateId();
    static int64_t GenerateInstanceId();
    static int64_t GenerateProcessSceneId();
    // The low 18 bits of an id.
    static int32_t GetProcess(int64_t v);

    static int32_t Process();
    static void SetProcess(int32_t process);
};

// An id of GenerateId taken apart.
struct IdStruct {
    uint32_t Time = 0;  // seconds, low 30 bits
    uint16_t Value = 0;
    int32_t Process = 0;

    IdStruct(int32_t process, uint32_t time, uint16_t value) : Time(time), Value(value), Process(process) {}
    explicit IdStruct(int64_t id);
    int64_t ToLong() const;
    std::string ToString() const;
};

// An id of GenerateInstanceId taken apart.
struct InstanceIdStruct {
    uint64_t Value = 0;
    int32_t Process = 0;

    InstanceIdStruct(int32_t process, uint64_t value) : Value(value), Process(process) {}
    explicit InstanceIdStruct(int64_t id);
    int64_t ToLong() const;
    std::string ToString() const;
};
