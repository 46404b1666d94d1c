/*
 * Fills the result screen once, in Start, from the dialog parameters, and keeps no state of its
 * own between calls. The molt block depends only on "IsYu" and is settled first; the rest needs
 * "mantisBaseInfo" and is skipped without it. The old talents and old power serve purely for
 * comparison with the mantis passed in. Leaving through ButtonClick runs the caller's callback and
 * then closes the dialog.
 */
#include "screens/collection/TalentDevouringDialog.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/SafeMath.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

using Look = ScreenLook;

namespace {

// Turns a fraction into a whole percentage, rounded down: 0.125 becomes 12.5 and then "12%". An
// index past the end of the list gives "0%", so a short config array does no harm.
std::string Percent(const std::vector<float>& bonus, size_t i) {
    const float value = i < bonus.size() ? bonus[i] : 0;
    return std::to_string(SafeMath::ToLong(std::floor(value * 100))) + "%";
}

}  // namespace

const engine::FieldTable& TalentDevouringDialog::Fields() {
    using engine::Field;
    using D = TalentDevouringDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mAttackValueType", &D::mAttackValueType),
                               Field("mHpValueType", &D::mHpValueType),
                               Field("mYuHuaObj", &D::mYuHuaObj),
                               Field("mZhiZhiQualityIcon", &D::mZhiZhiQualityIcon),
                               Field("mCarrerIconImg", &D::mCarrerIconImg),
                               Field("mAddZiZhiTitleICon", &D::mAddZiZhiTitleICon),
                               Field("mAddPowerTxt", &D::mAddPowerTxt),
                               Field("mZhiZiTxt", &D::mZhiZiTxt),
                               Field("mPowerTxt", &D::mPowerTxt),
                               Field("mNoSkillObj", &D::mNoSkillObj),
                               Field("mSkillItems", &D::mSkillItems),
                               Field("mAreaSlotImg", &D::mAreaSlotImg),
                               Field("mMantisSpine", &D::mMantisSpine),
                               Field("mShenOrYiImg", &D::mShenOrYiImg),
                               Field("mNameTxt", &D::mNameTxt),
                               Field("mMantisQualityBgIconImg", &D::mMantisQualityBgIconImg),
                               Field("mMantisQualityIconImg", &D::mMantisQualityIconImg),
                               Field("mAreaSlotPath", &D::mAreaSlotPath),
                               engine::Handler("ButtonClick", &D::ButtonClick),
                               engine::Handler("CarrerBtnClick", &D::CarrerBtnClick)});
    return table;
}

void TalentDevouringDialog::ShowMoltBonus() {
    // The presence of "IsYu" alone counts; its value is never read, so a caller must leave it out
    // when there was no molt.
    const bool molted = HasParameter("IsYu");
    SetShown(mYuHuaObj, molted);
    if (!molted) return;
    const std::vector<float> bonus = StaticDataInterface::Configs.GetFloatArrayDataById("GrowsPowerBonus");
    // Entry 0 of the config array is the attack bonus and entry 1 the HP bonus.
    Look::SetText(mAttackValueType, "攻击：+" + Percent(bonus, 0));
    Look::SetText(mHpValueType, "生命：+" + Percent(bonus, 1));
}

void TalentDevouringDialog::Start() {
    ShowMoltBonus();
    std::optional<MantisBaseInfo> mantis = GetParameter<MantisBaseInfo>("mantisBaseInfo");
    if (!mantis) return;
    // The cache is dropped before GetRealData, because every figure shown below is read from view.
    mantis->ClearCacheData();
    const MantisProperty& view = mantis->GetRealData();
    Look::SetSprite(mCarrerIconImg, Look::Numbered(Look::kCareer, view.career));
    Look::SetKind(mAreaSlotImg, mShenOrYiImg, view.specialUnits, true);
    Look::SetText(mNameTxt, view.name);
    Look::SetSprite(mMantisQualityBgIconImg, Look::Numbered(Look::kQualityPlate, view.quality));
    Look::SetSprite(mMantisQualityIconImg, Look::Numbered(Look::kQualityLabel, view.quality));
    Look::SetText(mPowerTxt, Look::Whole(view.fightPower));
    Look::SetText(mZhiZiTxt, Look::Whole(view.finialZiZhi));
    Look::SetSprite(mZhiZhiQualityIcon, Look::Numbered(Look::kZiZhiGrade, view.ziZhiScore));
    // Without "oldTalentInfo" the map is empty, and each talent shown is then marked as new.
    const TalentMap old = GetParameter<TalentMap>("oldTalentInfo").value_or(TalentMap{});
    const size_t shown = Look::ShowTalents(mSkillItems, mantis->talentInfos, mNoSkillObj);
    // The icons follow the order of talentInfos, so icon i belongs to the i-th talent, and shown
    // must not exceed the size of either list. Talents are compared by id alone: one that was held
    // before and only gained a level is not marked.
    auto talent = mantis->talentInfos.begin();
    for (size_t i = 0; i < shown; ++i, ++talent)
        if (SkillItemUI* icon = mSkillItems[i].Get()) icon->SetNewGet(!old.contains(talent->first));
    // The signed difference drives text, arrow and colour together. From 1000 to 1250 it reads
    // "250" with the up arrow; from 1000 to 950 it reads "-50" with the down arrow. No change
    // counts as a rise, and a missing "olderPower" counts as 0, which shows the full power as the
    // gain.
    const int64_t change = SafeMath::ToLong(view.fightPower - GetParameter<float>("olderPower").value_or(0));
    Look::SetText(mAddPowerTxt, std::to_string(change));
    Look::SetSprite(mAddZiZhiTitleICon, change >= 0 ? Look::kArrowUp : Look::kArrowDown);
    Look::SetTextColor(mAddPowerTxt, change >= 0 ? Look::kRiseColor : Look::kFallColor);
    if (MantisUIRoot* portrait = mMantisSpine.Get()) portrait->SetMantiParts(mantis->ID, &*mantis);
}

void TalentDevouringDialog::ButtonClick(const std::string& /*name*/) {
    Look::PlayClick();
    // Both tests are needed: the parameter may be absent, or present but holding an empty
    // function, and calling that would throw. The callback runs while this dialog is still open.
    if (auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack) (*callBack)();
    Look::Close(this);
}

// Opens the career dialog and leaves this one open, without running the callback.
void TalentDevouringDialog::CarrerBtnClick(const std::string& /*name*/) {
    Look::PlayClick();
    GameUi::CreateDialog(Constant::MantisCarrerDialog);
}
