#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class Text;
}

// The notice that the market's duel is still locked, with the chapter that opens it.
class UnlockOneByOneDialog : public ClosableDialog {
  public:
    static constexpr const char* kUnlockKey = "DuelUnlock";

    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& parameter);

    engine::Handle<engine::Text> mUnlockTxt;
};
