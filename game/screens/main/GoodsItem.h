#pragma once
#include <cstdint>
#include <optional>
#include <string>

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
struct Static_Prop_t;

// The one cell that shows a single reward, price or possession (a prop with its count, a body
// part, a species or a hero) and, when clickable, opens the detail popup of what it shows.
class GoodsItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Init(const GoodsInfo& info, bool isCanClick);
    void InitProp(const std::string& propID, int64_t propCount, bool isClick);
    void InitPropHideCount(const std::string& propID, bool isClick);
    void InitMantisPart(const std::string& mantisPartId, bool isClick);
    void InitMantis(const std::string& mantisID, bool isClick);
    void InitHeroMantis(const HeroMantisBaseInfo& heroMantisBaseInfo, bool isClick);
    void SetButtonEnable();
    void ItemIsNew(bool isNew);
    void ItemIsBianYi(bool isBianYi);
    void ShowMantisHeroIsNewGet(bool isNew);
    void HideMantisPartQuality(bool isShow);
    void MantisIsShowTui(bool isShow);
    void SetDefaultNullData();
    void ButtonClick(const std::string& name);

    // The body-part icon's prefix for a part row's Position; empty for any other position.
    static std::string PositionPrefix(int position);

    engine::Handle<engine::GameObject> mClickBtnObj;
    engine::Handle<engine::Image> mBgIconImg;
    engine::Handle<engine::GameObject> mPropRootObj;
    engine::Handle<engine::Image> mPropIconImg, mMantisHeroPropImg;
    engine::Handle<engine::GameObject> mPropSignObj;
    engine::Handle<engine::Text> mPropCountTxt;
    engine::Handle<engine::GameObject> mMantisPartRootObj;
    engine::Handle<engine::Image> mMantisPartIconImg;
    engine::Handle<engine::Text> mMantisPartNameTxt;
    engine::Handle<engine::Image> mMantisPartQualityImg;
    engine::Handle<engine::GameObject> mMantisRootObj;
    engine::Handle<engine::Image> mMantisQualitySignImg, mMantisCarrerImg;
    engine::Handle<engine::Text> mMantisNameTxt, mTuiCountTxt;
    engine::Handle<MantisUIRoot> mMantisSpineRoot;
    engine::Handle<engine::GameObject> mIsNewFlag, mIsBianYiFlag;
    engine::Handle<engine::GameObject> mHeroMantisRootObj;
    engine::Handle<engine::Image> mHeroMantisIcon, mHeroMantisQualityLabelIcon;
    engine::Handle<engine::GameObject> mIsGetNewHeroMantisObj;

    bool mIsCanClick = true;
    GoodsType mCurrentGoodType = GoodsType::None;
    // What a click opens: the minimal record of what the last complete set-up shows, never the
    // caller's record; none after a set-up that stopped on a missing row.
    std::optional<GoodsInfo> mCurGoodInfo;

  private:
    // Stores the click flag and the kind, shows the kind's group and hides the others; forgets the
    // previous record until the set-up completes.
    void Begin(GoodsType type, bool isClick);
    // The prop's row with the prop group filled up to the count; null (logged) when missing.
    const Static_Prop_t* BeginProp(const std::string& propID, bool isClick);
    // A hero shard: the hero picture and the shard sign instead of the plain icon.
    void ShowShard(const Static_Prop_t& prop);
    void Finish(const std::string& id, std::optional<HeroMantisBaseInfo> hero = std::nullopt);
    void SetFrame(int quality) const;
};
