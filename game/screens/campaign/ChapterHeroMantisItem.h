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
struct MyHeroMantisInfo;

// A cell of the hero line-up list: head, quality back and label, career, power, darkened while
// placed or barred by the chapter.
class ChapterHeroMantisItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Init(MyHeroMantisInfo* info, const std::vector<int>& restrictionTypes, int dataIndex, float power,
              std::function<void(int64_t, int)> clickCallBack);
    void ButtonClick(const std::string& param);
    void MsgBtnClick(const std::string& param);
    void CarrierBtnClick(const std::string& param);
    void ShowMantisPower(bool isShowPower);
    void SetIsFight(bool isFight);
    void RefreshPower();

    engine::Handle<engine::GameObject> mJinObj;
    engine::Handle<engine::GameObject> mDarkObj;
    engine::Handle<engine::Image> mMantisImg;
    engine::Handle<engine::GameObject> mHeroMsgObj;
    engine::Handle<engine::Image> mMantisQualityLabelIcon;
    engine::Handle<engine::Image> mBgImg;
    engine::Handle<engine::Image> mMantisCarrerImg;
    engine::Handle<engine::Text> mPowerTxt;
    engine::Handle<engine::GameObject> mShangZhenObj;
    std::function<void(int64_t, int)> mClickCallBack;
    int mDataIndex = 0;
    MyHeroMantisInfo* mCurMantisInfo = nullptr;  // the collection entry, rebound every time the list binds
    std::string mRemainTxt;
    bool mIsRestriction = false;
};
