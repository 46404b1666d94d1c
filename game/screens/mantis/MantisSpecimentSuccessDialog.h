#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "tables/TableTypes.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The specimen roulette: lights the head, claw and body pictures in turn on the engine's fixed-rate
// step, slows down and stops on the part rolled before it opened; it closes only once stopped and
// hands the same five parameters to the claim dialog.
class MantisSpecimentSuccessDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void FixedUpdate() override;
    void ButtonClick(const std::string& name);
    // Collecting a finished bench: rolls the part (1 to 3) and opens the roulette with whether the
    // species has that part already; callBack runs after a successful claim.
    static void Collect(int slotIndex, const std::string& mantisId, std::function<void()> callBack);

    // Tuning (the template refuses values of 0 or below, with which the roulette could never stop).
    float mChangeInterval = 0.2f;
    float mSpeed = 2;
    float mDeSpeed = 1;
    float mMinSpeed = 0.8f;

    int mStartIndex = 0;
    float mChangeIntervalTemp = 0;
    bool mIsCanClose = false;
    std::string mMantisID;
    MantisPartType mMantisPartType = MantisPartType::None;
    int mSlotIndex = 1;
    bool mIsGet = false;
    std::function<void()> mCallBack;
    std::string mPath = "Common/ImageRes/MantisMinParts/";

    std::vector<engine::Handle<engine::GameObject>> mMantisPartObjs;
    engine::Handle<engine::Image> mMantisHeadImg, mMantisZhua1Img, mMantisZhua2Img, mMantisBodyImg,
        mQualityBgImg;
    engine::Handle<engine::GameObject> mIsNewSignObj, mRemainTxtObj;

  private:
    void ReadParameters();
    void ShowPictures();
    void Advance(float dt);
    void ShowOnly(size_t index);
    void Stop();
};
