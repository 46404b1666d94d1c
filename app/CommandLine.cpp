/*
 * Turns the argument list into a filled CommandLine in one pass from left to right, which stops at
 * the first error. An option with a value hands the loop index to a Take helper, which moves it
 * onto the value, so the loop goes on with the argument after it. The helpers report failure
 * through mError, the same field Ok() tests, so the pass ends without the branches passing errors
 * on. Rules that tie two options together are checked after the pass, because options may come in
 * any order.
 */
#include "app/CommandLine.h"

#include "app/PressChain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

CommandLine CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] holds the program's name, not an option.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    // Testing Ok() here keeps a later argument from overwriting the first error. With {"--frames",
    // "5", "--headless"}, TakeNumber moves i from 0 to 1 and the loop's own step then lands on 2.
    for (size_t i = 0; i < args.size() && cl.Ok(); ++i) {
        const std::string& a = args[i];
        uint64_t number = 0;
        if (a == "--headless")
            cl.mHeadless = true;
        else if (a == "--auto-enter")
            cl.mAutoEnter = true;
        else if (a == "--fixed-dt")
            cl.mFixedDt = true;
        else if (a == "--follow-guide")
            cl.mFollowGuide = true;
        else if (a == "--read-delay")
            cl.TakeSeconds(args, i, cl.mReadDelay);
        else if (a == "--guide-shots")
            cl.TakeValue(args, i, cl.mGuideShots);
        else if (a == "--version")
            cl.mVersion = true;
        else if (a == "--help" || a == "-h")
            cl.mHelp = true;
        else if (a == "--data-dir")
            cl.TakeValue(args, i, cl.mDataDir);
        else if (a == "--scene")
            cl.TakeValue(args, i, cl.mScene);
        else if (a == "--screenshot")
            cl.TakeValue(args, i, cl.mScreenshot);
        else if (a == "--press") {
            std::string name;
            // A repeated --press adds to the list, while the other options with a value keep the
            // last one given.
            if (cl.TakeValue(args, i, name)) cl.mPress.push_back(name);
        } else if (a == "--frames") {
            // The cast cannot wrap: TakeNumber has already refused counts above the largest long
            // for this option.
            if (cl.TakeNumber(args, i, number)) cl.mFrames = static_cast<long>(number);
        } else if (a == "--after-press") {
            if (cl.TakeNumber(args, i, number)) cl.mAfterPress = static_cast<long>(number);
        } else if (a == "--seed") {
            // The seed may use all 64 bits, and as mSeed is optional, a seed of 0 stays distinct
            // from no seed.
            if (cl.TakeNumber(args, i, number)) cl.mSeed = number;
        } else
            cl.mError = "unknown option '" + a + "'";
    }
    // Skipped after a failed pass, so that its message is not replaced by one about combinations.
    if (cl.Ok()) cl.CheckCombinations(args);
    return cl;
}

void CommandLine::CheckCombinations(const std::vector<std::string>& args) {
    if (mFollowGuide) return;
    // Looks in the raw arguments because the fields cannot tell: "--read-delay 1" leaves
    // mReadDelay equal to its default. A match is the option itself, since TakeValue refuses
    // values that start with "--". When both options are present, the message names the second.
    for (const char* option : {"--read-delay", "--guide-shots"})
        if (std::find(args.begin(), args.end(), option) != args.end())
            mError = std::string("option '") + option + "' needs --follow-guide";
}

// On failure both i and text are left as they were. Only a double dash marks an option here, so
// "-5" is taken as a value and it is up to the caller to judge it.
bool CommandLine::TakeValue(const std::vector<std::string>& args, size_t& i, std::string& text) {
    // Another option in the value's place means the value was left out.
    if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
        mError = "option '" + args[i] + "' needs a value";
        return false;
    }
    text = args[++i];
    return true;
}

