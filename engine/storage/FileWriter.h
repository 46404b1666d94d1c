#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/FailureLog.h"

namespace engine {

// Replaces a whole file so that a crash at any moment leaves either the old or the new content:
// a temporary file in the same folder, fsync, rename over the target, fsync of the folder.
// False (with the reason in `error`) when any step fails; the target is then untouched.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* error = nullptr);

// Reads a whole file; none when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

// The one background writer for whole files. Writes run in the order they were queued on one
// thread, so writes to one file never interleave; each reports through its future whether it
// reached the disk. A failing file is logged once per kind of failure until it is written again.
class FileWriter {
  public:
    static FileWriter& Instance();

    std::shared_future<bool> Write(std::string path, std::vector<uint8_t> bytes);
    // Waits until every queued write has finished.
    void Flush();
    size_t Pending() const;

    ~FileWriter();

  private:
    FileWriter() = default;
    struct Job {
        std::string path;
        std::vector<uint8_t> bytes;
        std::promise<bool> done;
    };
    void Run();

    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::deque<Job> mJobs;
    bool mBusy = false;
    bool mStopping = false;
    std::thread mThread;
    FailureLog mFailures;
};

}  // namespace engine
