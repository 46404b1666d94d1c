#pragma once
#include "services/AdInterface.h"

// The adapter for builds without ads: never ready, every load and show fails.
class AdInterfaceDefault final : public AdInterface {
  public:
    bool IsReadying(const std::string& /*adName*/) override { return false; }
    void LoadAd(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    void ShowAd(const std::string& /*adPosition*/, std::function<void(AdCloseType)> callback,
                std::function<void()> /*onAdShow*/) override {
        if (callback) callback(AdCloseType::LOAD_FAILED);
    }
};
