/*
 * Sets up one reward cell for a prop, body part, species or hero and remembers what a click should
 * open. Each of the five kind-specific set-ups runs Begin first, which switches the visible group
 * and drops the old record, then looks up the table row, fills in the images and texts, and ends
 * with Finish, which stores the new record. A missing row returns before Finish, so ButtonClick
 * then has no record to open. Init merely dispatches on the goods type, and the marker methods
 * work apart from this sequence.
 */
#include "screens/main/GoodsItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "model/GameFunction.h"
#include "screens/main/GoodsArt.h"
#include "screens/kit/MantisUIRoot.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr int kEmptyFrame = 107;

using Art = GoodsArt;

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
            // A missing hero record becomes a default one, and its ID then goes through the normal
            // table lookup.
            InitHeroMantis(info.heroMantisInfo.value_or(HeroMantisBaseInfo{}), isCanClick);
            return;
        default:
            return;
    }
}

// At most one of the four groups ends up active, because each is compared with the same type. The
// record is cleared before any lookup, so a failed set-up cannot open the goods the cell showed
// earlier.
void GoodsItem::Begin(GoodsType type, bool isClick) {
    mIsCanClick = isClick;
    SetButtonEnable();
    mCurrentGoodType = type;
    mCurGoodInfo.reset();
    Art::SetActive(mPropRootObj, type == GoodsType::Props);
    Art::SetActive(mMantisPartRootObj, type == GoodsType::MantisPart);
    Art::SetActive(mMantisRootObj, type == GoodsType::Mantis);
    Art::SetActive(mHeroMantisRootObj, type == GoodsType::HeroMantis);
}

// Takes the type from mCurrentGoodType, so Begin must have run for the same goods.
void GoodsItem::Finish(const std::string& id, std::optional<HeroMantisBaseInfo> hero) {
    mCurGoodInfo = Art::Record(mCurrentGoodType, id, std::move(hero));
}

void GoodsItem::SetFrame(int quality) const {
    Art::SetSprite(mBgIconImg, Art::Numbered("Common/ImageRes/GoodQuality/img_tongyong_daojudi", quality));
}

const Static_Prop_t* GoodsItem::BeginProp(const std::string& propID, bool isClick) {
    Begin(GoodsType::Props, isClick);
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
    if (!prop) {
        Log::Error("prop表中不存在" + propID);
        return nullptr;
    }
    // Puts the plain icon back and hides the shard parts, since a reused cell may have shown a
    // shard before; ShowShard reverses these three switches and so has to come after.
    Art::SetActiveOf(mPropIconImg, true);
    Art::SetActive(mPropSignObj, false);
    Art::SetActiveOf(mMantisHeroPropImg, false);
    return prop;
}

void GoodsItem::ShowShard(const Static_Prop_t& prop) {
    Art::SetSprite(mMantisHeroPropImg, Art::HeroPicture(prop.Icon));
    Art::SetActiveOf(mPropIconImg, false);
    Art::SetActive(mPropSignObj, true);
    Art::SetActiveOf(mMantisHeroPropImg, true);
}

void GoodsItem::InitProp(const std::string& propID, int64_t propCount, bool isClick) {
    const Static_Prop_t* prop = BeginProp(propID, isClick);
    if (!prop) return;
    if (engine::Text* count = mPropCountTxt.Get()) {
        // InitPropHideCount may have switched the count off on an earlier use of this cell.
        count->GetGameObject()->SetActive(true);
        count->text = GameFunction::GetScienceNumber(Art::ShownCount(*prop, propCount));
    }
    const bool shard = static_cast<PropType>(prop->Type) == PropType::HeroMantisSui;
    if (shard) {
        ShowShard(*prop);
    }
    SetFrame(prop->Quality);
    // ShowShard has already replaced the plain icon for a shard, and an empty Icon would give the
    // path "Common/ImageRes/Props/.png", so both cases skip the load.
    if (!shard && !prop->Icon.empty()) Art::SetSprite(mPropIconImg, Art::PropIcon(prop->Icon));
    Finish(propID);
}

