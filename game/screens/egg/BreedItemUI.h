#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/MyMantisInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisSpineRoot;
class SkillItemUI;

// A parent card of the egg screen: the parent as a skeletal mantis on its pedestal with quality,
// aptitude and talents, or the empty slot's silhouette. Sex 1 is the father, 2 the mother.
class BreedItemUI : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    static constexpr int kFather = 1;
    static constexpr int kMother = 2;
    static constexpr float kQualityX = 97;
    static constexpr float kQualityY = 120;

    void Init(const MyMantisInfo* mantisInfo, int sex);
    void SetNull(int64_t uid);
    void SetNormal(const MyMantisInfo& mantisInfo);
    void InitNull(int64_t uid, int sex);
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Image> mZhiZiQualityIcon, mQualityIcon;
    engine::Handle<engine::Text> mZhiziTxt;
    engine::Handle<engine::GameObject> mNoSkillObj;
    std::vector<engine::Handle<SkillItemUI>> mSkillItems;
    engine::Handle<engine::Image> mAreaImg;
    engine::Handle<engine::GameObject> mHideMantisObj;
    engine::Handle<MantisSpineRoot> mMantisSpine;
    engine::Handle<engine::GameObject> mHeartSkeletonGObj;
    engine::Handle<engine::Image> mSexImg;
    std::optional<MyMantisInfo> mMyMantisInfo;
    int mSex = 0;
    std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
    engine::Handle<engine::Text> mStarQuality;
    bool mIsSetOpposite = false;

  private:
    void ShowEmptySlot();
    bool IsFather() const { return mSex == kFather; }
};
