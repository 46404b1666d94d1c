/*
 * Keeps a species id passed in by the opener and closes on its main button; the second handler
 * does nothing.
 */
#include "screens/mantis/MantisSampleMsgDialog.h"

#include "screens/kit/ScreenLook.h"

const engine::FieldTable& MantisSampleMsgDialog::Fields() {
    using S = MantisSampleMsgDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Handler("ButtonClick", &S::ButtonClick),
                               engine::Handler("GMButtonClick", &S::GMButtonClick)});
    return table;
}

void MantisSampleMsgDialog::Start() {
    // With no such parameter the id is an empty string, so later readers get a value either way.
    _MantiID = GetParameter<std::string>("MantisHandbookInfo").value_or("");
}

void MantisSampleMsgDialog::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    ScreenLook::Close(this);
}

void MantisSampleMsgDialog::GMButtonClick(const std::string& /*name*/) {}
