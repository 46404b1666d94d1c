#pragma once
#include <string>

#include "screens/main/ClosableDialog.h"

// The help popup of the hero draw.
class DrawCardMsgDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();
    void ButtonClick(const std::string& name);
};
