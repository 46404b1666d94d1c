/*
 * Binds one list line to a dictionary and a callback, keeping its own copy of both so that a later
 * tap can hand the dictionary on.
 */
#include "screens/campaign/BattleTextItem.h"

#include "engine/ui/Text.h"

const engine::FieldTable& BattleTextItem::Fields() {
    static const engine::FieldTable table{engine::Field("mText", &BattleTextItem::mText),
                                          engine::Handler("ButtonClick", &BattleTextItem::ButtonClick)};
    return table;
}

void BattleTextItem::Init(const Data& data, std::function<void(const Data&)> callback) {
    mData = data;
    mCallBack = std::move(callback);
    const auto name = mData.find("Name");
    // The pointer form of any_cast gives null instead of throwing when "Name" holds something
    // other than a std::string, so a missing or mistyped name both show an empty label.
    const std::string* text = name == mData.end() ? nullptr : std::any_cast<std::string>(&name->second);
    if (engine::Text* label = mText.Get()) label->text = text ? *text : "";
}

void BattleTextItem::ButtonClick(const std::string& /*param*/) {
    if (mCallBack) mCallBack(mData);
}
