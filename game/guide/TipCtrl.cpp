/*
 * Drives the tip box's alpha with a single tween held in mTween. Init and Close each stop the
 * previous fade before starting their own, so a fade-out still running can't work against a new
 * tip; Clear stops it and hides the box at once.
 */
#include "guide/TipCtrl.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

const engine::FieldTable& TipCtrl::Fields() {
    static const engine::FieldTable t = {
        engine::Field("mText", &TipCtrl::mText),
        engine::Field("mBg", &TipCtrl::mBg),
    };
    return t;
}

void TipCtrl::KillFade() {
    if (mTween) mTween->Kill();
    mTween.reset();
}

engine::TweenPtr TipCtrl::FadeTo(float alpha) {
    engine::CanvasGroup* group = mBg.Get();
    // The tween can outlive the group, so its lambdas hold a handle: once the group is gone they
    // read 0 and write nothing.
    engine::Handle<engine::CanvasGroup> handle = mBg;
    return engine::Tweens::To<float>([handle] { return handle ? handle->alpha : 0.0f; },
                                     [handle](float a) {
                                         if (handle) handle->alpha = a;
                                     },
                                     alpha, kFadeTime)
        ->SetTarget(group);
}

void TipCtrl::Init(const std::string& tip, engine::Vector2 position) {
    KillFade();
    engine::CanvasGroup* group = mBg.Get();
    if (!group) return;
    engine::GameObject* box = group->GetGameObject();
    if (tip.empty()) {
        box->SetActive(false);
        return;
    }
    mIsVailed = true;
    if (mText) mText->text = tip;
    engine::RectTransform::Of(box)->SetAnchoredPosition(position);
    box->SetActive(true);
    mTween = FadeTo(1);
}

void TipCtrl::Close() {
    mIsVailed = false;
    engine::CanvasGroup* group = mBg.Get();
    if (!group || !group->GetGameObject()->IsActiveSelf()) return;
    KillFade();
    engine::Handle<engine::GameObject> box(group->GetGameObject());
    // The box stays active until the fade ends, about 0.05 + 0.2 = 0.25 s after the call; the
    // handle covers a box destroyed meanwhile.
    mTween = FadeTo(0)->SetDelay(kCloseDelay)->OnComplete([box] {
        if (box) box->SetActive(false);
    });
}

void TipCtrl::Clear() {
    KillFade();
    mIsVailed = false;
    if (engine::CanvasGroup* group = mBg.Get()) group->GetGameObject()->SetActive(false);
}
