/*
 * Drives the transition mask with one tween at a time, kept in mTween. Each effect that starts a
 * tween calls Clear first, so an older one cannot go on writing to the same alpha or opening.
 * Covering sets the alpha to 1 and closes the opening; uncovering grows the opening, fades the
 * alpha or hides the mask at once. The alpha of mImage is also the state that IsCovering reads.
 */
#include "framework/TransitionScene.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"

const engine::FieldTable& TransitionScene::Fields() {
    static const engine::FieldTable table{engine::Field("mImage", &TransitionScene::mImage),
                                          engine::Field("mCutTranf", &TransitionScene::mCutTranf),
                                          engine::Field("mEdges", &TransitionScene::mEdges)};
    return table;
}

void TransitionScene::OnDestroy() {
    Clear();
    SceneSingleton::OnDestroy();
}

void TransitionScene::Clear() {
    if (auto tween = std::exchange(mTween, nullptr)) tween->Kill(false);
}

bool TransitionScene::IsCovering() const {
    return MaskAlpha() > 0;
}

void TransitionScene::Awake() {
    SceneSingleton::Awake();
    if (mImage) mImage->SetEnabled(false);
}

float TransitionScene::MaskAlpha() const {
    return mImage ? mImage->color.a : 0;
}

void TransitionScene::SetMaskAlpha(float alpha) {
    if (mImage) mImage->color.a = alpha;
    for (const auto& edge : mEdges)
        if (edge) edge->color.a = alpha;
}

void TransitionScene::SetOpening(engine::Vector2 size) {
    if (mCutTranf) mCutTranf->sizeDelta = size;
}

void TransitionScene::ShowMask() {
    SetMaskAlpha(1);
    if (mCutTranf) mCutTranf->GetGameObject()->SetActive(true);
    SetOpening({0, 0});
}

void TransitionScene::DoMaskOut(std::function<void()> callBack) {
    Clear();
    ShowMask();
    if (!mCutTranf) return;
    engine::Handle<engine::RectTransform> cut = mCutTranf;
    // InQuint starts slowly: halfway through the 0.8 s the opening is only 3000 / 32, about 94
    // units wide, and most of the growth comes at the end.
    mTween = engine::Tweens::Size(
                 cut.Get(), [cut] { return cut ? cut->sizeDelta : engine::Vector2{}; },
                 [cut](engine::Vector2 size) {
                     if (cut) cut->sizeDelta = size;
                 },
                 {kOpenSize, kOpenSize}, kMaskOutTime)
                 ->SetEase(engine::Ease::InQuint);
    mTween->OnComplete([this, callBack] {
        // Emptying mTween first keeps the Clear inside HideMask from killing the tween that is
        // just completing. The callback runs last, so it finds the mask hidden and may start
        // another transition.
        mTween = nullptr;
        HideMask();
        if (callBack) callBack();
    });
}

void TransitionScene::HideMask() {
    Clear();
    SetMaskAlpha(0);
    SetOpening({0, 0});
    if (mCutTranf) mCutTranf->GetGameObject()->SetActive(false);
}

void TransitionScene::DoFadeOut() {
    Clear();
    ShowMask();
    mTween = engine::Tweens::To<float>([this] { return MaskAlpha(); }, [this](float a) { SetMaskAlpha(a); },
                                       0, kFadeOutTime)
                 ->SetTarget(this);
    mTween->OnComplete([this] {
        mTween = nullptr;
        if (mCutTranf) mCutTranf->GetGameObject()->SetActive(false);
    });
}
