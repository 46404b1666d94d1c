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
class MantisUIRoot;
struct MantisBaseInfo;

// One cell of the collection list: portrait on its stand, name, power or aptitude, quality, career,
// special kind, star offset, molts, lock marks, the selection light and the canteen's main or sub
// mark; or the empty look.
class MantisWidget : public engine::Component {
  public:
    using CallBack = std::function<void(int64_t uid, int dataIndex)>;

    static const engine::FieldTable& Fields();

    void Init(MantisBaseInfo& mantisInfo, int dataIndex, bool isShowPower, CallBack callBack);
    void SetNoDataState(bool isShowMsg);
    void RefreshLight(int selectDataIndex);
    void ShowLight(bool isShow);
    // The main (0) or sub (1) mark when the uid is at that place of the canteen's list.
    void ShowTalentCanteen(const std::vector<int64_t>& uids);
    // The lock marks by the owned record's flag.
    void RefreshLockState();
    void CtrShowPowerOrZhizhi(bool isShowPower);
    void ButtonClick(const std::string& name);
    void CarrerBtnClick(const std::string& name);

    engine::Handle<engine::GameObject> mUnlockObj, mNoUnlockObj;
    std::vector<std::string> mZhuOrFuSprites;
    engine::Handle<engine::Text> mZhiZiTxt;
    engine::Handle<engine::Image> mAreaSlotImg;
    engine::Handle<engine::Text> mPowerTxt;
    engine::Handle<MantisUIRoot> mMantisUIRoot;
    engine::Handle<engine::GameObject> mMsgObj;
    engine::Handle<engine::Image> mBgImg;
    engine::Handle<engine::Text> mMoltCountTxt;
    engine::Handle<engine::Image> mQuaityIconImg, mShenOrYiIconImg, mAttackTypeIconImg;
    engine::Handle<engine::GameObject> mLightObj, mHideObj;
    engine::Handle<engine::Text> mName;
    engine::Handle<engine::Image> mTalentSignImg;
    engine::Handle<engine::Text> mStarQuality;

    CallBack mCallBack;
    int64_t mUID = -1;
    int mDataIndex = -1;
    std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
};
