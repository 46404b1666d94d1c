#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisUIRoot;
class SkillItemUI;

// The result of a devour: the main after it ("mantisBaseInfo") with its new talents marked, the
// power change against "olderPower", and after a molt ("IsYu") the molt bonus.
class TalentDevouringDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);
    void CarrerBtnClick(const std::string& name);

    engine::Handle<engine::Text> mAttackValueType, mHpValueType;
    engine::Handle<engine::GameObject> mYuHuaObj;
    engine::Handle<engine::Image> mZhiZhiQualityIcon, mCarrerIconImg, mAddZiZhiTitleICon;
    engine::Handle<engine::Text> mAddPowerTxt, mZhiZiTxt, mPowerTxt;
    engine::Handle<engine::GameObject> mNoSkillObj;
    std::vector<engine::Handle<SkillItemUI>> mSkillItems;
    engine::Handle<engine::Image> mAreaSlotImg;
    engine::Handle<MantisUIRoot> mMantisSpine;
    engine::Handle<engine::Image> mShenOrYiImg;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::Image> mMantisQualityBgIconImg, mMantisQualityIconImg;
    std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";

  private:
    void ShowMoltBonus();
};
