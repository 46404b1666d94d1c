#pragma once
#include <functional>
#include <string>

// How a shown ad ended.
enum class AdCloseType { NONE = 0, LOAD_FAILED = 1, CLOSE = 2, FINISHED = 3 };

// The rewarded-ad adapter behind AdManager.
class AdInterface {
  public:
    virtual ~AdInterface() = default;
    virtual bool IsReadying(const std::string& adName) = 0;
    virtual void LoadAd(std::function<void(bool success)> callback) = 0;
    virtual void ShowAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                        std::function<void()> onAdShow) = 0;
};
