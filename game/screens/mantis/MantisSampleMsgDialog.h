#pragma once
#include <string>

#include "framework/BaseDialog.h"

// A species detail popup nothing opens: it keeps the "MantisHandbookInfo" id and closes.
class MantisSampleMsgDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);
    void GMButtonClick(const std::string& name);

    std::string _MantiID;
};
