/*
 * Wraps engine services in short calls for the screens. Sprite loading goes through Guarded, which
 * turns a standard exception into a log line, while fades and tween waits report through
 * completion actions. What runs after a call has returned holds handles or shared state, because
 * the target may be gone by then.
 */
#include "framework/UnityHelper.h"

#include <exception>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/MailSender.h"
#include "engine/ui/Text.h"

namespace {

template <typename Call>
void Guarded(Call&& call) {
    // Only what is thrown while the call itself runs is caught; a callback run after it has
    // returned is outside this try.
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

template <typename G>
void FadeGraphic(G* graphic, float time, const std::function<void()>& callBack) {
    // A missing graphic starts no fade and so makes no callback.
    if (!graphic) return;
    engine::Handle<G> target(graphic);
    engine::Tweens::Fade(
        graphic, [target] { return target ? target->color : engine::Color{}; },
        [target](engine::Color c) {
            if (target) target->color = c;
        },
        0, time)
        ->OnComplete([callBack] {
            if (callBack) callBack();
        });
}

}  // namespace

void UnityHelper::UpdateSprite(const std::string& resPath, engine::Handle<engine::Image> image,
                               bool isSetNativeSize, ResourceManager::Callback<engine::Sprite> callback) {
    Guarded([&] {
        ResourceManager::UpdateSprite(resPath, image,
                                      [image, isSetNativeSize, callback](ResourceManager::SpritePtr sprite) {
                                          engine::Image* target = image.Get();
                                          if (!target) return;
                                          // A null sprite leaves the size alone but still reaches
                                          // the callback, so the callback must check for it.
                                          if (isSetNativeSize && sprite) target->SetNativeSize();
                                          if (callback) callback(std::move(sprite));
                                      });
    });
}

void UnityHelper::UpdateSprite(const std::string& resPath,
                               engine::Handle<engine::SpriteRenderer> spriteRenderer) {
    Guarded([&] { ResourceManager::UpdateSprite(resPath, spriteRenderer); });
}

// The child's subtree fades its image a second time; each fade calls back, as callers expect.
void UnityHelper::SetObjectFadeOut(engine::GameObject* gameObj, float time, std::function<void()> callBack) {
    if (!gameObj) return;
    FadeGraphic(gameObj->GetComponent<engine::Image>(), time, callBack);
    // For a root image and one child with an image and a text, the callback runs three times. If
    // that child has a child of its own with just an image, the recursion fades the child's image
    // again and then the grandchild's, which makes five.
    for (engine::GameObject* child : gameObj->GetChildren()) {
        FadeGraphic(child->GetComponent<engine::Image>(), time, callBack);
        FadeGraphic(child->GetComponent<engine::Text>(), time, callBack);
        if (!child->GetChildren().empty()) SetObjectFadeOut(child, time, callBack);
    }
}

engine::Routine UnityHelper::WaitUntilTweenCompeletd(engine::TweenPtr tween) {
    // The flag is owned by both the completion action and the wait condition, so it stays valid
    // whichever of them goes first. The tween must not be null.
    auto finished = std::make_shared<bool>(false);
    tween->OnComplete([finished] { *finished = true; });
    engine::WaitUntil completed([finished] { return *finished; });
    co_await completed;
}

std::optional<std::string> UnityHelper::ReadResourceText(const std::string& path) {
    const engine::AssetCatalogue& catalogue = engine::AssetCatalogue::Instance();
    // The path is first turned into a catalogue key; a path without one gives none, and no read is
    // tried.
    const std::optional<std::string> key = catalogue.ResourceKey(path);
    return key ? catalogue.ReadText(*key) : std::nullopt;
}

void UnityHelper::SendEmail(const std::string& smtpAddress, int port, const std::string& subject,
                            const std::string& toEmail, const std::string& fromEmail,
                            const std::string& password, const std::string& content) {
    engine::MailMessage message{smtpAddress, port, fromEmail, password, fromEmail, toEmail, subject, content};
    // The result tells only whether the sending could start, since the mail itself goes out in the
    // background.
    if (!engine::MailSender::SendAsync(std::move(message))) engine::Log::Error("mail thread could not start");
}
