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
class Text;
}  // namespace engine
class GoodsItem;
class MantisUIRoot;
struct Static_MantisType_t;

// The specimen claim: the species with the rolled part, its label and picture, the specimen
// rewards, and the claim that records the part and frees the bench.
class MantisSepcimentMakeFinishedDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kFlashDelay = 0.2f;

    void Start() override;
    void ButtonClick(const std::string& name);
    void CloseBtnClick(const std::string& name);

    engine::Handle<MantisUIRoot> mMantisUiRoot;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::Image> mMantisTypeImg;
    // Part labels: head, claw, body.
    std::vector<std::string> mMantisTypeSprites;
    engine::Handle<engine::Image> mMantisHeadImg, mMantisZhua1Img, mMantisZhua2Img, mMantisBodyImg;
    std::vector<engine::Handle<GoodsItem>> mRewardItems;
    std::vector<engine::Handle<engine::GameObject>> mHaveGetObjs;
    engine::Handle<engine::GameObject> mSpineObj;
    std::string mPath = "Common/ImageRes/MantisMinParts/";
    std::string mMantisID;
    MantisPartType mMantisPartType = MantisPartType::None;
    int mSlotIndex = 0;
    bool mIsGet = false;
    std::function<void()> mCallBack;

  private:
    void ShowPortrait();
    void ShowPart(const Static_MantisType_t& species);
    void ShowRewards(const Static_MantisType_t& species);
    void ShowPicture(const engine::Handle<engine::Image>& image, const Static_MantisType_t& species,
                     MantisPartType part, int suffix);
};
