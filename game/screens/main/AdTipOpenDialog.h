#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "model/ModelTypes.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The rewarded-ad offer for a special egg (twin, mutant, evolved) and for certain inheritance.
// Parameters: "adTipType" (an AdTipType, 0 to 3), "callBack" (std::function<void()>, run after a
// watched ad) and, optionally, "JudgeCanAd" (std::function<bool()>, asked before the ad).
class AdTipOpenDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    // "AdBtn" offers the ad; "CloseBtn" closes without the bonus.
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Button> mBgBtn;
    // Sprite keys by offer kind.
    std::vector<std::string> mTipSprites, mBtnLabelSprites, mContentDecSprites;
    engine::Handle<engine::Image> mTipImg, mBtnLabelImg, mContentDesImg;
    engine::Handle<engine::Text> mDesText;

    std::function<void()> mCallBack;
    std::string mAdPosition;
    AdTipType mAdTipType = AdTipType::None;

  private:
    void OfferAd();
};
