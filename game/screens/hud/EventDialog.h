#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "model/GoodsInfo.h"
#include "model/TrainEventInfo.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class EventMantis;
class SkillItemUI;
struct Static_MantisEvent_t;

// One training event ("eventUid"): its texts, its mantis or goods picture, the two options with their
// rewards, the free points with the refill countdown and the ad milestone. "agree" spends a free
// point, or a rewarded ad when none is left; "disagree" is free. An outcome the mantis could no
// longer take is refused before anything is spent.
class EventDialog : public ClosableDialog {
  public:
    static constexpr const char* kWaitTip = "请等待次数恢复";
    // A milestone grade better than this one shows this grade's label and the difference as a badge.
    static constexpr int kLabelGrade = 100;

    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);
    void CloseButtonClick(const std::string& name);
    // The points line, the refill countdown and which of the free and the ad marks shows.
    void RefreshPoints();
    // The operation's reason for refusing the event's outcome; empty when it would be taken.
    static std::string RefusalOf(const TrainEventInfo& event);
    // An option's amount: factor × the base amount, cut to a whole number.
    static int64_t OptionAmount(float factor, int64_t base);

    TrainEventInfo trainEventData;
    const Static_MantisEvent_t* mEventData = nullptr;
    // Its own dictionary for the result dialogs (it hides the opening parameters).
    DialogParametersPtr parameters;
    engine::Handle<engine::Text> mDescribe, mRewardDes, mOptionDescribe1, mOptionDescribe2;
    engine::Handle<EventMantis> mEventMantis;
    engine::Handle<engine::GameObject> mGoldOrDiamond;
    engine::Handle<engine::Image> mGoldOrDiamondImage;
    engine::Handle<engine::GameObject> mButtonGoldOrDiamond1, mButtonGoldOrDiamond2;
    engine::Handle<engine::Image> mGoldOrDiamondImage1, mGoldOrDiamondImage2;
    engine::Handle<engine::Text> mGoldOrDiamondNum1, mGoldOrDiamondNum2;
    engine::Handle<engine::GameObject> mGetTalent, mTalentUp, mQualificationUp;
    engine::Handle<SkillItemUI> TalentItemUI;
    engine::Handle<engine::Text> mFreeNum, mFreeTime;
    engine::Handle<engine::GameObject> Free, Ad;
    engine::Handle<engine::Text> AdNum;
    engine::Handle<engine::Image> QualityTextImage;
    engine::Handle<engine::Text> mStarQuality;

  private:
    int RewardType() const;
    void ShowEvent();
    void ShowOptions();
    void ShowGoodsOptions(int type);
    void ShowMilestone();
    // The hour of the chapter's ad reward that gold, diamond and experience options multiply.
    std::optional<GoodsInfo> BaseGoods() const;
    void Agree();
    void AgreeAfterAd();
    void Disagree();
    bool Resolve(int selectIndex, bool isAds);
    void GrantGoods(float factor);
    void ApplyAccepted();
    void OpenResult(const char* path, const std::string& key, const std::any& value);
    void DropStale(const std::string& reason);
};
