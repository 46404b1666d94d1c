#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The ad box's offer: gold or diamonds for a rewarded ad, with the boxes left to the next
// ad-count milestone.
class WindfallOfFortuneDialog : public ClosableDialog {
  public:
    static constexpr const char* kGoldPicture = "Dialog/WindfallOfFortune/Image/img_tjhc_peitu.png";
    static constexpr const char* kDiamondPicture = "Dialog/WindfallOfFortune/Image/img_tjhc_peitu 1.png";

    static const engine::FieldTable& Fields();

    void Start() override;
    void GetGoodsButtonClick(const std::string& parameter);
    void CloseButtonClick(const std::string& parameter);

    std::string mGoodsItem;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Text> mAdNum;
    engine::Handle<engine::Image> mGoodsImage;

  private:
    void ShowMilestone();
};
