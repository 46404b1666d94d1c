/*
 * Fills the parent with one cell per entry of the "goodlist" parameter at start, then waits for a
 * click that runs the optional callback and closes the list.
 */
#include "screens/main/ShowRewardPropsDialog.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Template.h"
#include "model/ApiHelper.h"
#include "screens/main/GoodsItem.h"

const engine::FieldTable& ShowRewardPropsDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mGoodsItem", &ShowRewardPropsDialog::mGoodsItem),
                               Field("mParent", &ShowRewardPropsDialog::mParent),
                               engine::Handler("ButtonClick", &ShowRewardPropsDialog::ButtonClick)});
    return table;
}

void ShowRewardPropsDialog::Start() {
    const auto goods = GetParameter<GoodsList>("goodlist");
    engine::GameObject* parent = mParent.Get();
    // Without the list or the parent the popup stays empty, but it can still be closed by a click.
    if (!goods || !parent) return;
    for (const GoodsInfo& entry : *goods) {
        engine::GameObject* cell = engine::Template::Instantiate(mGoodsItem, parent).root;
        if (!cell) continue;
        if (GoodsItem* item = cell->GetComponent<GoodsItem>()) item->Init(entry, true);
    }
}

void ShowRewardPropsDialog::ButtonClick(const std::string& /*name*/) {
    PlayClickSound();
    // The button's name is ignored, so every button bound to this handler does the same. The
    // callback is tested twice: the parameter may be missing, or present but hold an empty
    // function.
    if (const auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack)
        (*callBack)();
    Close();
}
