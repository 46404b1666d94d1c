/*
 * Fills the dialog's text on start with the chapter notice that UnlockNotice builds for
 * kUnlockKey, and closes on a click, ignoring the parameter.
 */
#include "screens/hud/UnlockOneByOneDialog.h"

#include "engine/ui/Text.h"
#include "screens/hud/UnlockNotice.h"

const engine::FieldTable& UnlockOneByOneDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mUnlockTxt", &UnlockOneByOneDialog::mUnlockTxt),
                               engine::Handler("ButtonClick", &UnlockOneByOneDialog::ButtonClick)});
    return table;
}

// Without a matching row or chapter the text keeps its content.
void UnlockOneByOneDialog::Start() {
    UnlockNotice::Show(mUnlockTxt, kUnlockKey);
}

void UnlockOneByOneDialog::ButtonClick(const std::string& /*parameter*/) {
    ClickAndClose();
}
