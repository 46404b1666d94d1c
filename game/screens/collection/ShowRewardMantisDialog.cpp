#include "screens/collection/ShowRewardMantisDialog.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/MantisAttributes.h"
#include "screens/collection/CollectionLook.h"
#include "screens/main/GuideManager.h"
#include "screens/mantis/MantisUIRoot.h"
#include "screens/mantis/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& ShowRewardMantisDialog::Fields() {
    using engine::Field;
    using D = ShowRewardMantisDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mMantisSpine", &D::mMantisSpine),
                               Field("mNameTxt", &D::mNameTxt),
                               Field("mCarrerIconImg", &D::mCarrerIconImg),
                               Field("mMantisQualityBgIconImg", &D::mMantisQualityBgIconImg),
                               Field("mMantisQualityIconImg", &D::mMantisQualityIconImg),
                               Field("mStarQuality", &D::mStarQuality),
                               Field("mAreaSlotImg", &D::mAreaSlotImg),
                               Field("mShenOrYiImg", &D::mShenOrYiImg),
                               Field("mAreaSlotPath", &D::mAreaSlotPath),
                               Field("mPowerTxt", &D::mPowerTxt),
                               Field("mHpTxt", &D::mHpTxt),
                               Field("mAttackTxt", &D::mAttackTxt),
                               Field("mAttackSpeedTxt", &D::mAttackSpeedTxt),
                               Field("mMoveSpeedTxt", &D::mMoveSpeedTxt),
                               Field("mZhiZiTxt", &D::mZhiZiTxt),
                               Field("mZhiZhiQualityIcon", &D::mZhiZhiQualityIcon),
                               Field("mSkillItems", &D::mSkillItems),
                               Field("mNoSkillObj", &D::mNoSkillObj),
                               Field("mAddZiZhiTitleICon", &D::mAddZiZhiTitleICon),
                               Field("mAddZhizhiTxt", &D::mAddZhizhiTxt),
                               Field("mSellObj", &D::mSellObj),
                               Field("mTipObj", &D::mTipObj),
                               Field("mNormalTipObj", &D::mNormalTipObj),
                               engine::Handler("ButtonClick", &D::ButtonClick),
                               engine::Handler("SellBtnClick", &D::SellBtnClick),
                               engine::Handler("CarrerBtnClick", &D::CarrerBtnClick)});
    return table;
}

int ShowRewardMantisDialog::AptitudeDifference(float extraZiZhi, float average) {
    return static_cast<int>(std::floor(extraZiZhi - average));
}

void ShowRewardMantisDialog::Start() {
    CollectionLook::SetActive(mSellObj, false);
    const std::optional<GoodsInfo> goods = GetParameter<GoodsInfo>("mantisInfo");
    if (!goods || !goods->mantisInfo) return;
    mMantis = goods->mantisInfo;
    if (const auto isBreed = GetParameter<bool>("isBreed")) mIsBreed = *isBreed;
    CollectionLook::SetActive(mSellObj,
                              mIsBreed && GameFunction::IsUnlockFunctionByChapterID("QuickSale", false));
    CollectionLook::SetActive(mTipObj, mIsBreed);
    CollectionLook::SetActive(mNormalTipObj, !mIsBreed);
    ShowMantis(*mMantis);
    if (const auto stable = GetParameter<bool>("isWenDingBreed"))
        if (GuideManager* guide = GuideManager::Instance())
            guide->TriggerCommand(*stable ? GuideCommand::WenDingBreed : GuideCommand::BuWenDingBreed);
}

void ShowRewardMantisDialog::ShowMantis(MantisBaseInfo& mantis) {
    const MantisProperty& view = mantis.GetRealData();
    CollectionLook::SetSprite(mCarrerIconImg, CollectionLook::Numbered(CollectionLook::kCareer, view.career));
    CollectionLook::SetKind(mAreaSlotImg, mShenOrYiImg, view.specialUnits, true);
    CollectionLook::SetText(mNameTxt, view.name);
    CollectionLook::SetSprite(mMantisQualityBgIconImg,
                              CollectionLook::Numbered(CollectionLook::kQualityPlate, view.quality));
    CollectionLook::SetSprite(mMantisQualityIconImg,
                              CollectionLook::Numbered(CollectionLook::kQualityLabel, view.quality));
    CollectionLook::SetStarQuality(mStarQuality, mantis.starQuality);
    CollectionLook::SetText(mPowerTxt, CollectionLook::Whole(view.fightPower));
    CollectionLook::SetText(
        mHpTxt, CollectionLook::Whole(CollectionLook::Attribute(view.attributes, MantisAttributes::MaxHp)));
    CollectionLook::SetText(mAttackTxt, CollectionLook::Whole(CollectionLook::Attribute(
                                            view.attributes, MantisAttributes::Attack)));
    CollectionLook::SetText(mAttackSpeedTxt, CollectionLook::Whole(CollectionLook::Attribute(
                                                 view.attributes, MantisAttributes::AttackSpeed)));
    CollectionLook::SetText(mMoveSpeedTxt, CollectionLook::Whole(CollectionLook::Attribute(
                                               view.attributes, MantisAttributes::MoveSpeed)));
    CollectionLook::SetText(mZhiZiTxt, CollectionLook::Whole(view.finialZiZhi));
    CollectionLook::SetSprite(mZhiZhiQualityIcon,
                              CollectionLook::Numbered(CollectionLook::kZiZhiGrade, view.ziZhiScore));
    CollectionLook::ShowTalents(mSkillItems, mantis.talentInfos, mNoSkillObj);
    ShowAptitudeArrow(mantis);
    if (MantisUIRoot* portrait = mMantisSpine.Get()) portrait->SetMantiParts(mantis.ID, &mantis);
}

void ShowRewardMantisDialog::ShowAptitudeArrow(const MantisBaseInfo& mantis) {
    CollectionLook::SetActiveOf(mAddZiZhiTitleICon, mIsBreed);
    CollectionLook::SetActiveOf(mAddZhizhiTxt, mIsBreed);
    if (!mIsBreed) return;
    const int d = AptitudeDifference(mantis.extraZiZhi, GetParameter<float>("aveagerZhizi").value_or(0));
    const bool fell = d < 0;
    CollectionLook::SetText(mAddZhizhiTxt, std::to_string(std::abs(d)));
    CollectionLook::SetTextColor(mAddZhizhiTxt,
                                 fell ? CollectionLook::kFallColor : CollectionLook::kRiseColor);
    CollectionLook::SetSprite(mAddZiZhiTitleICon,
                              fell ? CollectionLook::kArrowDown : CollectionLook::kArrowUp);
}

void ShowRewardMantisDialog::ButtonClick(const std::string& /*name*/) {
    CollectionLook::PlayClick();
    if (auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack) (*callBack)();
    CollectionLook::Close(this);
}

void ShowRewardMantisDialog::SellBtnClick(const std::string& /*name*/) {
    if (!mMantis) return;
    bool released = false;
    ApiHelper::SellMantis(mMantis->uid,
                          [&released](int code, const GoodsList*) { released = code == ApiHelper::kDone; });
    if (!released) return;
    // A released mantis gets no bonus offer: the opener's callback is not run.
    GameUi::AddTipDialog("成功放生");
    CollectionLook::Close(this);
}

void ShowRewardMantisDialog::CarrerBtnClick(const std::string& /*name*/) {
    CollectionLook::PlayClick();
    GameUi::CreateDialog(Constant::MantisCarrerDialog);
}
