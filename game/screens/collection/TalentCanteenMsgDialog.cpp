/*
 * Closes the help popup on any button, whatever name the button passes, after the click sound.
 */
#include "screens/collection/TalentCanteenMsgDialog.h"

#include "screens/kit/ScreenLook.h"

const engine::FieldTable& TalentCanteenMsgDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Handler("ButtonClick", &TalentCanteenMsgDialog::ButtonClick)});
    return table;
}

void TalentCanteenMsgDialog::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    ScreenLook::Close(this);
}
