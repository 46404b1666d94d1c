/*
 * Passes each message that clears the level filter to the sink or standard error, then to a
 * size-capped log file. A single state object holds the switches, the sink and the file, and its
 * mutex keeps the two outputs of one line together. The file part returns its failure as text
 * instead of logging it, so the caller can print it while still holding the lock.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

// The log file and the bytes in it. Nothing here may throw: a log that cannot be written must not
// stop what is being logged.
class LogFile {
  public:
    void Open(const std::string& folder) {
        Close();
        if (folder.empty()) return;
        mPath = folder + "/game.log";
        mTold = false;
        std::error_code ec;
        // A missing file sets the error code and takes the append path, which creates it; only a
        // file with content is rotated away.
        const uintmax_t size = std::filesystem::file_size(mPath, ec);
        if (!ec && size > 0) return Rotate();
        Reopen(std::ios::app);
    }
    void Close() {
        if (mOut.is_open()) mOut.close();
        mPath.clear();
    }
    void SetCap(uint64_t bytes) { mCap = bytes; }
    // Returns what to tell on the console once: why the file cannot be written.
    std::string Write(std::string_view line) {
        if (mPath.empty()) return "";
        // With a cap of 100 and 90 bytes held, a 20-byte line rotates first. The test for a
        // non-empty file lets a line longer than the cap go whole into a fresh file.
        if (mSize > 0 && mSize + line.size() > mCap) Rotate();
        mOut.write(line.data(), static_cast<std::streamsize>(line.size()));
        // Flushing pushes the buffered line out now, so a failed write shows in the stream state
        // tested next.
        mOut.flush();
        if (mOut) {
            mSize += line.size();
            return "";
        }
        mOut.clear();  // a full disk may have room again for the next line
        return TellOnce();
    }

  private:
    // The current file becomes the previous one; when it cannot be moved it is emptied, so the
    // cap still holds.
    void Rotate() {
        if (mOut.is_open()) mOut.close();
        std::error_code ec;
        std::filesystem::rename(mPath, mPath + ".1", ec);
        Reopen(ec ? std::ios::trunc : std::ios::app);
    }
    void Reopen(std::ios::openmode mode) {
        mOut.open(mPath, std::ios::out | std::ios::binary | mode);
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(mPath, ec);
        mSize = ec ? 0 : size;
    }
    std::string TellOnce() {
        // Only opening a folder rearms this, so a lasting failure gives one message, not one per
        // line.
        if (mTold) return "";
        mTold = true;
        return mPath + " cannot be written; logging goes on without it";
    }

    std::string mPath;
    std::ofstream mOut;
    uint64_t mSize = 0;
    uint64_t mCap = Log::kDefaultFileCap;
    bool mTold = false;
};

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool console = true;
    Log::Level filter = Log::Level::Info;
    Log::Sink sink;
    LogFile file;
};

LogState& State() {
    // Built on first call, so logging works even from another file's static initialisers.
    static LogState state;
    return state;
}

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "info";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
        case Log::Level::Exception:
            return "exception";
    }
    return "?";
}

void ToConsole(LogState& s, Log::Level level, std::string_view text) {
    if (s.sink) {
        s.sink(level, text);
    } else if (s.console) {
        // The precision bounds the print because a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}

}  // namespace

bool Log::Enabled(Level level) {
    LogState& s = State();
    return s.enabled && level >= s.filter;
}

void Log::Write(Level level, std::string_view text) {
    if (!Enabled(level)) return;
    LogState& s = State();
    // Held while the sink runs, and the mutex is not recursive: a sink must not write log lines or
    // replace itself.
    std::lock_guard lock(s.mutex);
    ToConsole(s, level, text);
    std::string line = std::string("[") + LevelName(level) + "] ";
    line.append(text);
    line += '\n';
    const std::string trouble = s.file.Write(line);
    // Goes straight to the console, since Write would lock again; the level filter does not apply
    // to it.
    if (!trouble.empty()) ToConsole(s, Level::Error, trouble);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
void Log::SetFilter(Level leastSevere) {
    State().filter = leastSevere;
}
void Log::SetConsole(bool enabled) {
    State().console = enabled;
}

void Log::SetSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::SetFileFolder(const std::string& folder) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.Open(folder);
}

void Log::SetFileCap(uint64_t bytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.SetCap(bytes);
}

void Log::Reset() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.Close();
    s.file.SetCap(kDefaultFileCap);
    s.enabled = true;
    s.console = true;
    s.filter = Level::Info;
    s.sink = nullptr;
}

}  // namespace engine
