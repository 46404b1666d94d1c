#include "screens/main/GoodsItem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "framework/UnityHelper.h"
#include "model/GameFunction.h"
#include "screens/mantis/MantisUIRoot.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr int kEmptyFrame = 107;
constexpr int kHeroFrameBase = 104;  // hero qualities run the other way from goods qualities

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

template <typename T>
void SetActiveOf(const engine::Handle<T>& component, bool active) {
    if (T* c = component.Get()) c->GetGameObject()->SetActive(active);
}

void SetSprite(const engine::Handle<engine::Image>& image, const std::string& path) {
    if (image.Get()) UnityHelper::UpdateSprite(path, image, true);
}

std::string Numbered(const char* path, int number) {
    return path + std::to_string(number) + ".png";
}

// The summed count of the goods with the id; zero without a list.
int64_t CountOf(const std::optional<GoodsList>& goods, const std::string& id) {
    int64_t sum = 0;
    if (!goods) return sum;
    for (const GoodsInfo& g : *goods)
        if (g.ID == id) sum += g.count;
    return sum;
}

}  // namespace

const engine::FieldTable& GoodsItem::Fields() {
    using engine::Field;
    static const engine::FieldTable table{
        Field("mClickBtnObj", &GoodsItem::mClickBtnObj),
        Field("mBgIconImg", &GoodsItem::mBgIconImg),
        Field("mPropRootObj", &GoodsItem::mPropRootObj),
        Field("mPropIconImg", &GoodsItem::mPropIconImg),
        Field("mMantisHeroPropImg", &GoodsItem::mMantisHeroPropImg),
        Field("mPropSignObj", &GoodsItem::mPropSignObj),
        Field("mPropCountTxt", &GoodsItem::mPropCountTxt),
        Field("mMantisPartRootObj", &GoodsItem::mMantisPartRootObj),
        Field("mMantisPartIconImg", &GoodsItem::mMantisPartIconImg),
        Field("mMantisPartNameTxt", &GoodsItem::mMantisPartNameTxt),
        Field("mMantisPartQualityImg", &GoodsItem::mMantisPartQualityImg),
        Field("mMantisRootObj", &GoodsItem::mMantisRootObj),
        Field("mMantisQualitySignImg", &GoodsItem::mMantisQualitySignImg),
        Field("mMantisCarrerImg", &GoodsItem::mMantisCarrerImg),
        Field("mMantisNameTxt", &GoodsItem::mMantisNameTxt),
        Field("mTuiCountTxt", &GoodsItem::mTuiCountTxt),
        Field("mMantisSpineRoot", &GoodsItem::mMantisSpineRoot),
        Field("mIsNewFlag", &GoodsItem::mIsNewFlag),
        Field("mIsBianYiFlag", &GoodsItem::mIsBianYiFlag),
        Field("mHeroMantisRootObj", &GoodsItem::mHeroMantisRootObj),
        Field("mHeroMantisIcon", &GoodsItem::mHeroMantisIcon),
        Field("mHeroMantisQualityLabelIcon", &GoodsItem::mHeroMantisQualityLabelIcon),
        Field("mIsGetNewHeroMantisObj", &GoodsItem::mIsGetNewHeroMantisObj),
        engine::Handler("ButtonClick", &GoodsItem::ButtonClick)};
    return table;
}

std::string GoodsItem::PositionPrefix(int position) {
    switch (position) {
        case 1:
            return "icon_head_";
        case 2:
            return "n_hand_";
        case 3:
            return "n_wing_";
        default:
            return "";
    }
}

void GoodsItem::Init(const GoodsInfo& info, bool isCanClick) {
    switch (info.type) {
        case GoodsType::Props:
            InitProp(info.ID, info.count, isCanClick);
            return;
        case GoodsType::MantisPart:
            InitMantisPart(info.ID, isCanClick);
            return;
        case GoodsType::Mantis:
            InitMantis(info.ID, isCanClick);
            return;
        case GoodsType::HeroMantis:
            InitHeroMantis(info.heroMantisInfo.value_or(HeroMantisBaseInfo{}), isCanClick);
            return;
        default:
            return;
    }
}

void GoodsItem::Begin(GoodsType type, bool isClick) {
    mIsCanClick = isClick;
    SetButtonEnable();
    mCurrentGoodType = type;
    mCurGoodInfo.reset();
    SetActive(mPropRootObj, type == GoodsType::Props);
    SetActive(mMantisPartRootObj, type == GoodsType::MantisPart);
    SetActive(mMantisRootObj, type == GoodsType::Mantis);
    SetActive(mHeroMantisRootObj, type == GoodsType::HeroMantis);
}

void GoodsItem::Finish(const std::string& id, std::optional<HeroMantisBaseInfo> hero) {
    GoodsInfo record;
    record.type = mCurrentGoodType;
    record.ID = id;
    record.heroMantisInfo = std::move(hero);
    mCurGoodInfo = std::move(record);
}

void GoodsItem::SetFrame(int quality) const {
    SetSprite(mBgIconImg, Numbered("Common/ImageRes/GoodQuality/img_tongyong_daojudi", quality));
}

const Static_Prop_t* GoodsItem::BeginProp(const std::string& propID, bool isClick) {
    Begin(GoodsType::Props, isClick);
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
    if (!prop) {
        Log::Error("prop表中不存在" + propID);
        return nullptr;
    }
    SetActiveOf(mPropIconImg, true);
    SetActive(mPropSignObj, false);
    SetActiveOf(mMantisHeroPropImg, false);
    return prop;
}

