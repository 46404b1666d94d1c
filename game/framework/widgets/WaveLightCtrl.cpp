/*
 * Moves a shine band over an image from one running value. Update advances the value, places the
 * band, and once the value reaches 1 counts the pause before both start again from 0.
 */
#include "framework/widgets/WaveLightCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

const engine::FieldTable& WaveLightCtrl::Fields() {
    static const engine::FieldTable table{engine::Field("mShine", &WaveLightCtrl::mShine),
                                          engine::Field("mDelayTime", &WaveLightCtrl::mDelayTime)};
    return table;
}

void WaveLightCtrl::Start() {
    mImage = GetGameObject()->GetComponent<engine::Image>();
    ApplyShine();
}

// The value rises on through the pause (to about 1.8 with the default pause), then starts again.
void WaveLightCtrl::Update() {
    const float dt = engine::Time::deltaTime;
    // At 0.8 a second one crossing takes 1.25 seconds.
    mValue += 0.8f * dt;
    ApplyShine();
    if (mValue < 1) return;
    mCurDelayTime += dt;
    if (mCurDelayTime < mDelayTime) return;
    mValue = 0;
    mCurDelayTime = 0;
}

void WaveLightCtrl::ApplyShine() {
    const engine::RectTransform* own = engine::RectTransform::Of(GetGameObject());
    if (!mShine || !own) return;
    const float width = own->sizeDelta.x;
    // For a width of 200, values 0, 0.5 and 1 give x -100, 0 and 100.
    mShine->GetGameObject()->GetTransform().localPosition.x = (mValue - 0.5f) * width;
    // Hides the band during the pause.
    mShine->GetGameObject()->SetActive(mValue <= 1);
}
