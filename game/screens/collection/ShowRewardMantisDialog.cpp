/*
 * Presents one newly obtained mantis from the dialog parameters and, for a hatched one, offers to
 * release it on the spot. Start keeps its own copy of the mantis and the breed flag, sets which
 * parts are visible, then has ShowMantis fill the widgets, which in turn calls ShowAptitudeArrow.
 * The flag has to be set before ShowMantis runs, because the arrow code reads it. There are two
 * ways out: ButtonClick runs the opener's callback and closes, while SellBtnClick closes only
 * after a successful release.
 */
#include "screens/collection/ShowRewardMantisDialog.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "guide/GuideManager.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/MantisAttributes.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& ShowRewardMantisDialog::Fields() {
    using engine::Field;
    using D = ShowRewardMantisDialog;
    // Built once, on the first call, and then reused. It extends the base table, so the inherited
    // fields stay listed beside these.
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

// Floor rounds toward minus infinity, so a small shortfall still counts as a fall: 9.5 against 10
// gives -0.5 and returns -1, where a bare cast would give 0. On the other side, 12.5 against 10
// gives 2.
int ShowRewardMantisDialog::AptitudeDifference(float extraZiZhi, float average) {
    return static_cast<int>(std::floor(extraZiZhi - average));
}

void ShowRewardMantisDialog::Start() {
    // Hidden before the parameter check, so the release offer is also off when the next lines
    // return early.
    SetShown(mSellObj, false);
    const std::optional<GoodsInfo> goods = GetParameter<GoodsInfo>("mantisInfo");
    if (!goods || !goods->mantisInfo) return;
    // A copy owned by the dialog, since goods ends with Start. SellBtnClick needs it later and
    // does nothing while it is empty.
    mMantis = goods->mantisInfo;
    if (const auto isBreed = GetParameter<bool>("isBreed")) mIsBreed = *isBreed;
    // Releasing needs both a hatched mantis and the unlocked function; for other mantises the
    // unlock check is not even made.
    SetShown(mSellObj,
                              mIsBreed && GameFunction::IsUnlockFunctionByChapterID("QuickSale", false));
    SetShown(mTipObj, mIsBreed);
    SetShown(mNormalTipObj, !mIsBreed);
    ShowMantis(*mMantis);
    // An absent parameter triggers no guide command, while a present false still triggers
    // BuWenDingBreed.
    if (const auto stable = GetParameter<bool>("isWenDingBreed"))
        if (GuideManager* guide = GuideManager::Instance())
            guide->TriggerCommand(*stable ? GuideCommand::WenDingBreed : GuideCommand::BuWenDingBreed);
}

// Draws on two sources: career, name, quality, power and attributes come from GetRealData, but
// star quality, talents and ID come from the mantis itself.
void ShowRewardMantisDialog::ShowMantis(MantisBaseInfo& mantis) {
    const MantisProperty& view = mantis.GetRealData();
    ScreenLook::SetSprite(mCarrerIconImg, ScreenLook::Numbered(ScreenLook::kCareer, view.career));
    ScreenLook::SetKind(mAreaSlotImg, mShenOrYiImg, view.specialUnits, true);
    ScreenLook::SetText(mNameTxt, view.name);
    ScreenLook::SetSprite(mMantisQualityBgIconImg,
                              ScreenLook::Numbered(ScreenLook::kQualityPlate, view.quality));
    ScreenLook::SetSprite(mMantisQualityIconImg,
                              ScreenLook::Numbered(ScreenLook::kQualityLabel, view.quality));
    ScreenLook::SetStarQuality(mStarQuality, mantis.starQuality);
    ScreenLook::SetText(mPowerTxt, ScreenLook::Whole(view.fightPower));
    ScreenLook::SetText(
        mHpTxt, ScreenLook::Whole(ScreenLook::Attribute(view.attributes, MantisAttributes::MaxHp)));
    ScreenLook::SetText(mAttackTxt, ScreenLook::Whole(ScreenLook::Attribute(
                                            view.attributes, MantisAttributes::Attack)));
    ScreenLook::SetText(mAttackSpeedTxt, ScreenLook::Whole(ScreenLook::Attribute(
                                                 view.attributes, MantisAttributes::AttackSpeed)));
    ScreenLook::SetText(mMoveSpeedTxt, ScreenLook::Whole(ScreenLook::Attribute(
                                               view.attributes, MantisAttributes::MoveSpeed)));
    ScreenLook::SetText(mZhiZiTxt, ScreenLook::Whole(view.finialZiZhi));
    ScreenLook::SetSprite(mZhiZhiQualityIcon,
                              ScreenLook::Numbered(ScreenLook::kZiZhiGrade, view.ziZhiScore));
    ScreenLook::ShowTalents(mSkillItems, mantis.talentInfos, mNoSkillObj);
    ShowAptitudeArrow(mantis);
    // The pointer leads to the mMantis member, not to a local, so it outlives this call.
    if (MantisUIRoot* portrait = mMantisSpine.Get()) portrait->SetMantiParts(mantis.ID, &mantis);
}

void ShowRewardMantisDialog::ShowAptitudeArrow(const MantisBaseInfo& mantis) {
    SetShown(mAddZiZhiTitleICon, mIsBreed);
    SetShown(mAddZhizhiTxt, mIsBreed);
    if (!mIsBreed) return;
    // With no average passed in, 0 is used and the whole part of the extra aptitude is shown as
    // the gain.
    const int d = AptitudeDifference(mantis.extraZiZhi, GetParameter<float>("aveagerZhizi").value_or(0));
    const bool fell = d < 0;
    // The number carries no sign; colour and arrow tell the direction. A difference of -3 reads
    // "3" with the fall colour and the down arrow, and 0 counts as a rise.
    ScreenLook::SetText(mAddZhizhiTxt, std::to_string(std::abs(d)));
    ScreenLook::SetTextColor(mAddZhizhiTxt,
                                 fell ? ScreenLook::kFallColor : ScreenLook::kRiseColor);
    ScreenLook::SetSprite(mAddZiZhiTitleICon,
                              fell ? ScreenLook::kArrowDown : ScreenLook::kArrowUp);
}

void ShowRewardMantisDialog::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    // Runs while the dialog is still open, because the parameters are read from it. An empty
    // std::function is skipped, as calling one throws.
    if (auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack) (*callBack)();
    ScreenLook::Close(this);
}

void ShowRewardMantisDialog::SellBtnClick(const std::string& /*name*/) {
    if (!mMantis) return;
    bool released = false;
    // The lambda writes to a local by reference and the result is read on the next line, so
    // SellMantis has to call it before returning.
    ApiHelper::SellMantis(mMantis->uid,
                          [&released](int code, const GoodsList*) { released = code == ApiHelper::kDone; });
    // Any other code leaves the dialog open with the mantis still held, so the button can be
    // pressed again.
    if (!released) return;
    // A released mantis gets no bonus offer: the opener's callback is not run.
    GameUi::AddTipDialog("成功放生");
    ScreenLook::Close(this);
}

void ShowRewardMantisDialog::CarrerBtnClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    GameUi::CreateDialog(Constant::MantisCarrerDialog);
}
