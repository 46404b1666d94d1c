#pragma once
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class Text;
}
class SkillItemUI;

// The description of a talent at a level ("skillID", "lv" defaulting to 1).
class SkillMsgDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);

    engine::Handle<SkillItemUI> mSkillItemUi;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::Text> mDesTxt;
};
