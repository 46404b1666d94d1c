/*
 * Moves a panel up into place or down out of view with one tween sequence that the caller owns and
 * passes by reference. Both directions share it, so starting either one replaces whatever is
 * running.
 */
#include "screens/egg/EggDialogSlide.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"

void EggDialogSlide::Kill(engine::SequencePtr& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

void EggDialogSlide::In(engine::SequencePtr& sequence, engine::GameObject* panel) {
    Kill(sequence);
    if (!panel) return;
    // The resting place is read before the panel is moved: from y = 100 it jumps to y = -1900 and
    // glides back to 100.
    const engine::Vector3 place = panel->GetTransform().localPosition;
    engine::Vector3 below = place;
    below.y -= kDistance;
    panel->GetTransform().localPosition = below;
    sequence = engine::Tweens::NewSequence();
    sequence->Append(engine::Tweens::LocalMove(panel, place, kInTime)->SetEase(engine::Ease::OutCirc));
    sequence->SetTarget(panel);
}

void EggDialogSlide::Out(engine::SequencePtr& sequence, engine::GameObject* panel,
                         std::function<void()> done) {
    Kill(sequence);
    // With no panel there is nothing to wait for, so done runs at once and the caller's follow-up
    // still happens.
    if (!panel) {
        if (done) done();
        return;
    }
    engine::Vector3 below = panel->GetTransform().localPosition;
    below.y -= kDistance;
    sequence = engine::Tweens::NewSequence();
    sequence->Append(engine::Tweens::LocalMove(panel, below, kOutTime)->SetEase(engine::Ease::InCirc));
    sequence->AppendCallback(std::move(done));
    sequence->SetTarget(panel);
}
