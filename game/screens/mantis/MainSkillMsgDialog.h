#pragma once
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class Text;
}
class HeroMantisSkillItem;

// The description of a hero skill ("skillID"): its raw text, no level values.
class MainSkillMsgDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);

    engine::Handle<HeroMantisSkillItem> mHeroSkillItem;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::Text> mDesTxt;
};
