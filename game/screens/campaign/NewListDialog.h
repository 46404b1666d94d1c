#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "screens/campaign/BattleTextItem.h"

namespace engine {
class GameObject;
}

// A list of text lines; with "IsDps" it lists the chapter battle's damage totals as they stand
// when it opens.
class NewListDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void Init();
    void ButtonClick(const std::string& parameter);
    void EvenClick(const BattleTextItem::Data& data);

    std::string mProfab;  // the line template
    engine::Handle<engine::GameObject> mProfabParent;
    std::vector<BattleTextItem::Data> mData;
    std::vector<engine::Handle<BattleTextItem>> mScriptList;
};
