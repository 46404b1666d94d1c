#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/StandInSdk.h"

// What the online services need beyond the game's settings asset: their own settings (time servers,
// mail, the QQ link and the stand-in SDK's answers, read from the service settings file), the
// pop-up and tips of the dialog layer, the preference keys they keep and the game clock's start
// flag. The dialog calls go to DialogManager unless a test puts its own in their place.
class ServiceHost {
  public:
    struct Settings {
        std::string QQJoinLink;  // the group-join deep link up to the key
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
    // In place of the dialog layer's pop-up with only an OK button, when set.
    std::function<void(const std::string& text, std::function<void()> onOk)> popDialog;
    // In place of the dialog layer's rising tip, when set.
    std::function<void(const std::string& text)> tipDialog;
    // Whether the game clock has started.
    std::function<bool()> gameClockStarted;

    void ShowPop(const std::string& text, std::function<void()> onOk) const;
    void ShowTip(const std::string& text) const;
    // Shows the pop-up; the flag turns true when OK is pressed (routines wait on it).
    std::shared_ptr<bool> AskOk(const std::string& text) const;
};
