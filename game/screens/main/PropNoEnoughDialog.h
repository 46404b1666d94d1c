#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "model/GoodsInfo.h"
#include "screens/main/ClosableDialog.h"
#include "tables/TableTypes.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct PropShortageKind;
using GoodsList = std::vector<GoodsInfo>;

// The shortage prompt: for a missing gold, diamond, experience, soul, god-diamond or egg-skip prop
// it offers the day's limited reward for watching an ad. Parameters: "propID" (text) and,
// optionally, "callBack" (std::function<void()>, run after a granted claim).
class PropNoEnoughDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    // "GetReward" offers the ad; "Close" closes.
    void ButtonClick(const std::string& name);

    std::string mGoodItemObj;  // the reward cell's template key
    engine::Handle<engine::GameObject> mGoodItemParentTran;
    engine::Handle<engine::Image> mContenIconImg;
    engine::Handle<engine::Text> mRemainCountTxt;

    // The day's caps read when the prompt starts; experience, souls and god diamonds keep theirs in
    // the gold cap.
    int mMaxGetGoldCount = 0;
    int mMaxGetDiamondCount = 0;
    int mMaxGetSkipBreedEggCount = 0;
    PropType mPropType = PropType::None;

  private:
    void Init();
    void OfferAd();
    void OnClaimed(const PropShortageKind& kind, const GoodsList& granted);
};
