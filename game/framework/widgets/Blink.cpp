/*
 * Builds an endless tween sequence that raises an image's alpha to 1 and lowers it to 0. The
 * sequence is kept so that it can be killed with the component.
 */
#include "framework/widgets/Blink.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"

const engine::FieldTable& Blink::Fields() {
    static const engine::FieldTable table{engine::Field("mLight", &Blink::mLight),
                                          engine::Field("FadeTime", &Blink::FadeTime)};
    return table;
}

void Blink::Start() {
    if (!mLight) return;
    engine::Image* light = mLight.Get();
    // Starting transparent matches the end of the second fade, so a new round begins without a
    // jump.
    light->color = {1, 1, 1, 0};
    // The tween callbacks hold handles and test them, because the image may be destroyed while the
    // sequence runs.
    auto get = [handle = mLight] { return handle ? handle->color : engine::Color{}; };
    auto set = [handle = mLight](engine::Color c) {
        if (handle) handle->color = c;
    };
    mSeq = engine::Tweens::NewSequence();
    mSeq->Append(engine::Tweens::Fade(light, get, set, 1, FadeTime));
    mSeq->Append(engine::Tweens::Fade(light, get, set, 0, FadeTime));
    mSeq->SetLoops(engine::Tween::kForever);
}

void Blink::OnDestroy() {
    if (mSeq) mSeq->Kill();
}
