#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class Text;
}

// The notice that the hero area is still locked, with the chapter that opens it.
class UnlockHeroMantisTipDialog : public ClosableDialog {
  public:
    static constexpr const char* kUnlockKey = "HeroMantisUnlock";

    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& parameter);

    engine::Handle<engine::Text> mUnLockTxt;
};
