/*
 * Builds one shared host on first use, fills its settings from a JSON file and offers services a
 * common way to store preferences and talk to the player. Pop-ups and tips each try the
 * replacement function first, then the dialog manager, and end as a log line when neither exists.
 * Preference calls go straight through to PlayerPrefsEx and keep nothing here.
 */
#include "services/ServiceHost.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "framework/AssetFolder.h"
#include "framework/DialogManager.h"
#include "framework/PlayerPrefsEx.h"

namespace {

std::unique_ptr<ServiceHost> MakeHost() {
    auto host = std::make_unique<ServiceHost>();
    // The result is not checked: a host is returned even when loading fails, and the failure is
    // logged by the loader.
    ServiceHost::LoadSettingsFile(AssetFolder::Root() + "/Settings/ServiceSettings.json", host->settings);
    return host;
}

// An absent key leaves the target untouched, which is how defaults survive. A present key of the
// wrong type makes get throw, and LoadSettingsFile catches that.
template <typename T>
void ReadMember(const nlohmann::json& json, const char* name, T& out) {
    auto it = json.find(name);
    if (it != json.end()) out = it->get<T>();
}

}  // namespace

ServiceHost& ServiceHost::Instance() {
    static std::unique_ptr<ServiceHost> host;
    // The static initialiser runs once, so the hook is registered once even if the host is rebuilt
    // many times. After a reset the next call makes a fresh host, and references from earlier
    // calls are no longer valid.
    static const bool registered = (engine::RegisterReset([] { host.reset(); }), true);
    (void)registered;
    if (!host) host = MakeHost();
    return *host;
}

void ServiceHost::ReadSettings(const nlohmann::json& json, Settings& s) {
    ReadMember(json, "QQJoinLink", s.QQJoinLink);
    ReadMember(json, "NtpServers", s.NtpServers);
    ReadMember(json, "NtpReceiveTimeoutMs", s.NtpReceiveTimeoutMs);
    ReadMember(json, "SmtpServer", s.SmtpServer);
    ReadMember(json, "DevEmail", s.DevEmail);
    ReadMember(json, "DevEmailPassword", s.DevEmailPassword);
    ReadMember(json, "DevEmailPort", s.DevEmailPort);
    ReadMember(json, "StandInAbValues", s.StandInAbValues);
    ReadMember(json, "StandInAdSeconds", s.StandInAdSeconds);
}

bool ServiceHost::LoadSettingsFile(const std::string& path, Settings& settings) {
    std::ifstream in(path);
    if (!in) {
        engine::Log::Error("service settings missing: " + path);
        return false;
    }
    try {
        // Parsing finishes before the first setting is assigned, so a syntax error leaves the
        // settings as they were.
        ReadSettings(nlohmann::json::parse(in), settings);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("service settings broken: ") + e.what());
        return false;
    }
    return true;
}

engine::StandInSdk::Options ServiceHost::StandInOptions(const std::string& dataFolder) const {
    engine::StandInSdk::Options options;
    options.dataFolder = dataFolder;
    options.abValues = settings.StandInAbValues;
    options.adSeconds = settings.StandInAdSeconds;
    return options;
}

std::string ServiceHost::GetPref(const std::string& key) const {
    return PlayerPrefsEx::GetString(key);
}

void ServiceHost::SetPref(const std::string& key, const std::string& value) {
    PlayerPrefsEx::SetString(key, value);
}

int ServiceHost::GetPrefInt(const std::string& key) const {
    return PlayerPrefsEx::GetInt(key);
}

void ServiceHost::ShowPop(const std::string& text, std::function<void()> onOk) const {
    if (popDialog) {
        popDialog(text, std::move(onOk));
        return;
    }
    if (DialogManager* dialogs = DialogManager::Instance()) {
        dialogs->AddPopDialog(text, std::move(onOk));
        return;
    }
    // On this path onOk does not run, so a flag handed out by AskOk stays false.
    engine::Log::Warning("[PopDialog] " + text);
}

void ServiceHost::ShowTip(const std::string& text) const {
    if (tipDialog) {
        tipDialog(text);
        return;
    }
    if (DialogManager* dialogs = DialogManager::Instance()) {
        dialogs->AddTipDialog(text);
        return;
    }
    engine::Log::Warning("[Tip] " + text);
}

std::shared_ptr<bool> ServiceHost::AskOk(const std::string& text) const {
    // The flag is shared by the caller and the OK callback, so it stays alive whichever of them is
    // dropped first.
    auto pressed = std::make_shared<bool>(false);
    ShowPop(text, [pressed] { *pressed = true; });
    return pressed;
}
