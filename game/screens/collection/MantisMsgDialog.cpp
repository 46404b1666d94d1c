/*
 * Hosts a MantisMsg panel as a popup. Start hands the panel the record from the dialog's
 * parameters, and a release there reports the uid to mCallBack before the dialog closes.
 */
#include "screens/collection/MantisMsgDialog.h"

#include "model/MantisBaseInfo.h"
#include "model/MyMantisInfo.h"
#include "screens/collection/MantisMsg.h"
#include "screens/kit/ScreenLook.h"

const engine::FieldTable& MantisMsgDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mMantisMsg", &MantisMsgDialog::mMantisMsg),
                               engine::Handler("ButtonClick", &MantisMsgDialog::ButtonClick)});
    return table;
}

void MantisMsgDialog::Start() {
    std::optional<MantisBaseInfo> mantis = GetParameter<MantisBaseInfo>("MantisBaseInfo");
    // The parameter may be stored as either type; from an owned record the MantisBaseInfo part is
    // kept, and the panel finds the live one by uid.
    if (!mantis)
        if (const auto owned = GetParameter<MyMantisInfo>("MantisBaseInfo")) mantis = *owned;
    MantisMsg* panel = mMantisMsg.Get();
    if (!panel) return;
    engine::Handle<MantisMsgDialog> self(this);
    panel->Init(
        mantis ? &*mantis : nullptr, false,
        [self](int64_t uid) {
            // The handle is checked since the release happens long after Start.
            MantisMsgDialog* dialog = self.Get();
            if (!dialog) return;
            if (dialog->mCallBack) dialog->mCallBack(uid);
            ScreenLook::Close(dialog);
        },
        nullptr);
}

void MantisMsgDialog::ButtonClick(const std::string& /*name*/) {
    ScreenLook::Close(this);
}
