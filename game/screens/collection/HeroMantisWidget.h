#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/HeroMantisBaseInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One hero of the roster: its frame, head and quality label (grey for a hero not owned), name,
// career, level, star and the shard bar towards the next star.
class HeroMantisWidget : public engine::Component {
  public:
    static constexpr const char* kFrame = "Common/ImageRes/MantisHeroQuality/img_shenpin_pinzhidi_2_";

    static const engine::FieldTable& Fields();

    void Init(const HeroMantisBaseInfo& heroMantisBaseInfo);
    // Level, star, shards; also the card's callback after a level or star change.
    void RefreshLVANDSTAR();
    void ButtonClick(const std::string& name);
    void CarrarClick(const std::string& name);

    engine::Handle<engine::Image> mBgQualityImg, mMantisIcon, mQualityLabelImg, mNameBgImg,
        mAttackTypeIconImg;
    engine::Handle<engine::Image> mStarImg;
    engine::Handle<engine::Text> mLvTxt, mStarTxt, mSuiPianTxt;
    engine::Handle<engine::Image> mSuiPianFillImg;
    engine::Handle<engine::GameObject> mSuiPianCanUpObj;
    engine::Handle<engine::Text> mNameTxt;
    HeroMantisBaseInfo mHeroBaseInfo;

  private:
    // The owned record when the hero is owned, else the display record.
    HeroMantisBaseInfo& Record();
};
