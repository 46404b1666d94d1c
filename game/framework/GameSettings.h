#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ABTestGroup.h"
#include "framework/AD_SHOW_TYPE.h"
#include "framework/FolderFormat.h"
#include "framework/LANGUAGE.h"
#include "framework/LogType.h"
#include "framework/RES_LOAD_MODE.h"

// The game's settings asset: switches and values for logging, test tools, the guide, ads, the
// developer's service, the QQ group, the lottery window, the A/B group, asset loading, network-time
// checking and the frame rate. Read from a JSON file among the built-in resources on first use; the
// field defaults below are what a settings file leaves out. Keys and addresses live in the file only.
class GameSettings {
  public:
    static constexpr const char* GameSetingsObjectAndroid = "GameSetingsObjectAndroid";
    static constexpr const char* GameSettingsObject = "GameSettingsObject";
    static constexpr const char* GameSettingsObjectIOS = "GameSettingsObjectIOS";
    static constexpr const char* GameSetingsObjectWEBGL = "GameSetingsObjectWEBGL";
    static constexpr const char* GM_TOOL_LAST_LOGIN_TIME_KEY = "GM_TOOL_Last_Login_Time";

    // The settings; loaded on first use, from the defaults (logged) when no settings file is found.
    static GameSettings& Instance();
    // Applies the settings: frame rate, single touch, screen kept on, logging, test tools, frame-rate
    // overlay and the A/B group.
    void Init();
    // The internal-build check, run by Init with the test tools on: returns the pop-up text shown, and
    // wipes the preference store when more than GM_TOOL_CLEAR_TIME hours passed since the last start.
    std::string CheckGM();

    // --- read at run time
    bool LOG_ENALE = true;
    LogType LOG_TYPE = LogType::Log;
    bool DEBUGGER_ENALE = true;
    bool GAME_GUIDE_OFF = false;
    bool SHOW_FPS = false;
    bool SHOW_PERSONALPRIVACY = true;
    Vorn::Settings::LANGUAGE Language = Vorn::Settings::LANGUAGE::Default;
    bool GM_TOOL_ENBALE = true;
    int32_t GM_TOOL_CLEAR_TIME = -1;  // hours
    Vorn::Settings::AD_SHOW_TYPE AdShowType = Vorn::Settings::AD_SHOW_TYPE::Real;
    std::string AdId_Android;
    std::string AdId_IOS;
    bool NetEnable = true;
    std::string HttpUrl;  // ends in "/"
    bool QQEnable = true;
    std::string QQNum;
    std::string QQKey_Android;
    ABTestGroup DefaultABTestGroup = ABTestGroup::Default;
    bool ABTestEnable = false;
    bool LotteryEnable = true;
    std::string LotteryStartTime = "2023-06-16";
    std::string LotteryEndTime = "2023-06-22";
    Vorn::Settings::RES_LOAD_MODE ResLoadMode = Vorn::Settings::RES_LOAD_MODE::Catalogue;
    bool SYNC_LOAD_RES = false;
    int32_t TIMEZONE_OFFSET_HOUR = 8;
    bool NTP_CHECK_ENABLE = true;
    int32_t GAME_FRAME = 60;

    // --- editor and build settings, not read at run time
    bool SIMULATION_NOTCH = false;
    Vorn::Settings::SaveDataKey TestSaveDataKey = Vorn::Settings::SaveDataKey::Default;
    int32_t TestTimeOff = 0;
    bool CustomAdId = true;
    std::string QQKey_iOS;
    std::vector<std::string> mPreloadFileList = {"Assets/Game/Scene/MainScene.scene"};
    std::vector<std::string> mPreloadFolderList = {"Assets/Game/Common"};
    std::vector<std::string> mAutoCreateSpriteAltasFolderList = {"Assets/Game/Dialog", "Assets/Game/Scene",
                                                                 "Assets/Game/CommonImage"};
    std::string mTextureFormat = "ASTC_6x6";
    std::vector<Vorn::Settings::FolderFormat> mFolderFormatList;
    bool ASSET_DATA_BASE_DISABLE = false;
    float RES_LOAD_DELAY = 0;
    std::vector<std::string> mWholeAddFolderList = {"Assets/Game/Common", "Assets/Game/Sound"};
    std::vector<std::string> mSubAddFolderList = {"Assets/Game/Dialog", "Assets/Game/Skeleton",
                                                  "Assets/Game/SpriteAtlas", "Assets/Game/Scene"};
    std::vector<std::string> mMoveToResourcesFolderList = {"Assets/Game/Common", "Assets/Game/Sound",
                                                           "Assets/Game/Dialog", "Assets/Game/Scene",
                                                           "Assets/Game/SpriteAtlas"};

  private:
    static GameSettings Load();
    static void ShowPopup(const std::string& text);
};
