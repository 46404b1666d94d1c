#pragma once
#include <string>

#include "screens/main/ClosableDialog.h"

// The rating prompt: five stars go to the store's in-app rating, a complaint to the feedback form;
// it closes after any button.
class FiveStarAppraiseDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& parameter);
};
