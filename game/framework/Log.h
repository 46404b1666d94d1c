#pragma once
#include <exception>
#include <string_view>

// The game's log front: every log line of the game goes through here to the engine log, which the
// settings switch on or off and filter by level.
class Log {
  public:
    static void Debug(std::string_view log);
    static void Warning(std::string_view log);
    static void Error(std::string_view log);
    // The exception's type and message, at exception level.
    static void Error(const std::exception& e);
};
