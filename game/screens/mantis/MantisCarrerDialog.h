#pragma once
#include <string>

#include "screens/main/ClosableDialog.h"

// The help text on the three careers; every word of it is in the template.
class MantisCarrerDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void CloseButtonClick(const std::string& name);
};
