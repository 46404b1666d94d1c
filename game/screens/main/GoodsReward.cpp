/*
 * Shows one good at a time: a set-up method activates the root of its kind, looks up the table
 * row, fills pictures and light, and stores the record that a click hands to the detail popup.
 * Init picks the set-up method by type and then starts the light; the three Init methods for a
 * kind can also be called directly, but leave the light's visibility and turning alone. Each of
 * them runs between Begin and Finish, so the record exists only after a successful lookup. The
 * turning tween is held in mSequeue and has to be stopped before the component goes.
 */
#include "screens/main/GoodsReward.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "model/GameFunction.h"
#include "screens/main/GoodsArt.h"
#include "screens/kit/MantisUIRoot.h"
#include "tables/StaticDataInterface.h"

using Art = GoodsArt;

const engine::FieldTable& GoodsReward::Fields() {
    using engine::Field;
    static const engine::FieldTable table{
        Field("mLightImg", &GoodsReward::mLightImg),
        Field("mClickBtnObj", &GoodsReward::mClickBtnObj),
        Field("mPropRootObj", &GoodsReward::mPropRootObj),
        Field("mPropIconImg", &GoodsReward::mPropIconImg),
        Field("mPropCountTxt", &GoodsReward::mPropCountTxt),
        Field("mMantisRootObj", &GoodsReward::mMantisRootObj),
        Field("mMantisQualitySignImg", &GoodsReward::mMantisQualitySignImg),
        Field("mMantisSpineRoot", &GoodsReward::mMantisSpineRoot),
        Field("mHeroMantisRootObj", &GoodsReward::mHeroMantisRootObj),
        Field("mHeroMantisIcon", &GoodsReward::mHeroMantisIcon),
        Field("mHeroMantisQualityLabelIcon", &GoodsReward::mHeroMantisQualityLabelIcon),
        engine::Handler("ButtonClick", &GoodsReward::ButtonClick)};
    return table;
}

void GoodsReward::OnDestroy() {
    // The turn loops for ever and would not end by itself, so it is killed before its target goes
    // away.
    StopLight();
}

void GoodsReward::Init(const GoodsInfo& info, bool isCanClick) {
    // Hidden first and shown again only for heroes and species, so a cell reused for a prop does
    // not keep the light of its former content.
    Art::SetActiveOf(mLightImg, false);
    switch (info.type) {
        case GoodsType::HeroMantis:
            Art::SetActiveOf(mLightImg, true);
            // A missing hero record becomes a default one, so the ID lookup in InitHeroMantis
            // decides what happens instead of an access to an empty optional.
            InitHeroMantis(info.heroMantisInfo.value_or(HeroMantisBaseInfo{}), isCanClick);
            break;
        case GoodsType::Mantis:
            Art::SetActiveOf(mLightImg, true);
            InitMantis(info.ID, isCanClick);
            break;
        case GoodsType::Props:
            InitProp(info.ID, info.count, isCanClick);
            break;
        default:
            break;
    }
    LightAnim();
}

void GoodsReward::Begin(GoodsType type, bool isClick) {
    mIsCanClick = isClick;
    SetButtonEnable();
    mCurrentGoodType = type;
    // Cleared before any lookup: if the row is missing, the early return leaves no record, and a
    // click cannot open the details of the previous good.
    mCurGoodInfo.reset();
    // One comparison per root keeps at most one of the three active, whatever the cell showed
    // before.
    Art::SetActive(mPropRootObj, type == GoodsType::Props);
    Art::SetActive(mMantisRootObj, type == GoodsType::Mantis);
    Art::SetActive(mHeroMantisRootObj, type == GoodsType::HeroMantis);
}

void GoodsReward::Finish(const std::string& id, std::optional<HeroMantisBaseInfo> hero) {
    // Called last by each set-up method, once its row is found; the hero data is passed only for
    // heroes and is empty otherwise.
    mCurGoodInfo = Art::Record(mCurrentGoodType, id, std::move(hero));
}

void GoodsReward::SetLight(int quality) const {
    Art::SetSprite(mLightImg, Art::Numbered("Dialog/SanYuanGuiDongDialog/Res/img_sxgd_pinzhi", quality));
}

void GoodsReward::InitProp(const std::string& propID, int64_t propCount, bool isClick) {
    Begin(GoodsType::Props, isClick);
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
    if (!prop) {
        Log::Error("prop表中不存在" + propID);
        return;
    }
    if (engine::Text* count = mPropCountTxt.Get())
        count->text = GameFunction::GetScienceNumber(Art::ShownCount(*prop, propCount));
    const bool shard = static_cast<PropType>(prop->Type) == PropType::HeroMantisSui;
    // Set both ways, because a reused cell may have hidden the icon for an earlier shard. A shard
    // still gets its count and light sprite.
    Art::SetActiveOf(mPropIconImg, !shard);
    SetLight(prop->Quality);
    if (!shard && !prop->Icon.empty()) Art::SetSprite(mPropIconImg, Art::PropIcon(prop->Icon));
    Finish(propID);
}

void GoodsReward::InitMantis(const std::string& mantisID, bool isClick) {
    Begin(GoodsType::Mantis, isClick);
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisID);
    if (!species) return;
    SetLight(species->Quality);
    Art::SetSprite(mMantisQualitySignImg, Art::QualityLabel(species->Quality));
    if (MantisUIRoot* portrait = mMantisSpineRoot.Get()) {
        portrait->SetShowOrHide(true);
        portrait->SetMantiParts(mantisID, nullptr);
    }
    Finish(mantisID);
}

void GoodsReward::InitHeroMantis(const HeroMantisBaseInfo& heroMantisBaseInfo, bool isClick) {
    Begin(GoodsType::HeroMantis, isClick);
    const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetMantisHero(heroMantisBaseInfo.ID);
    if (!hero) {
        Log::Error("不存在的" + heroMantisBaseInfo.ID);
        return;
    }
    Art::SetSprite(mHeroMantisIcon, Art::HeroPicture(hero->Icon));
    Art::SetSprite(mHeroMantisQualityLabelIcon, Art::HeroQualityLabel(hero->Quality));
    // Hero qualities count in the opposite direction to the picture numbers: one step more in
    // quality gives a picture number one lower.
    SetLight(Art::kHeroFrameBase - hero->Quality);
    Finish(heroMantisBaseInfo.ID, heroMantisBaseInfo);
}

void GoodsReward::StopLight() {
    // Safe to call with no turn running, so LightAnim and OnDestroy need no check of their own.
    if (mSequeue) mSequeue->Kill();
    mSequeue.reset();
}

void GoodsReward::LightAnim() {
    StopLight();
    engine::Image* light = mLightImg.Get();
    if (!light) return;
    engine::GameObject* object = light->GetGameObject();
    // The target is relative to the present angle, for example from 90 to -270. A full turn ends
    // in the orientation it began with, so the restart does not show, and linear easing keeps 12
    // degrees per second without slowing at the seam.
    mSequeue = engine::Tweens::Rotate(object, object->GetTransform().localRotation - 360, kLightTurnSeconds)
                   ->SetEase(engine::Ease::Linear)
                   ->SetLoops(engine::Tween::kForever, engine::LoopType::Restart);
}

void GoodsReward::SetButtonEnable() {
    Art::SetActive(mClickBtnObj, mIsCanClick);
}

void GoodsReward::ButtonClick(const std::string& /*name*/) {
    // The flag is tested here as well as on the click object, so a click that still arrives while
    // clicking is off opens nothing.
    if (mIsCanClick) Art::OpenDetail(mCurrentGoodType, mCurGoodInfo);
}
