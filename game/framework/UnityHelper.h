#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/ResourceManager.h"

namespace engine {
class GameObject;
}

// Small helpers for the screens: putting an atlas sprite into a UI image or a sprite renderer
// without letting a failure reach the caller, fading a UI subtree, waiting for a tween, reading a
// built-in resource and sending a mail.
class UnityHelper {
  public:
    // Loads the sprite into the image; once it arrives, and only while the image exists, optionally
    // sizes the image to the sprite, then calls back. An exception is logged, never passed on.
    static void UpdateSprite(const std::string& resPath, engine::Handle<engine::Image> image,
                             bool isSetNativeSize = false,
                             ResourceManager::Callback<engine::Sprite> callback = nullptr);
    static void UpdateSprite(const std::string& resPath,
                             engine::Handle<engine::SpriteRenderer> spriteRenderer);

    // Fades the object's image, each direct child's image and text, and each child's own subtree
    // the same way, to alpha 0 over `time` seconds; the callback runs once per single fade.
    static void SetObjectFadeOut(engine::GameObject* gameObj, float time, std::function<void()> callBack);
    // Ends when the tween completes; the tween's own completion action is replaced.
    static engine::Routine WaitUntilTweenCompeletd(engine::TweenPtr tween);

    // A T from the built-in resources folder by the path as given (no extension); null when absent.
    template <typename T>
    static std::shared_ptr<T> GetAssetConfig(const std::string& path) {
        const std::optional<std::string> content = ReadResourceText(path);
        return content ? T::FromContent(path, *content) : nullptr;
    }

    // Sends one plain-text mail on a background thread, logging in as the sender; a failure is logged.
    static void SendEmail(const std::string& smtpAddress, int port, const std::string& subject,
                          const std::string& toEmail, const std::string& fromEmail,
                          const std::string& password, const std::string& content);

  private:
    static std::optional<std::string> ReadResourceText(const std::string& path);
};
