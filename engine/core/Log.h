#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine log: levels, an on/off switch and a least-severe level, written to standard error
// and, once a folder is set, to a log file there. Tests capture lines through a sink.
class Log {
  public:
    enum class Level { Info = 0, Warning = 1, Error = 2, Exception = 3 };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }
    static void Exception(std::string_view text) { Write(Level::Exception, text); }
    static void Write(Level level, std::string_view text);

    static bool Enabled(Level level);
    static void SetEnabled(bool enabled);
    static void SetFilter(Level leastSevere);
    // Adds a file "game.log" in the folder; an empty path closes it. The file is kept under a size
    // cap by moving it to "game.log.1" (replacing the one before) when it is opened and when a line
    // would take it past the cap; a line is never split between the two. A file that cannot be
    // written is told once on the console, and logging goes on without it.
    static void SetFileFolder(const std::string& folder);
    static constexpr uint64_t kDefaultFileCap = 4 * 1024 * 1024;
    static void SetFileCap(uint64_t bytes);
    // Replaces standard error as the console target (tests capture through it); empty restores it.
    static void SetSink(Sink sink);
    static void SetConsole(bool enabled);
    static void Reset();
};

}  // namespace engine

// Hot paths log through these: the message is not formatted when its level is filtered out.
#define ENGINE_LOG(level, expr)                                                 \
    do {                                                                        \
        if (::engine::Log::Enabled(level)) ::engine::Log::Write(level, (expr)); \
    } while (0)
#define ENGINE_LOG_INFO(expr) ENGINE_LOG(::engine::Log::Level::Info, expr)
#define ENGINE_LOG_WARNING(expr) ENGINE_LOG(::engine::Log::Level::Warning, expr)
#define ENGINE_LOG_ERROR(expr) ENGINE_LOG(::engine::Log::Level::Error, expr)
