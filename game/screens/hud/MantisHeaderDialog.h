#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MantisUIRoot;
struct MyMantisInfo;

// The mantis header of the training-event card and its result dialogs: portrait, pedestal and kind
// badge, final aptitude and its grade, fight power, quality label, plate and grade-offset badge, name.
class MantisHeaderDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    // Fills the header from the owned mantis; an unknown uid is logged and answers null.
    MyMantisInfo* ShowMantis(int64_t uid);
    // The result dialogs' way out: closes, then runs the opener's "callBack".
    void CloseAndCallBack();

    int64_t mMantisUid = 0;
    engine::Handle<MantisUIRoot> mMantisUiRoot;
    engine::Handle<engine::Image> mDiBanImg, mYiOrZhenImg, mZhiZiQualityImg, mQualityImg, mQualityBgImg;
    engine::Handle<engine::Text> mZhiZhiTxt, mFightTxt, mNameTxt, mStarQuality;
};
