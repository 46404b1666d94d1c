#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "model/HeroMantisBaseInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MantisHeroUIRoot;

// The result of a star-up ("mantisBaseInfo" after it, "oldPower", "oldAttr" before): the stars
// before and after, and power, life and attack before and after.
class HeroMantisUpStarDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);
    void CarrerButtonClick(const std::string& name);

    engine::Handle<engine::Image> mCircleImg;
    std::vector<engine::Handle<engine::Image>> mOldStarImgs, mNewStarImgs;
    engine::Handle<engine::Image> mCarrerImg, mQualityLabelImg, mNameBgImg;
    engine::Handle<engine::Text> mNameTxt, mOldPowerTxt, mNewPowerTxt, mOldHpTxt, mNewHpTxt, mOldAttackTxt,
        mNewAttackTxt;
    engine::Handle<MantisHeroUIRoot> mMantisUiRoot;
    HeroMantisBaseInfo mHeroMantisBaseInfo;
};
