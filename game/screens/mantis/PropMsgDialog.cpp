/*
 * Fills a small message dialog from its parameters: Start reads the id and the goods type and
 * hands the id to ShowProp or ShowPart, which look it up in their table. Another type, or none,
 * leaves the template as it is, and an id missing from its table is logged and shows nothing.
 */
#include "screens/mantis/PropMsgDialog.h"

#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "model/GoodsInfo.h"
#include "screens/main/GoodsItem.h"
#include "tables/StaticDataInterface.h"

namespace {

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

}  // namespace

const engine::FieldTable& PropMsgDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mNameTxt", &PropMsgDialog::mNameTxt), Field("mDesTxt", &PropMsgDialog::mDesTxt),
         Field("mGoodItem", &PropMsgDialog::mGoodItem),
         engine::Handler("ButtonClick", &PropMsgDialog::ButtonClick)});
    return table;
}

void PropMsgDialog::Start() {
    const std::string id = GetParameter<std::string>("propID").value_or("");
    const GoodsType type = GetParameter<GoodsType>("goodType").value_or(GoodsType::None);
    if (type == GoodsType::Props) ShowProp(id);
    if (type == GoodsType::MantisPart) ShowPart(id);
}

void PropMsgDialog::ShowProp(const std::string& propID) {
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
    if (!prop) {
        Log::Error("Prop表中不存在" + propID);
        return;
    }
    // Time-worth gold reads as gold.
    if (static_cast<PropType>(prop->Type) == PropType::TimeGold)
        prop = StaticDataInterface::Props.GetProps(Constant::Gold_ID);
    // Checks the second lookup, as the gold row may be missing too.
    if (!prop) return;
    SetText(mNameTxt, prop->Name);
    SetText(mDesTxt, prop->Des);
    if (GoodsItem* cell = mGoodItem.Get()) cell->InitPropHideCount(propID, false);
}

// A part fills the name and the cell; mDesTxt is left untouched.
void PropMsgDialog::ShowPart(const std::string& partID) {
    const Static_MantisBodyParts_t* part = StaticDataInterface::MantisBodyParts.GetMantisPart(partID);
    if (!part) {
        Log::Error("MantisBodyParts表中不存在" + partID);
        return;
    }
    SetText(mNameTxt, part->Name);
    if (GoodsItem* cell = mGoodItem.Get()) cell->InitMantisPart(partID, false);
}

void PropMsgDialog::ButtonClick(const std::string& /*name*/) {
    ClickAndClose();
}
