#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class Text;
}

// One line of a text list: shows its dictionary's "Name" and hands the dictionary to its callback
// when tapped.
class BattleTextItem : public engine::Component {
  public:
    using Data = std::map<std::string, std::any>;
    static const engine::FieldTable& Fields();

    void Init(const Data& data, std::function<void(const Data&)> callback);
    void ButtonClick(const std::string& param);

    std::function<void(const Data&)> mCallBack;
    int mIndex = 0;
    Data mData;
    engine::Handle<engine::Text> mText;
};
