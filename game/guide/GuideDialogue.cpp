/*
 * Shows one line of guide text in a box over a tinted shade and takes it away again with a short
 * fade. Init overrides whatever an earlier Close left running, Close fades the shade and then
 * hides the object, and Clear hides it at once. They share mTween, the fade in progress, and
 * mIsVailed, which turns false as soon as closing begins.
 */
#include "guide/GuideDialogue.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

const engine::FieldTable& GuideDialogue::Fields() {
    static const engine::FieldTable t = {
        engine::Field("mText", &GuideDialogue::mText),
        engine::Field("mRootAnimator", &GuideDialogue::mRootAnimator),
        engine::Field("mMask", &GuideDialogue::mMask),
    };
    return t;
}

void GuideDialogue::KillFade() {
    if (mTween) mTween->Kill();
    mTween.reset();
}

void GuideDialogue::Init(const std::string& dialogue, engine::Vector2 bgPosition, bool isMaskBlack) {
    RemoveAllScheduler();
    GetGameObject()->SetActive(true);
    mIsVailed = true;
    if (mText) mText->text = dialogue;
    if (engine::GameObject* box = mRootAnimator.Get()) {
        engine::RectTransform::Of(box)->SetAnchoredPosition(bgPosition);
        box->SetActive(true);
    }
    if (mMask) mMask->color = {0, 0, 0, isMaskBlack ? kShadeAlpha : 0};
    // A fade left over from Close would go on lowering the alpha set above and then hide the box
    // just opened.
    KillFade();
}

void GuideDialogue::Close() {
    if (!GetGameObject()->IsActiveSelf()) return;
    KillFade();
    mIsVailed = false;
    // The callbacks hold handles and test them, because the objects may be gone before the fade
    // ends.
    engine::Handle<engine::GameObject> self(GetGameObject());
    engine::Handle<engine::Image> shade = mMask;
    if (!shade) {
        GetGameObject()->SetActive(false);
        return;
    }
    mTween = engine::Tweens::Fade(
                 shade.Get(), [shade] { return shade ? shade->color : engine::Color{}; },
                 [shade](engine::Color c) {
                     if (shade) shade->color = c;
                 },
                 0, kFadeTime)
                 ->SetDelay(kCloseDelay)
                 ->OnComplete([self] {
                     if (self) self->SetActive(false);
                 });
}

void GuideDialogue::Clear() {
    KillFade();
    mIsVailed = false;
    GetGameObject()->SetActive(false);
}
