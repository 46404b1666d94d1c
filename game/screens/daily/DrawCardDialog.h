#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"
#include "model/GoodsInfo.h"

using GoodsList = std::vector<GoodsInfo>;

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The divine-cocoon draw for hero mantises over the farm's chrysalis: price, ad charges with their
// refill countdown, the pity count, and the 3 s chrysalis show before the goods are shown.
class DrawCardDialog : public BaseDialog, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kShowTime = 3.0f;

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    void RefreshUI();
    void UpdateDownTimeCD();
    void ButtonClick(const std::string& param);
    void GMButtonClick(const std::string& parameter);

    // The chrysalis show's quality for a draw's goods: 1, raised by heroes, their shards and mantises.
    static int AnimationQuality(const GoodsList& goods);
    // Draws left to the pity hero: at least 1.
    static int64_t RemainDraws(const std::string& floors);

    engine::Handle<engine::CanvasGroup> mCanvasGroup;
    engine::Handle<engine::Image> mBgBtnImg, mAdBtnImg, mAdIconImg;
    std::vector<std::string> mBgBtnSprites, mAdIconSprites;
    engine::Handle<engine::Text> mConsumeTxt, mAdCountTxt, mDownTimeTxt, mRemainRewardTxt;
    std::vector<engine::Handle<engine::GameObject>> mNormalOpenObjs, mAdOpenObjs;
    float mOpenAnimSpeed = 0.2f;
    std::function<void(int64_t)> mCallBack;
    bool mIsOpenEgg = false;
    engine::SequencePtr mSequence;

  private:
    void Fade(float alpha, float delay);
    void Draw(bool isAds);
    void ShowDraw(const GoodsList& goods);
    void FinishDraw(const GoodsList& goods);
    void Close();
    // Destroyed by someone else: the farm is left as the caller set it, with the cover gone.
    void LeaveFarm() const;

    bool mIsClosing = false;
};
