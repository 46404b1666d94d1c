/*
 * Answers its button with the click sound and the aptitude help dialog; without a DialogManager
 * only the sound is played.
 */
#include "screens/mantis/ZhiZiQualityWeight.h"

#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "screens/main/ClosableDialog.h"

const engine::FieldTable& ZhiZiQualityWeight::Fields() {
    static const engine::FieldTable table{engine::Handler("ButtonClick", &ZhiZiQualityWeight::ButtonClick)};
    return table;
}

void ZhiZiQualityWeight::ButtonClick(const std::string& /*name*/) {
    ClosableDialog::PlayClickSound();
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->CreateDialog(Constant::QualificationDescriptionDialog);
}
