/*
 * Closes a static help dialog: the click handler registered in Fields passes straight on to the
 * inherited ClickAndClose.
 */
#include "screens/mantis/MantisCarrerDialog.h"

const engine::FieldTable& MantisCarrerDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Handler("CloseButtonClick", &MantisCarrerDialog::CloseButtonClick)});
    return table;
}

void MantisCarrerDialog::CloseButtonClick(const std::string& /*name*/) {
    ClickAndClose();
}
