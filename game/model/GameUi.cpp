/*
 * Forwards interface requests from the rules to the functions held in one shared sink. Current
 * builds the sink on first use from DefaultSink, and each static call runs the matching member if
 * it is set. Replacing a member therefore redirects later calls without touching the callers.
 */
#include "model/GameUi.h"

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "framework/AudioManager.h"
#include "framework/DialogManager.h"

namespace {
// The managers are looked up on each call rather than captured, so the sink can be built before
// they exist and follows a replaced instance.
GameUi::Sink DefaultSink() {
    GameUi::Sink sink;
    sink.createDialog = [](const std::string& path, GameUi::ParametersPtr parameters,
                           GameUi::CompleteCallback complete) {
        if (DialogManager* dialogs = DialogManager::Instance()) {
            dialogs->CreateDialog(path, std::move(parameters), std::move(complete));
            return;
        }
        engine::Log::Warning("[GameUi] no dialog manager for " + path);
        // Without a manager the request is still completed, with false, so a caller that continues
        // in its callback is not left waiting.
        if (complete) complete(false);
    };
    sink.destroyDialog = [](const std::string& path) {
        if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyDialog(path);
    };
    sink.addTip = [](const std::string& content) {
        if (DialogManager* dialogs = DialogManager::Instance()) dialogs->AddTipDialog(content);
    };
    sink.showRewardEffect = [](const std::string& id, int64_t count, ShowRewardEffectType, engine::Vector3) {
        engine::Log::Info("[GameUi] reward " + id + " " + std::to_string(count));
    };
    sink.showFinishedEffect = [](const std::string& content) { engine::Log::Info("[GameUi] " + content); };
    sink.playSound = [](const std::string& path, bool isDuplicate, float volume) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(path, isDuplicate, volume);
    };
    return sink;
}
}  // namespace

GameUi::Sink& GameUi::Current() {
    // Allocated once and never freed, so references to the sink stay valid. A reset assigns the
    // defaults into the same object, which also undoes replaced members.
    static Sink* sink = [] {
        auto* s = new Sink(DefaultSink());
        engine::RegisterReset([s] { *s = DefaultSink(); });
        return s;
    }();
    return *sink;
}

void GameUi::CreateDialog(const std::string& path, ParametersPtr parameters, CompleteCallback complete) {
    // With this member unset the request is dropped and complete is not called.
    if (const auto& f = Current().createDialog) f(path, std::move(parameters), std::move(complete));
}

void GameUi::DestroyDialog(const std::string& path) {
    if (const auto& f = Current().destroyDialog) f(path);
}

void GameUi::AddTipDialog(const std::string& content) {
    if (const auto& f = Current().addTip) f(content);
}

void GameUi::ShowRewardEffect(const std::string& id, int64_t count, ShowRewardEffectType effect,
                              engine::Vector3 position) {
    if (const auto& f = Current().showRewardEffect) f(id, count, effect, position);
}

void GameUi::ShowFinishedEffect(const std::string& content) {
    if (const auto& f = Current().showFinishedEffect) f(content);
}

void GameUi::PlaySound(const std::string& path, bool isDuplicate, float volume) {
    if (const auto& f = Current().playSound) f(path, isDuplicate, volume);
}
