/*
 * Shows a fraction as the width of a bar, where progressBarWidth is the full width, and as a
 * percent text; either part may be unset.
 */
#include "framework/ProgressBarComponent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

const engine::FieldTable& ProgressBarComponent::Fields() {
    static const engine::FieldTable table{
        engine::Field("progressBar", &ProgressBarComponent::progressBar),
        engine::Field("progressBarWidth", &ProgressBarComponent::progressBarWidth),
        engine::Field("percentText", &ProgressBarComponent::percentText)};
    return table;
}

void ProgressBarComponent::SetProgress(float progress) {
    if (progressBar)
        if (engine::RectTransform* rect = engine::RectTransform::Of(progressBar->GetGameObject()))
            rect->sizeDelta.x = progressBarWidth * progress;
    // Rounds down: 0.9996 becomes 999, then 99, so the text reads "99%" until the bar is full.
    if (percentText) percentText->text = std::to_string(static_cast<int>(progress * 1000) / 10) + "%";
}
