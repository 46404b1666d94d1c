#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/hud/MantisHeaderDialog.h"

namespace engine {
class GameObject;
}
class SkillItemUI;

// The outcome of a training event that gave a mantis a talent ("isGet") or raised one: the talent
// gained, or the talent before and after.
class UpMantisTalentDialog : public MantisHeaderDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);

    engine::Handle<engine::GameObject> mSingleTalentObj, mMultTalentObj;
    engine::Handle<SkillItemUI> mGetSkillItemUi, mOldSkillItemUi, mNewSkillItemUi;
};
