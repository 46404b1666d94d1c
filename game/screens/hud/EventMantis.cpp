/*
 * Fills the inherited mantis header for a given uid and, on a tap, opens the info dialog for the
 * mantis shown.
 */
#include "screens/hud/EventMantis.h"

#include <memory>

#include "framework/Constant.h"
#include "model/GameUi.h"
#include "model/UserModel.h"

const engine::FieldTable& EventMantis::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        MantisHeaderDialog::Fields(), {engine::Handler("ButtonClick", &EventMantis::ButtonClick)});
    return table;
}

void EventMantis::Init(int64_t mantisUid) {
    ShowMantis(mantisUid);
}

void EventMantis::ButtonClick(const std::string& /*name*/) {
    // Looked up again on each tap, so the dialog gets the mantis's current data; one that is gone
    // makes the tap do nothing.
    const MyMantisInfo* mantis = UserModel::Instance().FindMyMantis(mMantisUid);
    if (!mantis) return;
    auto parameters = std::make_shared<GameUi::Parameters>();
    (*parameters)["MantisBaseInfo"] = *mantis;
    GameUi::CreateDialog(Constant::MantisMsgDialog, parameters);
}
