#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"
#include "model/HeroMantisBaseInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class HeroMantisSkillItem;
class MantisHeroUIRoot;
class SkillItemUI;
struct Static_MantisHero_t;

// The card of one hero mantis ("heroMantisBaseInfo", owned or a display record): picture, quality,
// attributes, power, level, stars, shards and talents, with level up, star up and the talent draw;
// costs are coloured by whether the player holds enough and refreshed on every prop change.
class MantisHeroMsgDialog : public BaseDialog, public IMessageHandler {
  public:
    static constexpr float kUpLvEffectTime = 0.84f;

    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    void ButtonClick(const std::string& param);
    void GMButtonClick(const std::string& parameter);
    void RefreshData();

    engine::Handle<engine::GameObject> mUpLvSkeletonGTran;
    std::string mUpLvSkeletonG;  // the level-up effect's template
    engine::Handle<engine::Text> mLvTxt, mSuiPianTxt;
    std::vector<engine::Handle<engine::Image>> mStarImgs;
    engine::Handle<MantisHeroUIRoot> mManitsUiRoot;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::Image> mMantisSignImg, mNameBgImg;
    engine::Handle<engine::Text> mPowerTxt;
    engine::Handle<engine::Image> mCarrerImg, mAreaBgImg;
    std::vector<engine::Handle<engine::Text>> mAttrsTxt;
    std::vector<engine::Handle<SkillItemUI>> mTalentItemUis;
    engine::Handle<engine::GameObject> mNoSkillItemSignObj;
    engine::Handle<HeroMantisSkillItem> mHeroMantisSkillItem;
    engine::Handle<engine::Text> mUpLvCosumeTxt, mUpTalentCosumeTxt;
    engine::Handle<engine::GameObject> mHaveSpecaileObj, mGMButtonDrawCard, mGMButtonAddMyMantis;

    HeroMantisBaseInfo mHeroMantisBaseInfo;
    std::vector<engine::Handle<engine::GameObject>> mUpLvSkeletons;

  private:
    HeroMantisBaseInfo& Record();
    void RunCallBack() const;
    void ShowFixedPart(const Static_MantisHero_t& row);
    void RefreshCosts(HeroMantisBaseInfo& hero);
    void UpLevel();
    void UpStar();
    void UpTalent();
    void PlayUpLvEffect();
    engine::GameObject* FreeUpLvEffect();
    bool mShown = false;
};
