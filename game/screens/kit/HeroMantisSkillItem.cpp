/*
 * Shows a skill's icon from the talent table and opens the skill's description on a click. Init
 * stores the id and the click permission, and ButtonClick later uses both, so Init has to run
 * before a click can do anything useful.
 */
#include "screens/kit/HeroMantisSkillItem.h"

#include "engine/ui/Image.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/UnityHelper.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& HeroMantisSkillItem::Fields() {
    static const engine::FieldTable table{engine::Field("mSkillIcon", &HeroMantisSkillItem::mSkillIcon),
                                          engine::Field("mTypeIcon", &HeroMantisSkillItem::mTypeIcon),
                                          engine::Field("mIsCanClick", &HeroMantisSkillItem::mIsCanClick),
                                          engine::Handler("ButtonClick", &HeroMantisSkillItem::ButtonClick)};
    return table;
}

void HeroMantisSkillItem::Init(const std::string& skillID, bool isCanClick) {
    mSkillId = skillID;
    mIsCanClick = isCanClick;
    const Static_Talent_t* talent = StaticDataInterface::Talent.GetTalentByID(skillID);
    // Without a row or an icon name the old sprite stays, but the id and the click flag are
    // already the new ones.
    if (!talent || talent->Icon.empty()) return;
    UnityHelper::UpdateSprite("Common/ImageRes/Skill/" + talent->Icon + ".png", mSkillIcon, true);
}

void HeroMantisSkillItem::ButtonClick(const std::string& /*name*/) {
    // Checked before the sound, so a display-only icon stays silent too.
    if (!mIsCanClick) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->CreateDialog(Constant::MainSkillMsgDialog,
                              std::make_shared<DialogParameters>(DialogParameters{{"skillID", mSkillId}}));
}
