#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/StandInSdk.h"

enum class AD_SHOW_TYPE { Pass = 0, Simulation = 1, Real = 2, Close = 3 };

// What the online services need of the rest of the game: the settings they read (named as the
// game's settings asset names them), the dialog calls, the A/B group, the preference keys they
// keep and the game clock's start flag. The services read everything through here, so the game
// (and the tests) decide where each comes from.
class ServiceHost {
  public:
    struct Settings {
        AD_SHOW_TYPE AdShowType = AD_SHOW_TYPE::Simulation;
        bool ABTestEnable = false;
        bool GM_TOOL_ENBALE = false;
        bool NTP_CHECK_ENABLE = false;
        int TIMEZONE_OFFSET_HOUR = 8;
        bool NetEnable = false;
        std::string HttpUrl;
        bool LotteryEnable = true;
        std::string LotteryStartTime = "2023-06-16";
        std::string LotteryEndTime = "2023-06-22";
        std::string QQNum;
        std::string QQKey_Android;
        std::string QQJoinLink;  // the group-join deep link up to the key
        std::string AdId_Android;
        std::string AdId_IOS;
        std::vector<std::string> NtpServers;
        int NtpReceiveTimeoutMs = 9000;
        std::string SmtpServer;
        std::string DevEmail;
        std::string DevEmailPassword;
        int DevEmailPort = 587;
        std::map<std::string, std::string> StandInAbValues;
        int StandInAdSeconds = 3;
    };

    static ServiceHost& Instance();

    // Reads the members present in the JSON object; the others keep their values.
    static void ReadSettings(const nlohmann::json& json, Settings& settings);
    // The shipped settings file; false (and defaults kept) when it is missing or broken.
    static bool LoadSettingsFile(const std::string& path, Settings& settings);
    // The stand-in SDK's options from the settings, writing into the data folder.
    engine::StandInSdk::Options StandInOptions(const std::string& dataFolder) const;

    // The preference store.
    std::string GetPref(const std::string& key) const;
    void SetPref(const std::string& key, const std::string& value);
    int GetPrefInt(const std::string& key) const;

    Settings settings;
    // A pop-up with only an OK button.
    std::function<void(const std::string& text, std::function<void()> onOk)> popDialog;
    // A rising tip.
    std::function<void(const std::string& text)> tipDialog;
    // The publisher SDK's A/B group answer (0 Default, 1 Test_1, 2 Test_2).
    std::function<void(int group)> setTestGroup;
    // Whether the game clock has started.
    std::function<bool()> gameClockStarted;

    void ShowPop(const std::string& text, std::function<void()> onOk) const;
    void ShowTip(const std::string& text) const;
    // Shows the pop-up; the flag turns true when OK is pressed (routines wait on it).
    std::shared_ptr<bool> AskOk(const std::string& text) const;
};
