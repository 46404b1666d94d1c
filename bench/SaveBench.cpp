// What a save costs the player: encoding a 1 MiB record, storing it in the preference store and
// flushing it to disk, and writing it as the backup file. Each is compared with the crash-safe
// replace of the same number of raw bytes (temporary file, fsync, rename, folder fsync), the least a
// save that survives a crash must do, and with a plain overwrite and fsync. Counters: "ratio" is
// save time / crash-safe replace time, "ratio_plain" save time / plain overwrite time. The parts
// (encoding, Base64, the store's flush of the text) are timed alone below, to show where the rest
// of the time goes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/storage/Base64.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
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

void CrashSafeReplace(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!engine::WriteFileAtomically(path, bytes)) std::abort();
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A fresh data folder for one benchmark, removed again at its end.
class BenchFolder {
  public:
    BenchFolder() : mPath(TempFolder()) { engine::DataFolder::SetOverride(mPath); }
    ~BenchFolder() {
        engine::PreferenceStore::Instance().Discard();
        engine::DataFolder::SetOverride("");
        std::filesystem::remove_all(mPath);
    }
    const std::string& Path() const { return mPath; }

  private:
    std::string mPath;
};

// Times `save` and both baselines on `rawBytes` bytes in every iteration and reports the ratios.
void CompareWithBaselines(benchmark::State& state, const std::function<void(const BenchRecord&)>& save,
                          size_t rawBytes) {
    const BenchFolder folder;
    const BenchRecord record = MegabyteRecord();
    const std::vector<uint8_t> bytes(rawBytes, 0x5A);
    double saveSeconds = 0, safeSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        saveSeconds += Seconds([&] { save(record); });
        safeSeconds += Seconds([&] { CrashSafeReplace(folder.Path() + "/safe.bin", bytes); });
        plainSeconds += Seconds([&] { PlainWrite(folder.Path() + "/plain.bin", bytes); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = saveSeconds / safeSeconds;
    state.counters["ratio_plain"] = saveSeconds / plainSeconds;
    state.counters["bytes"] = static_cast<double>(rawBytes);
    state.counters["save_ms"] = 1000.0 * saveSeconds / n;
    state.counters["safe_ms"] = 1000.0 * safeSeconds / n;
    state.counters["plain_ms"] = 1000.0 * plainSeconds / n;
}

void BM_SaveToPreferenceStore(benchmark::State& state) {
    const size_t stored = SerializeHelper::BinarySerilizeToString(MegabyteRecord()).size();
    CompareWithBaselines(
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
    CompareWithBaselines(
        state, [](const BenchRecord& r) { PlayerPrefsEx::SetObjectToFile("KEY_BENCH", r).wait(); }, stored);
}
BENCHMARK(BM_SaveToBackupFile)->Unit(benchmark::kMillisecond)->Iterations(30);

// The parts of a save, alone.
void BM_EncodeRecord(benchmark::State& state) {
    const BenchRecord record = MegabyteRecord();
    for (auto _ : state) benchmark::DoNotOptimize(SerializeHelper::PackageSerilizeToBytes(record));
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMillisecond);

void BM_Base64OfEncodedRecord(benchmark::State& state) {
    const std::vector<uint8_t> bytes = *SerializeHelper::PackageSerilizeToBytes(MegabyteRecord());
    for (auto _ : state) benchmark::DoNotOptimize(engine::Base64::Encode(bytes));
}
BENCHMARK(BM_Base64OfEncodedRecord)->Unit(benchmark::kMillisecond);

void BM_PreferenceStoreFlushOfText(benchmark::State& state) {
    const BenchFolder folder;
    const std::string text = SerializeHelper::BinarySerilizeToString(MegabyteRecord());
    for (auto _ : state) {
        PlayerPrefsEx::SetString("KEY_BENCH", text);
        PlayerPrefsEx::Save();
    }
}
BENCHMARK(BM_PreferenceStoreFlushOfText)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
