#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisSpineRoot;
class SkillItemUI;

// One slot card of the talent canteen (slot 0 the main, 1 the sub): the mantis on its skeletal
// view with name, power, quality, aptitude grade, star offset and talent slots, or the empty look;
// a tap opens the chooser for its slot.
class TalentCanteenMantisItem : public engine::Component {
  public:
    using ClickCallBack = std::function<void(int)>;

    static const engine::FieldTable& Fields();

    void Init(int64_t mantisUid, ClickCallBack clickCallBack);
    // The filled look for an owned uid, else the empty look.
    void RefreshItem(int64_t mantisUid);
    void CtrIsShowUI(bool isShow);
    void ButtonClick(const std::string& name);

    engine::Handle<engine::GameObject> mCommonObj, mHideObj, mClickObj, mTalentBgObj, mNoTanlentObj;
    int mSelectIndex = 0;
    engine::Handle<engine::GameObject> mHaveMantisObj, mNoHaveMantisObj;
    engine::Handle<MantisSpineRoot> mMantisSpineRoot;
    engine::Handle<engine::Image> mQualityImg, mZhiziPingFenSignIcon;
    engine::Handle<engine::Text> mNameTxt, mPowerTxt;
    std::vector<engine::Handle<SkillItemUI>> mTalentItemUIs;
    engine::Handle<engine::GameObject> mDefaultTans;
    engine::Handle<engine::Text> mStarQuality;
    ClickCallBack mClickCallBack;

  private:
    void InitHaveMantis(int64_t uid);
    void InitNoHaveMantis();
    void GoHome();
};
