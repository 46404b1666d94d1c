#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/GoodsInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisUIRoot;

// The shell game's reward: a prop, a species or a hero drawn over a slowly turning light whose
// colour is the quality; a click opens the detail popup of what it shows.
class GoodsReward : public engine::Component {
  public:
    static constexpr float kLightTurnSeconds = 30;

    static const engine::FieldTable& Fields();

    void OnDestroy() override;

    void Init(const GoodsInfo& info, bool isCanClick);
    void InitProp(const std::string& propID, int64_t propCount, bool isClick);
    void InitMantis(const std::string& mantisID, bool isClick);
    void InitHeroMantis(const HeroMantisBaseInfo& heroMantisBaseInfo, bool isClick);
    // Turns the light once every 30 s, for ever; a running turn is stopped first.
    void LightAnim();
    void SetButtonEnable();
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Image> mLightImg;
    engine::Handle<engine::GameObject> mClickBtnObj;
    engine::Handle<engine::GameObject> mPropRootObj;
    engine::Handle<engine::Image> mPropIconImg;
    engine::Handle<engine::Text> mPropCountTxt;
    engine::Handle<engine::GameObject> mMantisRootObj;
    engine::Handle<engine::Image> mMantisQualitySignImg;
    engine::Handle<MantisUIRoot> mMantisSpineRoot;
    engine::Handle<engine::GameObject> mHeroMantisRootObj;
    engine::Handle<engine::Image> mHeroMantisIcon, mHeroMantisQualityLabelIcon;

    bool mIsCanClick = true;
    GoodsType mCurrentGoodType = GoodsType::None;
    // As the reward cell's: the minimal record of what the last complete set-up shows.
    std::optional<GoodsInfo> mCurGoodInfo;
    engine::TweenPtr mSequeue;

  private:
    void Begin(GoodsType type, bool isClick);
    void Finish(const std::string& id, std::optional<HeroMantisBaseInfo> hero = std::nullopt);
    void SetLight(int quality) const;
    void StopLight();
};
