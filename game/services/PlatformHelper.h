#pragma once
#include <string>

// What the game needs of the phone, through the engine's platform layer.
class PlatformHelper {
  public:
    static constexpr const char* kApplicationId = "com.zebix.mantis";

    // The safe area is shorter than the screen.
    static bool IsNotch();
    static void CopyText(const std::string& text);
    // Opens the app or page behind the link (only links with an allowed scheme).
    static void GotoOtherApp(const std::string& url);
    static void GotoAppPermissionSettings();
    // The QQ group-join link for the key; the number is not used.
    static void AddQQClub(const std::string& qqNum, const std::string& qqkey);
    static std::string QQClubLink(const std::string& qqkey);
    static void OnAfterGameInited() {}
    // Deletes every ".apk" file below the two folders, subfolders included.
    static void ClearAdCache(const std::string& cacheFolder, const std::string& dataFolder);
};
