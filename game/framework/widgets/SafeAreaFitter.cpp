/*
 * Insets the panel when the safe area height differs from the screen height. Start tries at once;
 * if that attempt did nothing and mDelayCheck is set, it schedules one more, and mFitted keeps the
 * offsets from being added twice.
 */
#include "framework/widgets/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

const engine::FieldTable& SafeAreaFitter::Fields() {
    static const engine::FieldTable table{engine::Field("mDelayCheck", &SafeAreaFitter::mDelayCheck)};
    return table;
}

bool SafeAreaFitter::IsNotch() {
    const engine::Platform& p = engine::Platform::Current();
    return p.SafeAreaHeight() != p.ScreenHeight();
}

void SafeAreaFitter::Start() {
    if (Fit() || !mDelayCheck) return;
    StartSchedulerOnce([this] { Fit(); }, 1);
}

bool SafeAreaFitter::Fit() {
    if (mFitted || !IsNotch()) return false;
    engine::RectTransform* panel = engine::RectTransform::Of(GetGameObject());
    if (!panel) return false;
    // Set only once a panel is found, so a failed attempt leaves the scheduled one free to fit.
    mFitted = true;
    panel->SetOffsetMin(panel->GetOffsetMin() + engine::Vector2{0, 20});
    panel->SetOffsetMax(panel->GetOffsetMax() - engine::Vector2{0, 100});
    for (engine::GameObject* o = GetGameObject()->GetParent(); o; o = o->GetParent())
        if (auto* scaler = o->GetComponent<engine::Canvas>()) {
            scaler->referenceResolution = {960, 2020};
            break;
        }
    return true;
}