void GoodsItem::ShowShard(const Static_Prop_t& prop) {
    SetSprite(mMantisHeroPropImg, "Common/ImageRes/MantisHero/shenpin_pic_" + prop.Icon + ".png");
    SetActiveOf(mPropIconImg, false);
    SetActive(mPropSignObj, true);
    SetActiveOf(mMantisHeroPropImg, true);
}

void GoodsItem::InitProp(const std::string& propID, int64_t propCount, bool isClick) {
    const Static_Prop_t* prop = BeginProp(propID, isClick);
    if (!prop) return;
    int64_t shown = propCount;
    const auto type = static_cast<PropType>(prop->Type);
    if (type == PropType::TimeGold)
        shown = propCount * CountOf(GameFunction::GetGoldNotEnoughReward(prop->Parameter, false), "Gold");
    if (type == PropType::TimeDiamond)
        shown =
            propCount * CountOf(GameFunction::GetDiamondNotEnoughReward(prop->Parameter, false), "Diamond");
    if (engine::Text* count = mPropCountTxt.Get()) {
        count->GetGameObject()->SetActive(true);
        count->text = GameFunction::GetScienceNumber(shown);
    }
    const bool shard = type == PropType::HeroMantisSui;
    if (shard) {
        ShowShard(*prop);
    }
    SetFrame(prop->Quality);
    if (!shard && !prop->Icon.empty())
        SetSprite(mPropIconImg, "Common/ImageRes/Props/" + prop->Icon + ".png");
    Finish(propID);
}

void GoodsItem::InitPropHideCount(const std::string& propID, bool isClick) {
    const Static_Prop_t* prop = BeginProp(propID, isClick);
    if (!prop) return;
    SetActiveOf(mPropCountTxt, false);
    if (static_cast<PropType>(prop->Type) == PropType::HeroMantisSui) {
        ShowShard(*prop);
        Finish(propID);
        return;
    }
    SetFrame(prop->Quality);
    if (!prop->Icon.empty()) SetSprite(mPropIconImg, "Common/ImageRes/Props/" + prop->Icon + ".png");
    Finish(propID);
}

void GoodsItem::InitMantisPart(const std::string& mantisPartId, bool isClick) {
    Begin(GoodsType::MantisPart, isClick);
    const Static_MantisBodyParts_t* part = StaticDataInterface::MantisBodyParts.GetMantisPart(mantisPartId);
    if (!part) {
        Log::Error("MantisBodyParts表中不存在" + mantisPartId);
        return;
    }
    if (engine::Text* name = mMantisPartNameTxt.Get()) name->text = part->Name;
    SetSprite(mMantisPartIconImg,
              "Common/ImageRes/MantisParts/" + PositionPrefix(part->Position) + part->Mod + ".png");
    SetFrame(part->Quality);
    SetSprite(mMantisPartQualityImg,
              Numbered("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi", part->Quality));
    Finish(mantisPartId);
}

void GoodsItem::InitMantis(const std::string& mantisID, bool isClick) {
    Begin(GoodsType::Mantis, isClick);
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisID);
    if (!species) return;
    SetFrame(species->Quality);
    SetSprite(mMantisQualitySignImg,
              Numbered("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi", species->Quality));
    SetSprite(mMantisCarrerImg,
              Numbered("Common/ImageRes/MantisCareer/img_liebiao_zhanshi", species->CareerTendency));
    if (MantisUIRoot* portrait = mMantisSpineRoot.Get()) {
        portrait->SetShowOrHide(true);
        portrait->SetMantiParts(mantisID, nullptr);
    }
    Finish(mantisID);
}

void GoodsItem::InitHeroMantis(const HeroMantisBaseInfo& heroMantisBaseInfo, bool isClick) {
    Begin(GoodsType::HeroMantis, isClick);
    const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetMantisHero(heroMantisBaseInfo.ID);
    if (!hero) {
        Log::Error("不存在的" + heroMantisBaseInfo.ID);
        return;
    }
    SetFrame(kHeroFrameBase - hero->Quality);
    SetSprite(mHeroMantisIcon, "Common/ImageRes/MantisHero/shenpin_pic_" + hero->Icon + ".png");
    SetSprite(mHeroMantisQualityLabelIcon,
              Numbered("Common/ImageRes/MantisHeroQuality/img_hero_quality_", hero->Quality));
    Finish(heroMantisBaseInfo.ID, heroMantisBaseInfo);
}

void GoodsItem::SetButtonEnable() {
    SetActive(mClickBtnObj, mIsCanClick);
}

void GoodsItem::ItemIsNew(bool isNew) {
    SetActive(mIsNewFlag, isNew);
}
void GoodsItem::ItemIsBianYi(bool isBianYi) {
    SetActive(mIsBianYiFlag, isBianYi);
}
void GoodsItem::ShowMantisHeroIsNewGet(bool isNew) {
    SetActive(mIsGetNewHeroMantisObj, isNew);
}
void GoodsItem::HideMantisPartQuality(bool isShow) {
    SetActiveOf(mMantisPartQualityImg, isShow);
}

void GoodsItem::MantisIsShowTui(bool isShow) {
    if (engine::Text* tui = mTuiCountTxt.Get())
        if (engine::GameObject* parent = tui->GetGameObject()->GetParent()) parent->SetActive(isShow);
}

void GoodsItem::SetDefaultNullData() {
    for (const auto* group : {&mPropRootObj, &mMantisPartRootObj, &mMantisRootObj, &mHeroMantisRootObj})
        SetActive(*group, false);
    mIsCanClick = false;
    SetFrame(kEmptyFrame);
    SetButtonEnable();
}

void GoodsItem::ButtonClick(const std::string& /*name*/) {
    if (!mIsCanClick || mCurrentGoodType == GoodsType::None || !mCurGoodInfo) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    GameFunction::OpenGoodsMsgDialog(*mCurGoodInfo);
}
