#include "model/GameUi.h"

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"

namespace {
// Until the interface root attaches, requests are only logged.
GameUi::Sink LoggingSink() {
    GameUi::Sink sink;
    sink.createDialog = [](const std::string& path, GameUi::ParametersPtr,
                           GameUi::CompleteCallback complete) {
        engine::Log::Info("[GameUi] dialog " + path);
        if (complete) complete(false);
    };
    sink.addTip = [](const std::string& content) { engine::Log::Info("[GameUi] tip " + content); };
    return sink;
}
}  // namespace

GameUi::Sink& GameUi::Current() {
    static Sink* sink = [] {
        auto* s = new Sink(LoggingSink());
        engine::RegisterReset([s] { *s = LoggingSink(); });
        return s;
    }();
    return *sink;
}

void GameUi::CreateDialog(const std::string& path, ParametersPtr parameters, CompleteCallback complete) {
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
