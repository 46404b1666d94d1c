/*
 * Binds one list cell to a prop id and a callback, then passes that id back on a press, so the
 * cell itself knows nothing of what a press does.
 */
#include "screens/hud/GMpropItemCtrl.h"

#include "screens/main/GoodsItem.h"

const engine::FieldTable& GMpropItemCtrl::Fields() {
    static const engine::FieldTable table{
        engine::Field("mGoodsItem", &GMpropItemCtrl::mGoodsItem),
        engine::Handler("ButtonClick", &GMpropItemCtrl::ButtonClick),
    };
    return table;
}

void GMpropItemCtrl::InitPropItem(const std::string& propsID,
                                  std::function<void(const std::string&)> callBack) {
    mPropsID = propsID;
    mCallBack = std::move(callBack);
    if (GoodsItem* cell = mGoodsItem.Get()) cell->InitProp(propsID, 1, true);
}

void GMpropItemCtrl::ButtonClick(const std::string& /*parameter*/) {
    // A press before InitPropItem finds an empty std::function, and calling that would throw.
    if (mCallBack) mCallBack(mPropsID);
}
