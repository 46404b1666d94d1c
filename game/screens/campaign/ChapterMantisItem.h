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
struct MyMantisInfo;

// A cell of the normal line-up list: portrait, quality, career, power and the marks for placed,
// barred by the chapter and same type name as a placed mantis.
class ChapterMantisItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    static constexpr int kEmptyQuality = 107;

    void Init(MyMantisInfo* info, const std::vector<int>& restrictionTypes, int dataIndex, float power,
              std::function<void(int64_t, int)> clickCallBack);
    void ButtonClick(const std::string& param);
    void MsgBtnClick(const std::string& param);
    void CarrierBtnClick(const std::string& param);
    void ShowMantisPower(bool isShowPower);
    void SetIsFight(bool isFight);
    void SetMask(bool isSetMask);

    engine::Handle<engine::GameObject> mJinObj;
    engine::Handle<engine::GameObject> mMaskObj;
    engine::Handle<engine::Image> mBgImg;
    engine::Handle<engine::GameObject> mMantisRootObj;
    engine::Handle<engine::Image> mMantisCarrerImg;
    engine::Handle<MantisUIRoot> mMantisSpineRoot;
    engine::Handle<engine::Text> mPowerTxt;
    engine::Handle<engine::GameObject> mShangZhenObj;
    std::function<void(int64_t, int)> mClickCallBack;
    int mDataIndex = 0;
    MyMantisInfo* mCurMantisInfo = nullptr;  // the collection entry, rebound every time the list binds
    bool mIsSampleName = false;
    bool mIsRestriction = false;
    std::string mRemainTxt;
};
