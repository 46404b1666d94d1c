#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool console = true;
    Log::Level filter = Log::Level::Info;
    Log::Sink sink;
    std::ofstream file;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "info";
        case Log::Level::Warning: return "warning";
        case Log::Level::Error: return "error";
        case Log::Level::Exception: return "exception";
    }
    return "?";
}

}  // namespace

bool Log::Enabled(Level level) {
    LogState& s = State();
    return s.enabled && level >= s.filter;
}

void Log::Write(Level level, std::string_view text) {
    if (!Enabled(level)) return;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(level, text);
    } else if (s.console) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
        s.file << '[' << LevelName(level) << "] " << text << '\n';
        s.file.flush();
    }
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
void Log::SetFilter(Level leastSevere) { State().filter = leastSevere; }
void Log::SetConsole(bool enabled) { State().console = enabled; }

void Log::SetSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::SetFileFolder(const std::string& folder) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (folder.empty()) return;
    s.file.open(folder + "/game.log", std::ios::app);
}

void Log::Reset() {
    SetFileFolder("");
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.enabled = true;
    s.console = true;
    s.filter = Level::Info;
    s.sink = nullptr;
}

}  // namespace engine