bool CommandLine::TakeNumber(const std::vector<std::string>& args, size_t& i, uint64_t& number) {
    // Copied before TakeValue moves i onto the value, because the messages below still have to
    // name the option.
    const std::string option = args[i];
    std::string text;
    if (!TakeValue(args, i, text)) return false;
    const char* end = text.data() + text.size();
    // Reads plain decimal digits only: a leading space or a plus or minus sign is an error. Number
    // may be written even when the text is refused below, so callers use it only after a true
    // result.
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // Frame counts are kept in a long; anything larger is refused rather than wrapped.
    const bool tooMany = (option == "--frames" || option == "--after-press") &&
                         number > static_cast<uint64_t>(std::numeric_limits<long>::max());
    // "12x" parses as 12 but stops at the x, so ptr differs from end. A value beyond 64 bits sets
    // ec. With a 64-bit long, 9223372036854775808 is refused for --frames yet accepted for --seed.
    if (ec != std::errc() || ptr != end || tooMany) {
        mError = "option '" + option + "' needs a whole number, not '" + text + "'";
        return false;
    }
    return true;
}

bool CommandLine::TakeSeconds(const std::vector<std::string>& args, size_t& i, float& seconds) {
    const std::string option = args[i];
    std::string text;
    if (!TakeValue(args, i, text)) return false;
    const char* end = text.data() + text.size();
    // Parsed into a local so that a refused text leaves the caller's default in place.
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", and nan would pass the test for negative values,
    // hence isfinite. "-0.5" gets through TakeValue and is refused here.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0) {
        mError = "option '" + option + "' needs seconds (a number of 0 or more), not '" + text + "'";
        return false;
    }
    seconds = value;
    return true;
}

// The wait limit in the --press text is built from PressChain::kWaitFrames, so the help follows
// that constant when it changes.
std::string CommandLine::Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless          run without a window (also chosen when there is no display)\n"
           "  --frames N          stop after N frames (0: run until the window is closed)\n"
           "  --data-dir DIR      keep saves, settings and logs in DIR\n"
           "  --scene NAME        launch in scene NAME; every scene but a demonstration scene redirects to\n"
           "                      the start scene\n"
           "  --seed N            seed the random source\n"
           "  --auto-enter        press the enter button as soon as it shows\n"
           "  --press NAME        press the button NAME (a name or a path of names) once, at the centre of\n"
           "                      where the last frame drew it, as soon as no scene is loading, it is the\n"
           "                      one button of that name drawn, active, interactable, reached by the hit\n"
           "                      test there and at rest; repeatable, in order; a press still waiting\n"
           "                      after " +
           std::to_string(PressChain::kWaitFrames) +
           " frames or at the last frame ends the run with an error and status 1\n"
           "                      that says why (what covers the button, or both buttons the name matches)\n"
           "  --after-press N     stop N frames after the last press was delivered\n"
           "  --fixed-dt          every window frame is 1/60 s of game time, as in headless runs, so a\n"
           "                      screenshot at frame N shows the same moment on any machine (tests); real\n"
           "                      time otherwise\n"
           "  --follow-guide      a player follows the tutorial: each step shown is read, then its dialogue\n"
           "                      box or hole is tapped at its centre, or its drag dragged from the hand's\n"
           "                      start to its end in 0.3 s; a reward or result dialog the tutorial leaves\n"
           "                      open is closed with its confirm button; each action is logged. The run\n"
           "                      ends once the main scene has shown no step and no such dialog, with no\n"
           "                      tutorial group open, for 2 seconds; a walk not over at the last frame "
           "ends\n"
           "                      with an error and status 1\n"
           "  --read-delay S      with --follow-guide: the seconds of game time the player reads a step or "
           "a\n"
           "                      dialog before acting (default 1)\n"
           "  --guide-shots DIR   with --follow-guide: a screenshot of each tutorial group's first step, as\n"
           "                      the player is about to act on it, saved as DIR/STEP.png and logged with\n"
           "                      the hole's place and the mask's darkness (window only)\n"
           "  --screenshot FILE   write the last drawn frame to FILE as PNG (window only)\n"
           "  --version, --help   print the version or this list and exit\n";
}
