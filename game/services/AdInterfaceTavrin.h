/*
 * Declares the AdInterface adapter that owns one SDK rewarded-video object and has fields to hold
 * the load, show and on-show callbacks until the SDK answers.
 */
#pragma once
#include <memory>

#include "engine/platform/PublisherSdk.h"
#include "services/AdInterface.h"

// Rewarded video through the publisher SDK.
class AdInterfaceTavrin final : public AdInterface {
  public:
    // Creates the SDK's rewarded-video object and binds its callbacks.
    void Init();
    bool IsReadying(const std::string& adName) override;
    void LoadAd(std::function<void(bool success)> callback) override;
    void ShowAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                std::function<void()> onAdShow) override;

  private:
    void BindCallbacks(engine::RewardVideo::Callbacks& callbacks);
    void AnswerLoad(bool success);
    void Close(AdCloseType type);

    // Sole owner of the SDK object; null until one is assigned, and it makes the adapter
    // non-copyable.
    std::unique_ptr<engine::RewardVideo> mAd;
    std::function<void(bool)> mAdLoadCallback;
    std::function<void(AdCloseType)> mAdShowCallback;
    std::function<void()> mOnAdShowCallback;
    std::string mAdPosition;
};
