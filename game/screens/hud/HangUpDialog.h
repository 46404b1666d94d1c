#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "model/GoodsInfo.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GoodsItem;

// The idle-reward panel: the accumulated idle time, the cap and the rewards so far, refreshed every
// second, claimed once or doubled after an ad.
class HangUpDialog : public ClosableDialog {
  public:
    static constexpr float kCellScale = 0.85f;
    // From this much idle time the single claim first offers the doubled one.
    static constexpr int64_t kDoubleOfferSeconds = 3600;

    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& param);
    void UpdateUI();

    engine::Handle<engine::Text> mRemainTxt, mDownTimeTxt;
    std::string mGoodItemPrefab;
    engine::Handle<engine::GameObject> mRewardParentTran, mAdsObject;
    std::vector<GoodsInfo> mGoodInfos;
    std::vector<engine::Handle<GoodsItem>> mGoodItemObjs;
    int mMinCount = 3;

  private:
    void AddCell();
    // Tips the least time and answers false while too little time has gathered.
    static bool HasLeastTime();
    void OneGet();
    void MultGet();
    void Claim(int multiple);
};
