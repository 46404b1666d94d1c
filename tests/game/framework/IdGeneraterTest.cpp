/*
 * Checks the 64-bit ids built from a second, a running number and a process number, and the
 * simpler instance ids without a time part. Tests set the clock, generate ids and unpack them with
 * IdStruct or InstanceIdStruct. Uniqueness and growth must hold when the clock goes back or a
 * second runs out of numbers.
 */
#include "framework/IdGenerater.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "support/EngineTest.h"

namespace {

class IdGeneraterTest : public testing_support::EngineTest {
  protected:
    // The extra 250 ms keeps the clock off a whole second; the fraction must not reach the id.
    void SetSecond(int64_t s) { mClock->SetNowMs(s * 1000 + 250); }
};

// The process takes the low 18 bits, so raising the running number by one adds 2^18 = 262144 to
// the id.
constexpr int64_t kStep = int64_t{1} << 18;

// The part of a second that an id keeps.
constexpr uint32_t Low30(int64_t second) {
    // For example, 1703000000 - 2^30 = 629258176.
    return static_cast<uint32_t>(second) & ((1u << 30) - 1);
}

}  // namespace

TEST_F(IdGeneraterTest, LayoutPutsTheSecondTheNumberAndTheProcessInPlace) {
    SetSecond(1703000000);
    const int64_t first = IdGenerater::GenerateId();
    // 629258176 * 2^34 + 1 * 2^18 sets the top bit, so the signed value is negative. Code that
    // handles ids must not take a negative one as invalid.
    EXPECT_EQ(first, -7636170927066841088LL);
    EXPECT_EQ(IdGenerater::GenerateId() - first, kStep);
    EXPECT_LT(first, 0);
    EXPECT_NE(first, IdGenerater::kAbsentId);

    const IdStruct parts(first);
    EXPECT_EQ(parts.Process, 0);
    EXPECT_EQ(parts.Value, 1);
    EXPECT_EQ(parts.Time, Low30(1703000000));
    EXPECT_EQ(parts.ToLong(), first);
}

TEST_F(IdGeneraterTest, TheProcessFillsTheLowBits) {
    IdGenerater::SetProcess(77);
    EXPECT_EQ(IdGenerater::Process(), 77);
    SetSecond(1703000000);
    const int64_t id = IdGenerater::GenerateId();
    EXPECT_EQ(IdGenerater::GetProcess(id), 77);
    EXPECT_EQ(IdStruct(id).Process, 77);
    EXPECT_EQ(IdGenerater::GenerateProcessSceneId(), 77);
}

TEST_F(IdGeneraterTest, IdsStayUniqueAndGrowWhenTheClockGoesBack) {
    std::unordered_set<int64_t> seen;
    int64_t last = 0;
    // Checks each new id against all earlier ones and the one before it. A last of 0 means that
    // there is none yet.
    auto make = [&] {
        const int64_t id = IdGenerater::GenerateId();
        EXPECT_TRUE(seen.insert(id).second) << "repeated id " << id;
        if (last != 0) {
            EXPECT_GT(id, last);
        }
        last = id;
    };
    SetSecond(1703000100);
    for (int i = 0; i < 5; ++i) make();
    SetSecond(1703000000);  // device clock set back 100 s
    for (int i = 0; i < 5; ++i) make();
    SetSecond(1703000100);  // and forward to the second used before
    for (int i = 0; i < 5; ++i) make();
    SetSecond(1703000101);
    make();
    EXPECT_EQ(IdStruct(last).Time, Low30(1703000101));
    // A second later than any used so far starts its numbering at 1 again.
    EXPECT_EQ(IdStruct(last).Value, 1);
}

TEST_F(IdGeneraterTest, MoreThan65535IdsInOneSecondBorrowTheNextSecond) {
    SetSecond(1703000000);
    std::unordered_set<int64_t> seen;
    int64_t last = 0;
    // The number has 16 bits: 65535 ids fit into the first second, and the other 4465 fall into
    // the next one.
    for (int i = 0; i < 70000; ++i) {
        const int64_t id = IdGenerater::GenerateId();
        ASSERT_TRUE(seen.insert(id).second) << "repeated id at " << i;
        if (i > 0) {
            ASSERT_GT(id, last) << i;
        }
        last = id;
    }
    EXPECT_EQ(LogCount("id is not enough! value: 65535"), 1);
    const IdStruct lastParts(last);
    EXPECT_EQ(lastParts.Time, Low30(1703000001));
    EXPECT_EQ(lastParts.Value, 70000 - 65535);
    // When the clock reaches the borrowed second, numbering goes on from there.
    SetSecond(1703000001);
    const int64_t next = IdGenerater::GenerateId();
    EXPECT_EQ(next - last, kStep);
    EXPECT_TRUE(seen.insert(next).second);
}

TEST_F(IdGeneraterTest, SecondsPastTheIntRangeAreLogged) {
    // 2^31 is one more than the largest 32-bit signed integer.
    SetSecond(int64_t{1} << 31);
    IdGenerater::GenerateId();
    EXPECT_TRUE(LogContains("time > int.MaxValue value: 2147483648"));
}

TEST_F(IdGeneraterTest, InstanceIdsCountUpFromTheConfigSceneBase) {
    // Counting starts just above 1024000, and 262144 is the shift past the 18 process bits. A
    // process of 5 later fills those bits without disturbing the count.
    EXPECT_EQ(IdGenerater::GenerateInstanceId(), int64_t{1024001} * 262144);
    EXPECT_EQ(IdGenerater::GenerateInstanceId(), int64_t{1024002} * 262144);
    IdGenerater::SetProcess(5);
    const int64_t id = IdGenerater::GenerateInstanceId();
    const InstanceIdStruct parts(id);
    EXPECT_EQ(parts.Process, 5);
    EXPECT_EQ(parts.Value, 1024003u);
    EXPECT_EQ(parts.ToLong(), id);
    EXPECT_EQ(parts.ToString(), "process: 5, value: 1024003");
}

// Passes only if process and counter are reset between tests, since other tests here change both.
TEST_F(IdGeneraterTest, StateStartsAfreshForEveryTest) {
    EXPECT_EQ(IdGenerater::Process(), 0);
    EXPECT_EQ(IdGenerater::GenerateInstanceId(), int64_t{1024001} * 262144);
}

TEST_F(IdGeneraterTest, IdStructRoundTripsAndPrints) {
    for (int64_t id : {int64_t{0}, int64_t{-1}, int64_t{-7636170927066841088LL}, int64_t{123456789012345}}) {
        EXPECT_EQ(IdStruct(id).ToLong(), id) << id;
        EXPECT_EQ(InstanceIdStruct(id).ToLong(), id) << id;
    }
    const IdStruct parts(3, 1703000000, 2);
    // The struct keeps the full second until it is packed; ToLong keeps its low 30 bits.
    EXPECT_EQ(parts.ToString(), "process: 3, time: 1703000000, value: 2");
    EXPECT_EQ(IdStruct(parts.ToLong()).Value, 2);
}
