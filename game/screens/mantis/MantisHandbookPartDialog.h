#pragma once
#include <string>

#include "framework/BaseDialog.h"

// The body-part popup of the handbook: nothing fills it; only its back button acts.
class MantisHandbookPartDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void ButtonClickBack(const std::string& name);
    void ButtonClick(const std::string& name);
};
