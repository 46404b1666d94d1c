#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/BaseDialog.h"
#include "model/GoodsInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class GoodsItem;
class MantisUIRoot;
struct Static_MantisType_t;
using GoodsList = std::vector<GoodsInfo>;

// One handbook species: how it is obtained (or its two source species), its handbook bonus, its
// unique talents, the collection reward with its claim, and the ad redeem of a species whose grade
// the chapters have not unlocked yet.
class MantisHandbookInfoDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();
    static constexpr int kEvolution = 2;

    void Start() override;
    void ButtonClick(const std::string& name);
    void CarrerBtnClick(const std::string& name);
    // "1" or "2": the source species' card.
    void MantisClick(const std::string& name);
    void GetGoodSButtonClick(const std::string& name);
    void GetMantisButtonClick(const std::string& name);
    // "addMantis" grants the species at once; "nextMantis" makes it the next hatched species.
    void GMButtonClick(const std::string& name);
    void CheckLight();

    // A bonus line's value: "+{0}%" rounded down.
    static std::string BonusValue(float fraction);

    std::string _MantiID;
    int mQualityType = 107;
    std::vector<std::string> mYuanMantisTypeIDs;
    int mRewardTypeCount = 0;
    engine::Handle<engine::Text> _MantiName;
    engine::Handle<engine::Image> _MantiCareer, _MantiKind, _MantiQulity, _MantiQulityBG, _DiZuo;
    engine::Handle<MantisUIRoot> mMantisSpine;
    engine::Handle<engine::Text> mNormalToGetText;
    engine::Handle<engine::GameObject> mSpecimentObj;
    engine::Handle<MantisUIRoot> mManitsUiRootYuan1, mMantisUiRootYuan2;
    engine::Handle<engine::Text> mYuanMantisNameTxt1, mYuanMantisNameTxt2;
    engine::Handle<engine::Image> mGetTitleImg;
    engine::Handle<engine::Text> mAttributeTitleTxt1, mAttributeTitleTxt2;
    engine::Handle<engine::GameObject> mTwoAttrObjs, mFourAttrObjs;
    std::vector<engine::Handle<engine::Text>> mAttributyeTypes, mAttributyeValues;
    // [0] collected, [1] not collected.
    std::vector<engine::Color> mActiveColors;
    engine::Handle<engine::GameObject> _MantiBG, _NoSkillObj;
    std::string _MantiSkillPrefab;
    engine::Handle<engine::GameObject> _PrefabParent;
    std::vector<engine::Handle<GoodsItem>> goodsItem;
    engine::Handle<engine::GameObject> _Complete;
    std::vector<engine::Handle<engine::GameObject>> _GoodsLight, CanReward, _GoodsCompleteMask;
    engine::Handle<engine::Image> _GetMantisImage, _AdGetMantisImage, _GetMantisFontImage;
    engine::Handle<engine::Text> _GetMantisTipText, _RemainYuCountTxt;
    engine::Handle<engine::GameObject> _GMButton;
    std::string _MantisCareerPath = "Common/ImageRes/MantisCareer/img_liebiao_zhanshi";
    std::string _MantisPath = "Common/ImageRes/MantisQuality/";

  private:
    void Fill(const Static_MantisType_t& species);
    void ShowSources(const Static_MantisType_t& species);
    void ShowBonus(const Static_MantisType_t& species);
    void ShowRewards(const Static_MantisType_t& species);
    void ShowTalents(const Static_MantisType_t& species);
    void ShowPortrait();
    void ShowRedeem();
    void ShowRewardMarks();
    void ShowGranted(const GoodsList* goods);
};
