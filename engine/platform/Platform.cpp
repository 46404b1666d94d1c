/*
 * Holds the one current platform and supplies the default behaviour, which logs a request and does
 * nothing more. Links pass through OpenLink, which checks them with IsAllowedLink before the
 * virtual OpenUrl sees them, so a back end that overrides OpenUrl keeps the check.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"

namespace engine {
namespace {

std::shared_ptr<Platform>& Slot() {
    static std::shared_ptr<Platform> platform = std::make_shared<Platform>();
    // A static initialiser runs once, so the reset is registered on first use and not on each
    // call.
    static const bool registered = (RegisterReset([] { Platform::Install(nullptr); }), true);
    (void)registered;
    return platform;
}

std::string SchemeOf(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

bool HasControlCharacters(const std::string& url) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative without the cast and count
    // as control characters.
    return std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

bool Platform::SetClipboardText(const std::string& text) {
    Log::Info("platform: clipboard not available, text not copied: " + text);
    return false;
}

void Platform::OpenAppPermissionSettings(const std::string& applicationId) {
    Log::Info("platform: no permission settings for " + applicationId);
}

void Platform::RequestQuit() {
    Log::Info("platform: quit requested");
}

bool Platform::OpenUrl(const std::string& url) {
    Log::Info("platform: links not available, not opened: " + url);
    return false;
}

bool Platform::IsAllowedLink(const std::string& url) {
    static const std::array<const char*, 4> kSchemes = {"http", "https", "mqqapi", "mqqopensdkapi"};
    if (HasControlCharacters(url)) return false;
    const std::string scheme = SchemeOf(url);
    return std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

bool Platform::OpenLink(const std::string& url) {
    if (!IsAllowedLink(url)) {
        Log::Warning("platform: link refused: " + url);
        return false;
    }
    return OpenUrl(url);
}

Platform& Platform::Current() {
    return *Slot();
}

void Platform::Install(std::shared_ptr<Platform> platform) {
    // Replacing the pointer can destroy the old platform, so a reference from Current must not be
    // kept across an install.
    Slot() = platform ? std::move(platform) : std::make_shared<Platform>();
}

}  // namespace engine
