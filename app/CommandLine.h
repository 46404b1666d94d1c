#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The program's command line: what to run and how. Parse reports the first bad argument in mError.
class CommandLine {
  public:
    bool mHeadless = false;
    long mFrames = 0;  // 0 runs until the back end quits
    std::string mDataDir;
    std::string mScene;  // the first scene; the start scene when empty
    std::optional<uint64_t> mSeed;
    bool mAutoEnter = false;
    // Buttons (names or paths) pressed in order, each once, as soon as it can be.
    std::vector<std::string> mPress;
    // Frames run after the last press before the run ends; none: --frames alone ends it.
    std::optional<long> mAfterPress;
    bool mFixedDt = false;      // window frames last 1/60 s of game time each, as headless ones do
    bool mFollowGuide = false;  // a player follows the tutorial's steps
    float mReadDelay = 1.0f;    // seconds of game time it reads a step before acting on it
    std::string mGuideShots;    // the folder it saves each tutorial group's first step in
    std::string mScreenshot;
    bool mVersion = false;
    bool mHelp = false;
    std::string mError;  // empty when the whole command line was understood

    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, char** argv);
    static std::string Usage(const std::string& program);

    bool Ok() const { return mError.empty(); }

  private:
    // Reads the value that follows args[i] into text; false (with mError set) when there is none.
    bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& text);
    bool TakeNumber(const std::vector<std::string>& args, size_t& i, uint64_t& number);
    bool TakeSeconds(const std::vector<std::string>& args, size_t& i, float& seconds);
    // Options that only make sense with another one.
    void CheckCombinations(const std::vector<std::string>& args);
};
