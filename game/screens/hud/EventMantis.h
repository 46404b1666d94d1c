#pragma once
#include <cstdint>
#include <string>

#include "screens/hud/MantisHeaderDialog.h"

// The card of a training event's mantis; a tap opens the mantis's info panel.
class EventMantis : public MantisHeaderDialog {
  public:
    static const engine::FieldTable& Fields();

    void Init(int64_t mantisUid);
    void ButtonClick(const std::string& name);
};
