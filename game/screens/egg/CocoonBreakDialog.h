#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"
#include "model/BreedEggResultInfo.h"
#include "model/EggSourceType.h"
#include "model/MantisEggInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BreedItemUI;
class OpenEggSkeleGCtr;

// The egg screen: both parents, the child's expected aptitude, the hatch countdown with its skip
// offers, the opening price and the throw-away, for a nest egg or a stored one. Opening plays the
// break and then hands the child to the reward dialogs.
class CocoonBreakDialog : public BaseDialog, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();

    static constexpr const char* kEggPicture = "Dialog/CocoonBreakDialog/Res/img_fanyu_chongjian";
    static constexpr const char* kOpenButton = "Common/ImageBest/btn_tongyong_anniu.png";
    static constexpr const char* kOpenButtonShort = "Common/ImageBest/btn_tongyong_anniu5.png";
    static constexpr const char* kCatchSound = "Sound/CatchManti.mp3";
    static constexpr float kRefreshTime = 0.02f;

    // What the reward steps need of a hatched egg; they run after the dialog has gone.
    struct HatchOutcome {
        BreedEggResultInfo result;
        bool isWenDingBreed = false;
        float averageZhizhi = 0;
    };

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    void ButtonClick(const std::string& name);
    void Init();
    void ShowEggResult(const BreedEggResultInfo& result);
    bool IsSlidingOut() const { return mIsSlidingOut; }

    engine::Handle<engine::Text> mPropSkipCountTxt;
    engine::Handle<engine::GameObject> mFreeSkipObj;
    engine::Handle<engine::GameObject> mBGObj, mDownObj;
    engine::Handle<OpenEggSkeleGCtr> mOpenEggSkeleGCtr;
    engine::Handle<engine::Text> mYuJiZhizi;
    engine::Handle<engine::GameObject> mStableBreedObj, mNoStableBreedObj, mWaitTimeAdsObj;
    engine::Handle<engine::GameObject> mContentTran;
    engine::Handle<BreedItemUI> mFatherMantis, mMotherMantis;
    engine::Handle<engine::Image> mEggIconImg;
    engine::Handle<engine::GameObject> mWaitTimeAllObj;
    engine::Handle<engine::GameObject> mDownTimeFillRect;
    engine::Handle<engine::Text> mDownTimeTxt;
    engine::Handle<engine::Text> mGoldTxt;
    engine::Handle<engine::Image> mBreedLabelBgImg;
    engine::Handle<engine::GameObject> mBroodingObj;
    int mBreedingSlotIndex = 0;
    std::function<void(int)> mBreedCallBack;
    int mMaxDownTimeFillWidth = 506;
    engine::SequencePtr mSequeue;
    float mAverageZhizhi = 0;
    int mEggQuality = 0;
    bool mIsCanClose = true;
    bool mIsWenDingBreed = false;
    std::optional<MantisEggInfo> mMantisEggInfo;
    EggSourceType mEggSourceType = EggSourceType::Scene;
    bool mIsIndexChanged = false;
    float mFreeTime = 0;
    int64_t mNeedPropCount = 0;

  private:
    // The egg as the model holds it now: the nest slot or the store entry; null when it is gone.
    const MantisEggInfo* LiveEgg() const;
    bool IsSameEgg(const MantisEggInfo& other) const;
    void ShowCountdown(const MantisEggInfo& egg);
    void ShowSkipCost(int32_t downTime);
    void RefreshPrice();
    void RefreshCountdown();
    void AdSkipClick();
    void BroodClick();
    void ThrowEgg();
    void ReBind(int storeIndex);
    void CallBreedCallBack() const;
    void Revealed(std::shared_ptr<const HatchOutcome> outcome);
    void SlideOutAndClose();
    static void RewardStep(const std::shared_ptr<const HatchOutcome>& outcome);
    static void BonusStep(const std::shared_ptr<const HatchOutcome>& outcome);

    int64_t mRefreshTimer = -1;
    bool mSeenCountdownOver = false;
    bool mIsSlidingOut = false;
};
