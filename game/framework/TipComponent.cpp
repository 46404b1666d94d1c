/*
 * Shows two kinds of text tip cloned from template objects. Rising tips gather in
 * mTipPrefabObjects, oldest first; adding one spaces them, and Update moves them each frame until
 * they reach the limit and are destroyed. The centred tip is driven by a tween sequence instead,
 * and showing another first removes the previous tip with its sequence. The lists hold handles,
 * which read empty once the object is gone.
 */
#include "framework/TipComponent.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"

namespace {

float Y(const engine::GameObject& object) {
    return object.GetTransform().localPosition.y;
}

void SetText(engine::GameObject& object, const std::string& content) {
    if (engine::Text* text = object.GetComponentInChildren<engine::Text>(true)) text->text = content;
}

}  // namespace

const engine::FieldTable& TipComponent::Fields() {
    static const engine::FieldTable table{engine::Field("mTipPrefab", &TipComponent::mTipPrefab),
                                          engine::Field("mTipPrefabKey", &TipComponent::mTipPrefabKey),
                                          engine::Field("mTip", &TipComponent::mTip),
                                          engine::Field("mTipKey", &TipComponent::mTipKey)};
    return table;
}

void TipComponent::Update() {
    SceneSingleton::Update();
    RiseTips();
}

void TipComponent::OnDestroy() {
    ClearCentredTips();
    SceneSingleton::OnDestroy();
}

// Copies the model's rect and transform onto the clone. Callers set their own scale and position
// afterwards, since this copy would overwrite them. Null when nothing could be instantiated.
engine::GameObject* TipComponent::MakeFrom(const std::string& key, const engine::GameObject& model) {
    engine::GameObject* made = engine::Template::Instantiate(key, GetGameObject(), false).root;
    if (!made) return nullptr;
    if (const engine::RectTransform* from = engine::RectTransform::Of(&model))
        if (engine::RectTransform* to = engine::RectTransform::Of(made)) {
            to->SetAnchors(from->anchorMin, from->anchorMax);
            to->pivot = from->pivot;
            to->sizeDelta = from->sizeDelta;
        }
    made->GetTransform() = model.GetTransform();
    return made;
}

void TipComponent::AddTip(const std::string& content) {
    if (!mTipPrefab) return;
    engine::GameObject* tip = MakeFrom(mTipPrefabKey, *mTipPrefab);
    if (!tip) return;
    tip->GetTransform().localScale = {1, 1, 1};
    tip->GetTransform().localPosition = {0, kStartHeight, 0};
    if (engine::GameObject* text = tip->Find("TextTip")) SetText(*text, content);
    tip->SetActive(true);
    mTipPrefabObjects.emplace_back(tip);
    SpaceTips();
}

// Keeps the previous tip one tip height above the newest by lifting every older tip.
void TipComponent::SpaceTips() {
    // Empty handles must go first, because the code below dereferences the remaining entries
    // unchecked.
    std::erase_if(mTipPrefabObjects, [](const auto& tip) { return !tip; });
    const size_t count = mTipPrefabObjects.size();
    if (count < 2) return;
    const engine::RectTransform* rect = engine::RectTransform::Of(mTipPrefab.Get());
    const float height = rect ? rect->sizeDelta.y : 0;
    // With a height of 60, a new tip at 200 and the previous one risen to 235, the distance is 35,
    // so the older tips move up 25 and the previous one ends at 260.
    const float distance = Y(*mTipPrefabObjects[count - 2]) - Y(*mTipPrefabObjects[count - 1]);
    if (height <= distance) return;
    // The bound leaves out the newest tip; lifting the others by one amount keeps the gaps among
    // them.
    for (size_t i = 0; i + 1 < count; ++i)
        mTipPrefabObjects[i]->GetTransform().localPosition.y += height - distance;
}

void TipComponent::RiseTips() {
    // The limit counts from the template's own height, or from 0 without one. With the template at
    // 0, a tip starting at 200 goes at 500, after about 0.86 s at 350 units per second unless
    // spacing lifts it sooner.
    const float limit = mTipPrefab ? Y(*mTipPrefab) + kRiseHeight : kRiseHeight;
    const float rise = kRiseSpeed * engine::Time::deltaTime;
    std::vector<engine::Handle<engine::GameObject>> remaining;
    for (const auto& tip : mTipPrefabObjects) {
        if (!tip) continue;
        tip->GetTransform().localPosition.y += rise;
        if (Y(*tip) >= limit) {
            engine::World::Instance().Destroy(tip.Get());
            continue;
        }
        // Survivors are kept in their old order, which SpaceTips relies on to find the newest at
        // the end.
        remaining.push_back(tip);
    }
    mTipPrefabObjects = std::move(remaining);
}

void TipComponent::ClearCentredTips() {
    for (const engine::TweenPtr& sequence : mTipSeqs) sequence->Kill(false);
    for (const auto& tip : mTips)
        if (tip) engine::World::Instance().Destroy(tip.Get());
    mTipSeqs.clear();
    mTips.clear();
}

void TipComponent::ShowTip(const std::string& content) {
    ClearCentredTips();
    if (!mTip) return;
    engine::GameObject* tip = MakeFrom(mTipKey, *mTip);
    if (!tip) return;
    tip->GetTransform().localScale = {kCentredScale, kCentredScale, kCentredScale};
    engine::Text* text = tip->GetComponent<engine::Text>();
    if (text) text->text = content;
    tip->SetActive(true);
    mTips.emplace_back(tip);
    // The tip shrinks from 1.2 to 1 in 0.2 s, holds for 1 s and fades in 0.2 s, about 1.4 s in
    // all. Without a text the fade is left out and it lasts 1.2 s.
    engine::SequencePtr sequence = engine::Tweens::NewSequence();
    sequence->Append(engine::Tweens::Scale(tip, 1.0f, kCentredShrink));
    sequence->AppendInterval(kCentredHold);
    if (text) {
        // The fade runs on later frames, when the text may be gone, so its actions hold a handle
        // and not the raw pointer.
        engine::Handle<engine::Text> handle(text);
        sequence->Append(engine::Tweens::Fade(
            text, [handle] { return handle ? handle->color : engine::Color{}; },
            [handle](engine::Color c) {
                if (handle) handle->color = c;
            },
            0, kCentredFade));
    }
    sequence->AppendCallback([handle = engine::Handle<engine::GameObject>(tip)] {
        if (handle) engine::World::Instance().Destroy(handle.Get());
    });
    mTipSeqs.push_back(sequence);
}
