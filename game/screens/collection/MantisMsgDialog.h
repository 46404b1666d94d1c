#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

class MantisMsg;

// The popup of one mantis ("MantisBaseInfo", owned or not) around the detail panel; a release
// from the panel closes it.
class MantisMsgDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);

    engine::Handle<MantisMsg> mMantisMsg;
    std::function<void(int64_t)> mCallBack;
};
