/*
 * Binds the help dialog's close button to a plain Close, where the neighbouring help dialogs use
 * ClickAndClose.
 */
#include "screens/mantis/QualificationDescriptionDialog.h"

const engine::FieldTable& QualificationDescriptionDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {engine::Handler("CloseButtonClick", &QualificationDescriptionDialog::CloseButtonClick)});
    return table;
}

void QualificationDescriptionDialog::CloseButtonClick(const std::string& /*name*/) {
    Close();
}
