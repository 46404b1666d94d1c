/*
 * Lets the player pick one of a mantis's talents and forget it. Start fills the slots and lights
 * the first talent; a click on a slot goes through ChooseTalent, which keeps mCurChoosetTalentID
 * and the light in step. The forget button asks for confirmation, and ThrowTalent then sends the
 * request for the id held at that moment.
 */
#include "screens/hud/ThrowMantisTalentDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "framework/DialogManager.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameUi.h"
#include "model/MyMantisInfo.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"

using Look = ScreenLook;

const engine::FieldTable& ThrowMantisTalentDialog::Fields() {
    using engine::Field;
    using D = ThrowMantisTalentDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        MantisHeaderDialog::Fields(),
        {Field("mSkillItemUis", &D::mSkillItemUis), engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void ThrowMantisTalentDialog::Start() {
    // All slots are hidden first, so the early return below leaves no unfilled slot on screen.
    for (const engine::Handle<SkillItemUI>& slot : mSkillItemUis) SetShown(slot, false);
    const MyMantisInfo* mantis = ShowMantis(GetParameter<int64_t>("mantisUid").value_or(0));
    if (!mantis || mantis->talentInfos.empty()) return;
    // The click callbacks hold a handle and look the dialog up again, because they may run after
    // it is gone.
    engine::Handle<ThrowMantisTalentDialog> self(this);
    auto talent = mantis->talentInfos.begin();
    for (const engine::Handle<SkillItemUI>& slot : mSkillItemUis) {
        // Slots beyond the last talent stay hidden: with 3 talents and 5 slots, two remain hidden.
        // Talents beyond the last slot get no icon.
        if (talent == mantis->talentInfos.end()) break;
        SetShown(slot, true);
        if (SkillItemUI* icon = slot.Get())
            icon->Init(talent->second, [self](const std::string& id, int level) {
                if (ThrowMantisTalentDialog* dialog = self.Get()) dialog->ChooseTalent(id, level);
            });
        ++talent;
    }
    mCurChoosetTalentID = mantis->talentInfos.begin()->second.Id;
    if (SkillItemUI* first = Look::ShownIcon(mSkillItemUis, mCurChoosetTalentID, nullptr))
        first->SetLight(true);
}

void ThrowMantisTalentDialog::ChooseTalent(const std::string& id, int level) {
    // The old light goes out before the id is overwritten, since the id is what finds the old
    // icon.
    if (SkillItemUI* previous = Look::ShownIcon(mSkillItemUis, mCurChoosetTalentID, nullptr))
        previous->SetLight(false);
    mCurChoosetTalentID = id;
    if (SkillItemUI* chosen = Look::ShownIcon(mSkillItemUis, id, &level)) chosen->SetLight(true);
}

void ThrowMantisTalentDialog::ButtonClick(const std::string& name) {
    Look::PlayClick();
    if (name == "Close") return CloseAndCallBack();
    if (name == "ThrowTalent") AskThrowTalent();
}

// Nothing is chosen when the mantis holds no talent: there is nothing to forget.
void ThrowMantisTalentDialog::AskThrowTalent() {
    DialogManager* dialogs = DialogManager::Instance();
    if (mCurChoosetTalentID.empty() || !dialogs) return;
    engine::Handle<ThrowMantisTalentDialog> self(this);
    // The confirmation may outlive this dialog, so its callback checks the handle before it acts.
    dialogs->AddPopDialog("是否确定遗忘?", [self] {
        if (ThrowMantisTalentDialog* dialog = self.Get()) dialog->ThrowTalent();
    });
}

void ThrowMantisTalentDialog::ThrowTalent() {
    int code = -1;
    // The callback writes to a local by reference, so it must run before this call returns; code
    // is read right after.
    ApiHelper::RemoveMyMantisTalent(mMantisUid, mCurChoosetTalentID, [&code](int c) { code = c; });
    // On any other code the dialog stays open with the talent still chosen.
    if (code != ApiHelper::kDone) return;
    GameUi::AddTipDialog("遗弃天赋成功");
    CloseAndCallBack();
}
