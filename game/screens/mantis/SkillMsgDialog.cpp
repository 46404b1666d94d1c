/*
 * Shows one talent's icon, name and description, looked up in Start from the dialog's parameters.
 * The level goes to both the icon and the description, so the two agree.
 */
#include "screens/mantis/SkillMsgDialog.h"

#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/DialogManager.h"
#include "screens/kit/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& SkillMsgDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mSkillItemUi", &SkillMsgDialog::mSkillItemUi),
                               engine::Field("mNameTxt", &SkillMsgDialog::mNameTxt),
                               engine::Field("mDesTxt", &SkillMsgDialog::mDesTxt),
                               engine::Handler("ButtonClick", &SkillMsgDialog::ButtonClick)});
    return table;
}

void SkillMsgDialog::Start() {
    const std::string id = GetParameter<std::string>("skillID").value_or("");
    const int level = GetParameter<int>("lv").value_or(1);
    const Static_Talent_t* talent = StaticDataInterface::Talent.GetTalentByID(id);
    // An unknown or missing id stops before any widget is touched, leaving the template's content.
    if (!talent) return;
    if (SkillItemUI* icon = mSkillItemUi.Get()) icon->Init(id, level, false);
    if (engine::Text* name = mNameTxt.Get()) name->text = talent->Name;
    if (engine::Text* text = mDesTxt.Get())
        text->text = StaticDataInterface::Talent.GetTalentDescription(id, level);
}

// The base here is BaseDialog and not ClosableDialog, so the click sound and the closing are done
// by hand. Destroying comes last, as nothing of the dialog should be used after it.
void SkillMsgDialog::ButtonClick(const std::string& /*name*/) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyDialog(this);
}
