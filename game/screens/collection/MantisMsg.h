#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/MantisBaseInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisSpineRoot;
class MantisUIRoot;
class SkillItemUI;

// The detail panel of one mantis: picture, name, power, aptitude and grade, quality, career, four
// attributes, talents, special kind, star offset and molt state, with release, lock and career
// help. Embedded in the collection list and in the mantis popup.
class MantisMsg : public engine::Component {
  public:
    using UidCallBack = std::function<void(int64_t)>;

    static const engine::FieldTable& Fields();

    // No record: the empty look (the callbacks set before stay). The flag is not used: the quality
    // plate always shows.
    void Init(const MantisBaseInfo* mantisInfo, bool isShowBg, UidCallBack sellCallBack,
              UidCallBack refreshLockAct);
    void ButtonClick(const std::string& param);
    void GMButtonClick(const std::string& parameter);
    // Forward to the picture the template set, the skeletal view first.
    void SetShowOrHide(bool isShow);
    void SetMantis(const std::string& mantisTypeId);

    engine::Handle<engine::GameObject> mLockObj, mNoLockObj;
    engine::Handle<engine::Image> mYuHuaLabelImg;
    std::vector<std::string> mYuHuaLabelSprites;  // [0] molted, [1] not molted
    engine::Handle<engine::Image> mZhiZhiQualityImg;
    engine::Handle<engine::Text> mPingFenTxt;
    engine::Handle<engine::Image> mAreaSlotImage;
    engine::Handle<MantisSpineRoot> mMantisSpineCtr;
    engine::Handle<MantisUIRoot> mMantisUIRootCtr;
    engine::Handle<engine::Image> mMantisQualityBgImg;
    engine::Handle<engine::Text> mPowerTxt;
    engine::Handle<engine::Image> mShenOrYiOrNormalImg;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::Image> mQualityImg, mCarrerTypeImg;
    std::vector<engine::Handle<engine::Text>> mAttrsTxt;
    std::vector<engine::Handle<SkillItemUI>> mSkillItemUis;
    engine::Handle<engine::GameObject> mNoSkillObj;
    engine::Handle<engine::Text> mStarQuality;

    UidCallBack mSellCallBack, mRefrshLockCallBack;
    int64_t mMantisUid = -1;
    bool mIsShowBg = false;
    std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
    std::optional<MantisBaseInfo> mMantisBaseInfo;

  private:
    void SetMantisData();
    void SetDefaultData();
    void SetMoltLabel(bool molted);
    void SetLockMarks(bool locked);
    void Sell();
    void Release(int64_t uid);
    void Lock(bool isLock);
};
