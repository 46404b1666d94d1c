#pragma once
#include <string>

#include "screens/main/ClosableDialog.h"

// The help text on stable breeding; every word of it is in the template.
class StableBreedMsgDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void ButtonClick(const std::string& name);
};
