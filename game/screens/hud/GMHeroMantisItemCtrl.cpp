/*
 * Keeps a hero's id together with the list's callback, and passes that id back on a press, so one
 * callback can serve many cells.
 */
#include "screens/hud/GMHeroMantisItemCtrl.h"

#include "engine/ui/Text.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& GMHeroMantisItemCtrl::Fields() {
    static const engine::FieldTable table{
        engine::Field("mMantisName", &GMHeroMantisItemCtrl::mMantisName),
        engine::Handler("ButtonClick", &GMHeroMantisItemCtrl::ButtonClick),
    };
    return table;
}

void GMHeroMantisItemCtrl::InitHeroMantisItem(const std::string& heroMantisID,
                                              std::function<void(const std::string&)> callBack) {
    mHeroMantisID = heroMantisID;
    mCallBack = std::move(callBack);
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(heroMantisID);
    // An unknown id leaves the label as it was, but the cell still reports that id when pressed.
    if (engine::Text* name = mMantisName.Get(); name && row) name->text = row->Name;
}

void GMHeroMantisItemCtrl::ButtonClick(const std::string& /*parameter*/) {
    // An empty std::function would throw when called, so a cell without a callback ignores the
    // press.
    if (mCallBack) mCallBack(mHeroMantisID);
}
