/*
 * Offers a single handler, which ignores the button's name and leaves the rest to ClickAndClose.
 */
#include "screens/daily/DrawCardMsgDialog.h"

const engine::FieldTable& DrawCardMsgDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Handler("ButtonClick", &DrawCardMsgDialog::ButtonClick)});
    return table;
}

void DrawCardMsgDialog::ButtonClick(const std::string& /*name*/) {
    ClickAndClose();
}
