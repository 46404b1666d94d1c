/*
 * Gives game code one object to call for SDK work and hands each request to the adapter it owns.
 * The forwarding methods add no checks, queueing or state of their own, so results and timing are
 * whatever the adapter provides. They use the adapter pointer directly, which means it has to be
 * set before the first of them is called.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/SceneSingleton.h"
#include "services/SDKInterface.h"

// The game's single door to the publisher SDK: a start-scene component kept across scene loads
// that forwards every call to its adapter.
class SDKManager final : public SceneSingleton<SDKManager> {
  public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Starts the adapter's start-up routine; the start sequence waits for the handle.
    engine::RoutineHandle Init();
    void OnGameLoadingShow() { mAdapter->OnGameLoadingShow(); }
    void OnGameAppShow() { mAdapter->OnGameAppShow(); }
    void OnGameLevelStart(const std::string& levelId) { mAdapter->OnGameLevelStart(levelId); }
    void OnGameLevelFinished(const std::string& levelId, int score) {
        mAdapter->OnGameLevelFinished(levelId, score);
    }
    void OnGameLevelFail(const std::string& levelId, int score) { mAdapter->OnGameLevelFail(levelId, score); }
    std::string GetDeviceId() { return mAdapter->GetDeviceId(); }
    bool OpenPersonalPrivacySettingWindow() { return mAdapter->OpenPersonalPrivacySettingWindow(); }
    bool OpenUserProtocol() { return mAdapter->OpenUserProtocol(); }
    void ReportEvent(const std::string& eventName, const AnalyticsParams& data) {
        mAdapter->ReportEvent(eventName, data);
    }
    std::string FetchAgeLimitTips() { return mAdapter->FetchAgeLimitTips(); }
    // The verdict arrives through the callback, not a return value. The callable is moved on, so
    // this component keeps no copy of it.
    void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) {
        mAdapter->VerifySensitiveWords(words, std::move(callback));
    }
    std::string FilterSensitiveWords(const std::string& words) {
        return mAdapter->FilterSensitiveWords(words);
    }
    bool InAppRating() { return mAdapter->InAppRating(); }
    // Both callables are handed over to the adapter, which decides when either of them runs.
    void Purchase(const std::string& productId, std::function<void()> success, std::function<void()> fail) {
        mAdapter->Purchase(productId, std::move(success), std::move(fail));
    }

    // The reference is borrowed from mAdapter and must not be used after this component is
    // destroyed.
    SDKInterface& Adapter() { return *mAdapter; }

  private:
    std::unique_ptr<SDKInterface> mAdapter;
};
