#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/GoodsInfo.h"
#include "tables/StaticSevenDayTaskReward.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GoodsItem;

// One point milestone of the seven-day challenge: its requirement, reward and received look.
class SevenRewardItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Init(const std::string& id);
    void ButtonClick(const std::string& name);
    // The held challenge points; 0 when none are held.
    static int64_t HeldPoints();

    engine::Handle<GoodsItem> mGoodItem;
    engine::Handle<engine::Text> mProcessTxt;
    engine::Handle<engine::GameObject> mGetSignObj, mMaskObj, mRedObj, mLight2Obj;
    std::string mSevendRewardId;
    std::optional<Static_SevenDayTaskReward_t> mSevenRewardData;
    bool mIsGetReward = false;
    std::optional<GoodsInfo> mCurGoodInfo;

  private:
    void ShowReceived(bool received);
    void ShowClaimable(bool claimable);
    void Claim();
};
