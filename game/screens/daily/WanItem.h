#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "model/GoodsInfo.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Text;
}  // namespace engine
class GoodsReward;

// One bowl of the shell game: its skeletal bowl, the reward kept under it and the taps on either.
class WanItem : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();
    // How long the opened bowl waits before its reward comes into sight.
    static constexpr float kRevealDelay = 1.0f;

    void Init(const std::optional<GoodsInfo>& goodsInfo, int index, std::function<void(int)> callBack);
    void OpenRewardSkeletonG(std::function<void(const std::optional<GoodsInfo>&)> callBack);
    void ResetEmptyData();
    void SetSkeletonState(const std::string& state);
    void IsShowReward(bool isShow);
    void ShowWarClick(bool wanCanClick);
    void ShowAdObj(bool isShow);
    void ButtonClick(const std::string& name);

    engine::Handle<engine::GameObject> mGoodItemBtn, mWanBtn, mAdObj;
    engine::Handle<GoodsReward> mGoodsReward;
    engine::Handle<engine::Text> mIndexTxt;
    engine::Handle<engine::SkeletonAnimation> mSkeletonG;
    engine::Handle<engine::GameObject> mOpenBeforeGoodItemTran, mOpenAfterGoodItemTran;
    std::optional<GoodsInfo> mGoodInfo;
    std::function<void(int)> mCallBack;
    int mIndex = 0;
    // The last animation played, for the views that follow the bowl.
    std::string mSkeletonState;
};
