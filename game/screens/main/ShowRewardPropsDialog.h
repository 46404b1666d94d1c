#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class GameObject;
}

// The list of granted goods, one clickable reward cell each. Parameters: "goodlist" (GoodsList)
// and, optionally, "callBack" (std::function<void()>, run when the list is closed).
class ShowRewardPropsDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);

    std::string mGoodsItem;  // the reward cell's template key
    engine::Handle<engine::GameObject> mParent;
};
