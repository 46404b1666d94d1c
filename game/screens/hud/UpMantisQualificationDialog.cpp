/*
 * Shows the mantis header and the whole part of the aptitude gain on start, and closes through the
 * callback on a click.
 */
#include "screens/hud/UpMantisQualificationDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

#include "screens/kit/ScreenLook.h"

using Look = ScreenLook;

const engine::FieldTable& UpMantisQualificationDialog::Fields() {
    using engine::Field;
    using D = UpMantisQualificationDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        MantisHeaderDialog::Fields(),
        {Field("mZhiZhiAddTxt", &D::mZhiZhiAddTxt), engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void UpMantisQualificationDialog::Start() {
    if (!ShowMantis(GetParameter<int64_t>("mantisUid").value_or(0))) return;
    // The gain is rounded down, so 3.7 becomes 3; a missing "zizhi" counts as 0.
    Look::SetText(mZhiZhiAddTxt, Look::Whole(std::floor(GetParameter<float>("zizhi").value_or(0))));
}

void UpMantisQualificationDialog::ButtonClick(const std::string& /*name*/) {
    Look::PlayClick();
    CloseAndCallBack();
}
