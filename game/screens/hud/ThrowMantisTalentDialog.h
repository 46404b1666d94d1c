#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "screens/hud/MantisHeaderDialog.h"

class SkillItemUI;

// The outcome of a forget event: the mantis's talents in chooser slots, the first chosen; the
// chosen one is forgotten after a confirmation. Closing without forgetting still spends the event.
class ThrowMantisTalentDialog : public MantisHeaderDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);
    void ChooseTalent(const std::string& id, int level);

    std::vector<engine::Handle<SkillItemUI>> mSkillItemUis;
    std::string mCurChoosetTalentID;

  private:
    void AskThrowTalent();
    void ThrowTalent();
};
