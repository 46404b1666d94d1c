#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "model/GoodsInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisUIRoot;
class SkillItemUI;

// Shows one newly obtained mantis ("mantisInfo"): portrait, quality, kind, attributes, talents and,
// after hatching ("isBreed"), how its aptitude compares with its parents' average, with an offer
// to release it at once.
class ShowRewardMantisDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);
    void SellBtnClick(const std::string& name);
    void CarrerBtnClick(const std::string& name);
    // The aptitude difference shown: floor(extra aptitude - average).
    static int AptitudeDifference(float extraZiZhi, float average);

    engine::Handle<MantisUIRoot> mMantisSpine;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::Image> mCarrerIconImg, mMantisQualityBgIconImg, mMantisQualityIconImg;
    engine::Handle<engine::Text> mStarQuality;
    engine::Handle<engine::Image> mAreaSlotImg, mShenOrYiImg;
    std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
    engine::Handle<engine::Text> mPowerTxt, mHpTxt, mAttackTxt, mAttackSpeedTxt, mMoveSpeedTxt, mZhiZiTxt;
    engine::Handle<engine::Image> mZhiZhiQualityIcon;
    std::vector<engine::Handle<SkillItemUI>> mSkillItems;
    engine::Handle<engine::GameObject> mNoSkillObj;
    engine::Handle<engine::Image> mAddZiZhiTitleICon;
    engine::Handle<engine::Text> mAddZhizhiTxt;
    engine::Handle<engine::GameObject> mSellObj, mTipObj, mNormalTipObj;
    bool mIsBreed = false;

  private:
    void ShowMantis(MantisBaseInfo& mantis);
    void ShowAptitudeArrow(const MantisBaseInfo& mantis);
    std::optional<MantisBaseInfo> mMantis;
};
