#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisUIRoot;
struct SpecimenSlotInfo;

// One species of the specimen screen: its portrait in the specimen tones, the parts made so far,
// and its bench's countdown or finished mark; a tap starts, speeds up or collects its specimen.
class MantisSpecimenItem : public BaseDialog {
  public:
    enum class DoSpecimentType { None = 0, Doing = 1, Finished = 2 };
    using BenchCallBack = std::function<void(int)>;

    static const engine::FieldTable& Fields();

    // An empty id hides the cell.
    void Init(const std::string& mantisID, BenchCallBack startCallBack, BenchCallBack endCallBack);
    void Refresh();
    void ButtonClick(const std::string& name);

    std::string mMantisID;
    int mAllMantisTypeCount = 3;
    int64_t mSchedulerUid = -1;
    bool mIsHaveSpeciment = false;
    DoSpecimentType mDoSpecimentType = DoSpecimentType::None;
    BenchCallBack mStartSpecimentCallBack, mEndSpecimentCallBack;
    engine::Handle<engine::GameObject> mAllObj;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<MantisUIRoot> mMantisUIRoot;
    engine::Handle<engine::GameObject> mNoHaveSpecimenObj, mHaveSpecimentObj;
    engine::Handle<engine::Text> mHaveSpecimentCountTxt;
    engine::Handle<engine::Image> mFillImg;
    engine::Handle<engine::GameObject> mSpecimentFinishedObj, mDoingSpecimentObj;
    engine::Handle<engine::Text> mDoingSpecimentDownTimeTxt;
    engine::Handle<engine::GameObject> mDoSpecimentFinishedObj;

  private:
    // The first bench holding the species; null when none.
    const SpecimenSlotInfo* Bench() const;
    int BenchIndex() const;
    void ShowBench();
    void StopTimer();
    void ShowTime();
    void OpenDoing();
};
