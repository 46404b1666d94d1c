/*
 * Fills a dialog with one hero skill's icon, name and description and closes it on a click. Start
 * takes the skill id from the dialog parameters and looks the talent up before it touches the
 * widgets. Each widget handle and manager is tested for null before use.
 */
#include "screens/mantis/MainSkillMsgDialog.h"

#include "battle/units/BattleUnitObjectData.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/DialogManager.h"
#include "screens/kit/HeroMantisSkillItem.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MainSkillMsgDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mHeroSkillItem", &MainSkillMsgDialog::mHeroSkillItem),
                               engine::Field("mNameTxt", &MainSkillMsgDialog::mNameTxt),
                               engine::Field("mDesTxt", &MainSkillMsgDialog::mDesTxt),
                               engine::Handler("ButtonClick", &MainSkillMsgDialog::ButtonClick)});
    return table;
}

void MainSkillMsgDialog::Start() {
    const std::string id = GetParameter<std::string>("skillID").value_or("");
    const Static_Talent_t* talent = StaticDataInterface::Talent.GetTalentByID(id);
    // An unknown id leaves the icon and both texts untouched. Without a "skillID" parameter the
    // lookup runs with an empty id.
    if (!talent) return;
    if (HeroMantisSkillItem* icon = mHeroSkillItem.Get()) icon->Init(id, false);
    if (engine::Text* name = mNameTxt.Get()) name->text = talent->Name;
    // A hero skill is its ace: the text shows the values of the level aces fight at.
    if (engine::Text* text = mDesTxt.Get())
        text->text =
            StaticDataInterface::Talent.GetTalentDescriptionEx(id, BattleUnitObjectData::kAceSkillLevel);
}

void MainSkillMsgDialog::ButtonClick(const std::string& /*name*/) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    // Destroying comes last, so no member is used after the dialog has been handed over.
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyDialog(this);
}
