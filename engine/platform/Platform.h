#pragma once
#include <memory>
#include <string>

namespace engine {

// What the game needs of the device: clipboard, links, the app's settings page, quitting, the
// network kind, the device model and the safe area. The default logs each action and does nothing;
// a back end (SDL) installs its own.
class Platform {
  public:
    enum class Reachability { NotReachable, Carrier, LocalArea };

    virtual ~Platform() = default;

    virtual bool SetClipboardText(const std::string& text);
    virtual void OpenAppPermissionSettings(const std::string& applicationId);
    virtual void RequestQuit();
    virtual Reachability GetReachability() const { return Reachability::LocalArea; }
    virtual std::string DeviceModel() const { return "Desktop"; }
    virtual float ScreenHeight() const { return 1920; }
    virtual float SafeAreaHeight() const { return 1920; }

    // Opens a link after checking its scheme (OpenLink); never through a shell.
    bool OpenLink(const std::string& url);
    // http, https and the QQ app's deep-link schemes.
    static bool IsAllowedLink(const std::string& url);

    static Platform& Current();
    // Installs a platform; null restores the default.
    static void Install(std::shared_ptr<Platform> platform);

  protected:
    // Called only with a link whose scheme is allowed.
    virtual bool OpenUrl(const std::string& url);
};

}  // namespace engine
