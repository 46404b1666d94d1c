/*
 * Shows a mantis's talent change in one of two layouts chosen by the "isGet" parameter: a single
 * icon, or a before and after pair. A click closes the dialog through its callback.
 */
#include "screens/hud/UpMantisTalentDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "framework/SetShown.h"
#include "model/TalentInfo.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"

using Look = ScreenLook;

const engine::FieldTable& UpMantisTalentDialog::Fields() {
    using engine::Field;
    using D = UpMantisTalentDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        MantisHeaderDialog::Fields(),
        {Field("mSingleTalentObj", &D::mSingleTalentObj), Field("mMultTalentObj", &D::mMultTalentObj),
         Field("mGetSkillItemUi", &D::mGetSkillItemUi), Field("mOldSkillItemUi", &D::mOldSkillItemUi),
         Field("mNewSkillItemUi", &D::mNewSkillItemUi), engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void UpMantisTalentDialog::Start() {
    if (!ShowMantis(GetParameter<int64_t>("mantisUid").value_or(0))) return;
    const TalentInfo talent = GetParameter<TalentInfo>("talentInfo").value_or(TalentInfo{});
    // A missing flag counts as false and selects the before and after pair.
    const bool isGet = GetParameter<bool>("isGet").value_or(false);
    // The two groups get opposite states, so one layout shows at a time.
    SetShown(mSingleTalentObj, isGet);
    SetShown(mMultTalentObj, !isGet);
    if (isGet) {
        if (SkillItemUI* icon = mGetSkillItemUi.Get()) icon->Init(talent, true);
        return;
    }
    // The parameter carries the level before the raise: level 2 gives icons for 2 and 3.
    if (SkillItemUI* before = mOldSkillItemUi.Get()) before->Init(talent.Id, talent.level, true);
    if (SkillItemUI* after = mNewSkillItemUi.Get()) after->Init(talent.Id, talent.level + 1, true);
}

void UpMantisTalentDialog::ButtonClick(const std::string& /*name*/) {
    Look::PlayClick();
    CloseAndCallBack();
}
