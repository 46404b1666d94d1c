#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class Text;
}

// The age-rating tip: the publisher's text when it has one, else the template's.
class SuitableAgeDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& parameter);

    engine::Handle<engine::Text> mText;
};
