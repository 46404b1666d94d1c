/*
 * Binds the help dialog's button to ClickAndClose; the button's name is ignored, so any button
 * wired here closes it.
 */
#include "screens/mantis/StableBreedMsgDialog.h"

const engine::FieldTable& StableBreedMsgDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Handler("ButtonClick", &StableBreedMsgDialog::ButtonClick)});
    return table;
}

void StableBreedMsgDialog::ButtonClick(const std::string& /*name*/) {
    ClickAndClose();
}
