/*
 * Animates a dialog's mask and content node with two tweens, held in mDOFade and mDOScale. Start
 * widens the mask on notched screens and plays the opening; DialogOut plays the closing and hands
 * control back through its callback, which is where DialogManager destroys the object. Opening and
 * closing each stop whatever tween is still running before they begin, and OnDestroy stops both.
 */
#include "framework/DialogActionComponent.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/LoadingCricleComponent.h"
#include "framework/widgets/SafeAreaFitter.h"

namespace {

constexpr float kCloseSpinnerDelay = 2.0f;
constexpr float kNotchBottom = 50;
constexpr float kNotchTop = 70;

engine::TweenPtr FadeImage(engine::Image* image, float alpha, float duration) {
    // The tween's lambdas hold a handle, not the pointer, so a step taken after the image is gone
    // reads a default colour and writes nothing.
    engine::Handle<engine::Image> handle(image);
    return engine::Tweens::Fade(
        image, [handle] { return handle ? handle->color : engine::Color{}; },
        [handle](engine::Color c) {
            if (handle) handle->color = c;
        },
        alpha, duration);
}

void SpinnerOn() {
    if (LoadingCricleComponent* spinner = LoadingCricleComponent::GetInstance())
        spinner->AddLoadingCricle(kCloseSpinnerDelay);
}

void SpinnerOff() {
    if (LoadingCricleComponent* spinner = LoadingCricleComponent::GetInstance())
        spinner->RemoveLoadingCricle();
}

}  // namespace

const engine::FieldTable& DialogActionComponent::Fields() {
    static const engine::FieldTable table{engine::Field("mMaskImage", &DialogActionComponent::mMaskImage),
                                          engine::Field("mActionNode", &DialogActionComponent::mActionNode)};
    return table;
}

void DialogActionComponent::Start() {
    if (mMaskImage && SafeAreaFitter::IsNotch()) WidenMaskForNotch();
    DialogIn();
}

void DialogActionComponent::WidenMaskForNotch() {
    engine::RectTransform* rect = engine::RectTransform::Of(mMaskImage->GetGameObject());
    if (!rect) return;
    const engine::Vector2 min = rect->GetOffsetMin();
    const engine::Vector2 max = rect->GetOffsetMax();
    // Grows the mask by 50 below and 70 above: y offsets of 0 and 0 become -50 and 70.
    rect->SetOffsetMin({min.x, min.y - kNotchBottom});
    rect->SetOffsetMax({max.x, max.y + kNotchTop});
}

void DialogActionComponent::OnDestroy() {
    ClearTween();
}

void DialogActionComponent::ClearTween() {
    // The field is emptied before Kill, so it never points at a stopped tween.
    for (engine::TweenPtr* tween : {&mDOFade, &mDOScale})
        if (auto running = std::exchange(*tween, nullptr)) running->Kill(false);
}

void DialogActionComponent::DialogIn() {
    ClearTween();
    if (mMaskImage) {
        mMaskImage->color = {0, 0, 0, 0};
        mDOFade = FadeImage(mMaskImage.Get(), kMaskAlpha, kFadeTime);
        mDOFade->OnComplete([this] { mDOFade = nullptr; });
    }
    if (mActionNode) {
        mActionNode->GetTransform().localScale = {kScaleFrom, kScaleFrom, kScaleFrom};
        mDOScale = engine::Tweens::Scale(mActionNode.Get(), 1.0f, kScaleTime)->SetEase(engine::Ease::OutBack);
        mDOScale->OnComplete([this] { mDOScale = nullptr; });
    }
}

// With a mask the callback comes when the fade ends; with only the node, when it has shrunk.
void DialogActionComponent::DialogOut(std::function<void()> cb) {
    SpinnerOn();
    ClearTween();
    if (!mMaskImage && !mActionNode) {
        if (cb) cb();
        SpinnerOff();
        return;
    }
    const bool hasMask = static_cast<bool>(mMaskImage);
    if (hasMask) {
        mDOFade = FadeImage(mMaskImage.Get(), 0, kFadeTime);
        mDOFade->OnComplete([this, cb] {
            // Emptied before cb, which may destroy this dialog; ClearTween then finds no fade left
            // to kill.
            mDOFade = nullptr;
            if (cb) cb();
            SpinnerOff();
        });
    }
    if (mActionNode) {
        mDOScale = engine::Tweens::Scale(mActionNode.Get(), 0.0f, kScaleTime)->SetEase(engine::Ease::InBack);
        mDOScale->OnComplete([this, cb, hasMask] {
            mDOScale = nullptr;
            // With a mask the fade's end calls cb, after 0.3 s against 0.2 s here, so the node has
            // shrunk by then and cb is not called twice.
            if (!hasMask && cb) cb();
            SpinnerOff();
        });
    }
}
