#pragma once
#include <string>

#include "screens/main/ClosableDialog.h"

// The help text on aptitude grades, opened beside aptitude displays; its close button plays no sound; every
// word of it is in the template.
class QualificationDescriptionDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void CloseButtonClick(const std::string& name);
};
