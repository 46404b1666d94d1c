#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The rewarded-ad offer that finishes a specimen bench at once, limited per day. Parameter:
// "slotIndex" (int, the bench).
class CommonAdPopDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    // "AdBtn" offers the ad while uses remain; "Close" closes.
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Text> mDesTxt, mResumeCountTxt;
    engine::Handle<engine::Image> mAdImg, mAdBtnImg;
    // Sprite keys: available, used up.
    std::vector<std::string> mAdSprites, mAdBtnSprites;
    int mSlotIndex = 0;

  private:
    // Today's remaining uses (shown as "{0}/{1}"); the looks follow whether any remain.
    int ShowRemaining();
    void OfferAd();
};
