#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A bar whose width follows a fraction, with an optional whole-percent text.
class ProgressBarComponent : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    // progress from 0 to 1.
    void SetProgress(float progress);

    engine::Handle<engine::Image> progressBar;
    float progressBarWidth = 0;
    engine::Handle<engine::Text> percentText;
};
