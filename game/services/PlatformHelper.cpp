/*
 * Passes the game's requests on to the platform layer and removes ".apk" files from the folders it
 * is given.
 */
#include "services/PlatformHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Platform.h"
#include "framework/widgets/SafeAreaFitter.h"
#include "services/ServiceHost.h"

namespace {

void DeleteApks(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    // Paths are collected first and removed after the walk, because changing a directory while an
    // iterator runs over it gives unspecified results.
    std::vector<std::filesystem::path> found;
    // The error_code overloads report file errors without throwing. A missing folder yields no
    // files, and an error midway ends the walk, but what was found until then is still removed.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".apk") found.push_back(it->path());
    }
    for (auto& path : found) std::filesystem::remove(path, ec);
}

}  // namespace

bool PlatformHelper::IsNotch() {
    return SafeAreaFitter::IsNotch();
}

void PlatformHelper::CopyText(const std::string& text) {
    engine::Platform::Current().SetClipboardText(text);
}

void PlatformHelper::GotoOtherApp(const std::string& url) {
    engine::Platform::Current().OpenLink(url);
}

void PlatformHelper::GotoAppPermissionSettings() {
    engine::Platform::Current().OpenAppPermissionSettings(kApplicationId);
}

std::string PlatformHelper::QQClubLink(const std::string& qqkey) {
    return ServiceHost::Instance().settings.QQJoinLink + qqkey;
}

void PlatformHelper::AddQQClub(const std::string& /*qqNum*/, const std::string& qqkey) {
    GotoOtherApp(QQClubLink(qqkey));
}

void PlatformHelper::ClearAdCache(const std::string& cacheFolder, const std::string& dataFolder) {
    DeleteApks(cacheFolder);
    DeleteApks(dataFolder);
}
