/*
 * Shows the icon, name and description of one prop and closes on a button click. Start takes the
 * goods passed as "goodsInfo" and uses only their ID, to look up the prop row that supplies
 * everything shown.
 */
#include "screens/main/GoodsItemInfoDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UnityHelper.h"
#include "model/GoodsInfo.h"
#include "screens/main/GoodsArt.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& GoodsItemInfoDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mBgIcon", &GoodsItemInfoDialog::mBgIcon), Field("mPropIcon", &GoodsItemInfoDialog::mPropIcon),
         Field("mPropTittle", &GoodsItemInfoDialog::mPropTittle),
         Field("mPropDes", &GoodsItemInfoDialog::mPropDes),
         engine::Handler("ButtonClick", &GoodsItemInfoDialog::ButtonClick)});
    return table;
}

void GoodsItemInfoDialog::Start() {
    const auto goods = GetParameter<GoodsInfo>("goodsInfo");
    if (!goods) return;
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(goods->ID);
    // Without the parameter or a matching row, Start leaves the icon and texts as they were.
    if (!prop) return;
    UnityHelper::UpdateSprite(GoodsArt::PropIcon(prop->Icon), mPropIcon, true);
    if (engine::Text* title = mPropTittle.Get()) title->text = prop->Name;
    if (engine::Text* des = mPropDes.Get()) des->text = prop->Des;
}

// The name is ignored, so each button bound to this handler closes the dialog.
void GoodsItemInfoDialog::ButtonClick(const std::string& /*name*/) {
    ClickAndClose();
}
