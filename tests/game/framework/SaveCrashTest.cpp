#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/Random.h"
#include "engine/storage/FileWriter.h"
#include "framework/PlayerPrefsEx.h"
#include "support/EngineTest.h"

namespace {

// A record whose whole content follows from its number, so any state read back can be checked
// against the one that was written.
struct CrashRecord {
    static constexpr std::string_view kSaveTypeTag = "CrashRecord";
    int64_t step = 0;
    std::vector<int64_t> values;
    std::string text;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrashRecord, step, values, text)

CrashRecord State(int64_t step) {
    CrashRecord r;
    r.step = step;
    for (int64_t i = 0; i < step % 700; ++i) r.values.push_back(step * 31 + i);
    r.text = std::string(static_cast<size_t>(step % 5000), static_cast<char>('a' + step % 26));
    return r;
}

bool IsWrittenState(const CrashRecord& r) {
    const CrashRecord expected = State(r.step);
    return r.step >= 0 && r.values == expected.values && r.text == expected.text;
}

const std::string kMainKey = Constant::KEY_USER_SAVE_DATA;
const std::string kBackupKey = Constant::KEY_USER_SAVE_DATA_BACKUP;

// Saves ever-changing states the way the game does (main value, flush, backup file) until killed;
// tells the parent through the pipe once the first round is on disk.
[[noreturn]] void SaveForever(int64_t firstStep, int readyPipe) {
    for (int64_t step = firstStep;; ++step) {
        PlayerPrefsEx::SetObject(kMainKey, State(step));
        PlayerPrefsEx::Save();
        PlayerPrefsEx::SetObjectToFile(kBackupKey, State(step)).wait();
        if (step == firstStep && ::write(readyPipe, "r", 1) != 1) ::_exit(1);
    }
}

class SaveCrashTest : public testing_support::EngineTest {};

// The child is killed at random moments; every time, both copies must still read as a state that
// was written. The parent never starts the background writer, so each child forks a clean process.
TEST_F(SaveCrashTest, KillingTheSaverNeverLeavesADamagedCopy) {
    const auto bytes = SerializeHelper::PackageSerilizeToBytes(State(0));
    ASSERT_TRUE(engine::WriteFileAtomically(PlayerPrefsEx::FilePathOf(kBackupKey), *bytes));
    PlayerPrefsEx::SetObject(kMainKey, State(0));
    ASSERT_TRUE(PlayerPrefsEx::Save());
    engine::PreferenceStore::Instance().Discard();

    engine::Random::Instance().Seed(20240611);
    constexpr int kKills = 100;
    for (int kills = 0; kills < kKills; ++kills) {
        const int64_t firstStep = int64_t{kills} * 1000000 + 1;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(firstStep, ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(engine::Random::Instance().Range(0, 15000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        auto main = PlayerPrefsEx::GetObject<CrashRecord>(kMainKey);
        auto backup = PlayerPrefsEx::GetObjectFromFile<CrashRecord>(kBackupKey);
        ASSERT_TRUE(main.value.has_value()) << "kill " << kills;
        ASSERT_TRUE(backup.has_value()) << "kill " << kills;
        EXPECT_TRUE(IsWrittenState(*main.value)) << "kill " << kills;
        EXPECT_TRUE(IsWrittenState(*backup)) << "kill " << kills;
        EXPECT_GE(main.value->step, firstStep) << "the saver's own save is lost";
        EXPECT_GE(backup->step, firstStep) << "the saver's own backup is lost";
        engine::PreferenceStore::Instance().Discard();  // no open database crosses a fork
    }
    EXPECT_FALSE(LogContains("is damaged"));
    EXPECT_FALSE(LogContains("无法反序列化"));
}

}  // namespace
