// What a save costs the player: encoding a 1 MiB record, storing it in the preference store and
// flushing it to disk, and writing it as the backup file, each against writing and fsyncing the
// same number of bytes to a plain file. The "ratio" counters are save time / plain-write time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/storage/DataFolder.h"
#include "framework/PlayerPrefsEx.h"

namespace {

struct BenchRecord {
    static constexpr std::string_view kSaveTypeTag = "BenchRecord";
    std::vector<int64_t> values;
    std::string text;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BenchRecord, values, text)

BenchRecord MegabyteRecord() {
    BenchRecord r;
    for (int64_t i = 0; i < 58000; ++i) r.values.push_back(i * 1000003);
    r.text.assign(512 * 1024, 'm');
    return r;
}

std::string TempFolder() {
    char pattern[] = "/tmp/mantis-bench-XXXXXX";
    return mkdtemp(pattern);
}

void PlainWrite(const std::string& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::fsync(fd);
    ::close(fd);
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times `save` and a plain write of `plainBytes` bytes in every iteration and reports their ratio.
void CompareWithPlainWrite(benchmark::State& state, const std::function<void(const BenchRecord&)>& save,
                           size_t plainBytes) {
    const std::string folder = TempFolder();
    engine::DataFolder::SetOverride(folder);
    const BenchRecord record = MegabyteRecord();
    const std::vector<uint8_t> bytes(plainBytes, 0x5A);
    double saveSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        saveSeconds += Seconds([&] { save(record); });
        plainSeconds += Seconds([&] { PlainWrite(folder + "/plain.bin", bytes); });
    }
    state.counters["ratio"] = saveSeconds / plainSeconds;
    state.counters["bytes"] = static_cast<double>(plainBytes);
    state.counters["save_ms"] = 1000.0 * saveSeconds / static_cast<double>(state.iterations());
    engine::PreferenceStore::Instance().Discard();
    engine::DataFolder::SetOverride("");
    std::filesystem::remove_all(folder);
}

void BM_SaveToPreferenceStore(benchmark::State& state) {
    const size_t stored = SerializeHelper::BinarySerilizeToString(MegabyteRecord()).size();
    CompareWithPlainWrite(
        state,
        [](const BenchRecord& r) {
            PlayerPrefsEx::SetObject("KEY_BENCH", r);
            PlayerPrefsEx::Save();
        },
        stored);
}
BENCHMARK(BM_SaveToPreferenceStore)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SaveToBackupFile(benchmark::State& state) {
    const size_t stored = SerializeHelper::PackageSerilizeToBytes(MegabyteRecord())->size();
    CompareWithPlainWrite(
        state, [](const BenchRecord& r) { PlayerPrefsEx::SetObjectToFile("KEY_BENCH", r).wait(); }, stored);
}
BENCHMARK(BM_SaveToBackupFile)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
