#pragma once
#include <string>

#include "framework/BaseDialog.h"

// The talent canteen's help popup.
class TalentCanteenMsgDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void ButtonClick(const std::string& name);
};