void GoodsItem::InitPropHideCount(const std::string& propID, bool isClick) {
    const Static_Prop_t* prop = BeginProp(propID, isClick);
    if (!prop) return;
    Art::SetActiveOf(mPropCountTxt, false);
    if (static_cast<PropType>(prop->Type) == PropType::HeroMantisSui) {
        ShowShard(*prop);
        Finish(propID);
        return;
    }
    SetFrame(prop->Quality);
    if (!prop->Icon.empty()) Art::SetSprite(mPropIconImg, Art::PropIcon(prop->Icon));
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
    // Position 2 with Mod "a" gives "Common/ImageRes/MantisParts/n_hand_a.png"; a position outside
    // 1 to 3 adds no prefix.
    Art::SetSprite(mMantisPartIconImg,
                   "Common/ImageRes/MantisParts/" + PositionPrefix(part->Position) + part->Mod + ".png");
    SetFrame(part->Quality);
    Art::SetSprite(mMantisPartQualityImg, Art::QualityLabel(part->Quality));
    Finish(mantisPartId);
}

void GoodsItem::InitMantis(const std::string& mantisID, bool isClick) {
    Begin(GoodsType::Mantis, isClick);
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisID);
    if (!species) return;
    SetFrame(species->Quality);
    Art::SetSprite(mMantisQualitySignImg, Art::QualityLabel(species->Quality));
    Art::SetSprite(mMantisCarrerImg, Art::Numbered("Common/ImageRes/MantisCareer/img_liebiao_zhanshi",
                                                   species->CareerTendency));
    // The portrait is optional; without it the record below is still stored and the cell can be
    // clicked.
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
    // Hero qualities are turned round to pick from the shared frames: quality 1 takes frame 103
    // and quality 4 takes frame 100. The label below uses the quality unchanged.
    SetFrame(Art::kHeroFrameBase - hero->Quality);
    Art::SetSprite(mHeroMantisIcon, Art::HeroPicture(hero->Icon));
    Art::SetSprite(mHeroMantisQualityLabelIcon, Art::HeroQualityLabel(hero->Quality));
    // Unlike the other kinds, a hero passes its base info on, so the click record carries it.
    Finish(heroMantisBaseInfo.ID, heroMantisBaseInfo);
}

void GoodsItem::SetButtonEnable() {
    Art::SetActive(mClickBtnObj, mIsCanClick);
}

// Begin does not touch mIsNewFlag, mIsBianYiFlag or mIsGetNewHeroMantisObj, so a reused cell keeps
// these markers until the caller sets them again.
void GoodsItem::ItemIsNew(bool isNew) {
    Art::SetActive(mIsNewFlag, isNew);
}
void GoodsItem::ItemIsBianYi(bool isBianYi) {
    Art::SetActive(mIsBianYiFlag, isBianYi);
}
void GoodsItem::ShowMantisHeroIsNewGet(bool isNew) {
    Art::SetActive(mIsGetNewHeroMantisObj, isNew);
}
// True shows the quality label and false hides it.
void GoodsItem::HideMantisPartQuality(bool isShow) {
    Art::SetActiveOf(mMantisPartQualityImg, isShow);
}

// Switches the parent of the count text, so anything else under that parent appears and disappears
// with it; a text without a parent is left alone.
void GoodsItem::MantisIsShowTui(bool isShow) {
    if (engine::Text* tui = mTuiCountTxt.Get())
        if (engine::GameObject* parent = tui->GetGameObject()->GetParent()) parent->SetActive(isShow);
}

// mIsCanClick must be cleared before SetButtonEnable, which applies it to the click object. The
// old record is kept, but ButtonClick checks the flag first and so does not open it.
void GoodsItem::SetDefaultNullData() {
    for (const auto* group : {&mPropRootObj, &mMantisPartRootObj, &mMantisRootObj, &mHeroMantisRootObj})
        Art::SetActive(*group, false);
    mIsCanClick = false;
    SetFrame(kEmptyFrame);
    SetButtonEnable();
}

void GoodsItem::ButtonClick(const std::string& /*name*/) {
    if (mIsCanClick) Art::OpenDetail(mCurrentGoodType, mCurGoodInfo);
}
