/*
 * Adds two click handlers to the base dialog's table, of which only the back handler does
 * anything: it closes the popup.
 */
#include "screens/mantis/MantisHandbookPartDialog.h"

#include "screens/kit/ScreenLook.h"

const engine::FieldTable& MantisHandbookPartDialog::Fields() {
    using S = MantisHandbookPartDialog;
    // Extend starts from the base table, so the fields bound by BaseDialog stay available here.
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Handler("ButtonClickBack", &S::ButtonClickBack),
                               engine::Handler("ButtonClick", &S::ButtonClick)});
    return table;
}

void MantisHandbookPartDialog::ButtonClickBack(const std::string& /*name*/) {
    ScreenLook::Close(this);
}

void MantisHandbookPartDialog::ButtonClick(const std::string& /*name*/) {}
