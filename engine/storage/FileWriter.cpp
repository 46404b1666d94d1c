/*
 * Writes whole files atomically, either in the caller's thread or through a queue served by one
 * background thread. Write queues a job and starts the thread on first use; Run takes jobs out one
 * at a time, does the disk work with the mutex released and fulfils the job's promise. mMutex
 * guards the queue and the busy and stopping flags, mWake tells Run about work, and mIdle tells
 * Flush that none is left.
 */
#include "engine/storage/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/storage/WriteFault.h"

namespace engine {

namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    if (const int fault = WriteFault::Current()) {
        // Putting the fault in errno lets Fail describe it like a failed system call.
        errno = fault;
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from `done`; an interrupted
        // call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The process id separates processes and the counter separates calls within one, so two writers of
// the same target never share a temporary file.
std::string TempPath(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    const std::filesystem::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    const std::string temp = TempPath(path);
    {
        Fd out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (out.fd < 0) return Fail(error, "cannot create a new copy of " + path);
        if (!WriteAll(out.fd, bytes) || ::fsync(out.fd) != 0) {
            // The message is built before unlink, which could change errno.
            const bool failed = Fail(error, "cannot write a new copy of " + path);
            ::unlink(temp.c_str());
            return failed;
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const bool failed = Fail(error, "cannot replace " + path);
        ::unlink(temp.c_str());
        return failed;
    }
    // The rename itself survives a power loss only once the folder entry is synced.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0 || ::fsync(dir.fd) != 0) return Fail(error, "cannot sync folder " + folder);
    return true;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

FileWriter& FileWriter::Instance() {
    static FileWriter writer;
    static const bool registered = [] {
        // Flushing first keeps a write still in the queue from recording a failure after the log
        // was cleared.
        RegisterReset([] {
            writer.Flush();
            writer.mFailures.Clear();
        });
        return true;
    }();
    (void)registered;
    return writer;
}

// Run returns only when the queue is empty, so jobs still queued are written before the join ends.
FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    if (mThread.joinable()) mThread.join();
}

std::shared_future<bool> FileWriter::Write(std::string path, std::vector<uint8_t> bytes) {
    Job job{std::move(path), std::move(bytes), {}};
    // The future must be taken before the job, and its promise with it, is moved into the queue.
    std::shared_future<bool> result = job.done.get_future().share();
    {
        std::lock_guard lock(mMutex);
        if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
        mJobs.push_back(std::move(job));
    }
    mWake.notify_one();
    return result;
}

void FileWriter::Flush() {
    std::unique_lock lock(mMutex);
    // An empty queue is not enough: the job being written has already left it, and mBusy stands
    // for that one.
    mIdle.wait(lock, [this] { return mJobs.empty() && !mBusy; });
}

size_t FileWriter::Pending() const {
    std::lock_guard lock(mMutex);
    return mJobs.size() + (mBusy ? 1 : 0);
}

void FileWriter::Run() {
    std::unique_lock lock(mMutex);
    while (true) {
        mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
        if (mJobs.empty()) return;
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        mBusy = true;
        lock.unlock();
        std::string error;
        const bool ok = WriteFileAtomically(job.path, job.bytes, &error);
        if (ok)
            mFailures.Succeeded(job.path);
        else
            mFailures.Fail(job.path, "file write failed: " + error);
        // Fulfilled before mBusy is cleared, so once Flush returns the futures of the earlier
        // writes are ready.
        job.done.set_value(ok);
        lock.lock();
        mBusy = false;
        if (mJobs.empty()) mIdle.notify_all();
    }
}

}  // namespace engine
