/*
 * Turns a gain into flying icons or a rising number. Gold copies fly on tween sequences that Keep
 * holds in mEventList until they are killed, while diamond and experience copies are moved frame
 * by frame by the FlyToCounter routine. Numbers are made from a template, lifted by Update and
 * removed by a scheduled call after half a second. Instance finds this object only once Start has
 * run, and a number appears only when the prop has an icon name and the template key is set.
 */
#include "framework/widgets/ShowRewardComponent.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/RandomHelper.h"
#include "framework/ResettableSlot.h"
#include "framework/widgets/SpriteRequests.h"
#include "framework/widgets/UiPlacement.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kGetGoldSound = "Sound/GetGold.mp3";
constexpr float kFlySpeed = 2000;  // canvas units a second
constexpr float kRiseSpeed = 400;  // canvas units a second

// The static sits inside the function so that it is built on first use, whatever the order in
// which other static objects are set up.
ShowRewardComponent::NumberFormat& Format() {
    static ShowRewardComponent::NumberFormat format;
    return format;
}

ShowRewardComponent::PropIcon& PropIconSource() {
    return ResettableSlot<ShowRewardComponent, ShowRewardComponent::PropIcon>::Get();
}

void SetLocal(engine::GameObject* object, Vector2 p) {
    object->GetTransform().localPosition = {p.x, p.y, 0};
}

Vector2 LocalOf(engine::GameObject* object) {
    const Vector3 p = object->GetTransform().localPosition;
    return {p.x, p.y};
}

}  // namespace

const engine::FieldTable& ShowRewardComponent::Fields() {
    static const engine::FieldTable table{
        engine::Field("mGoldImage", &ShowRewardComponent::mGoldImage),
        engine::Field("mDiamondImage", &ShowRewardComponent::mDiamondImage),
        engine::Field("mExpImage", &ShowRewardComponent::mExpImage),
        engine::Field("mGoldDefaultEndPosition", &ShowRewardComponent::mGoldDefaultEndPosition),
        engine::Field("mDiamondDefaultEndPosition", &ShowRewardComponent::mDiamondDefaultEndPosition),
        engine::Field("mExpDefaultEndPosition", &ShowRewardComponent::mExpDefaultEndPosition),
        engine::Field("mRewardNumberPrefab", &ShowRewardComponent::mRewardNumberPrefab)};
    return table;
}

// The limits are exclusive: 99 gives 4 icons and 100 gives 7. Zero and negative amounts also give
// 4.
int ShowRewardComponent::FlyIconCount(int64_t count) {
    if (count < 100) return 4;
    if (count < 500) return 7;
    if (count < 2000) return 10;
    return 15;
}

void ShowRewardComponent::SetNumberFormat(NumberFormat format) {
    Format() = std::move(format);
}

void ShowRewardComponent::SetPropIcon(PropIcon icon) {
    PropIconSource() = std::move(icon);
}

void ShowRewardComponent::Start() {
    sInstance = this;
}

void ShowRewardComponent::ShowRewardEffect(const std::string& propID, int64_t count,
                                           ShowRewardEffectType effectType, Vector3 worldPosition) {
    // Slip works for any prop with a known icon and is the only type that uses worldPosition. Fly
    // knows just three ids and shows nothing for others.
    if (effectType == ShowRewardEffectType::Slip) return ShowNumber(propID, count, worldPosition);
    if (effectType != ShowRewardEffectType::Fly) return;
    if (propID == Constant::Gold_ID) return ShowGoldGet(count);
    if (propID == Constant::Diamond_ID) return ShowDiamondGet(count);
    if (propID == Constant::Exp_ID) ShowExpGet(count);
}

void ShowRewardComponent::ShowGoldGet(int64_t count) {
    if (!mGoldImage) return;
    const Vector2 start =
        UiPlacement::AnchoredAt(GetGameObject(), UiPlacement::CanvasCenterOf(mGoldImage->GetGameObject()));
    GoldBurst(start, 1, FlyIconCount(count));
    PlayGetSound();
}

void ShowRewardComponent::ShowGetGoldTrain(Vector3 worldPosition, float offsetRate, int count) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the world x and y are taken as canvas coordinates unchanged. Unlike
    // ShowGoldGet, this path plays no sound.
    const Vector2 canvas =
        camera ? camera->WorldToCanvas(worldPosition) : Vector2{worldPosition.x, worldPosition.y};
    GoldBurst(UiPlacement::AnchoredAt(GetGameObject(), canvas), offsetRate, count);
}

// Each coin scatters from the burst point, then flies to the gold counter, shrinking as it goes.
void ShowRewardComponent::GoldBurst(Vector2 start, float offsetRate, int count) {
    if (!mGoldImage || !mGoldDefaultEndPosition) return;
    // The counter's centre is converted into this object's space because the coins are its
    // children and move by local position.
    const Vector2 target =
        UiPlacement::AnchoredAt(GetGameObject(), UiPlacement::CanvasCenterOf(mGoldDefaultEndPosition.Get()));
    for (int i = 0; i < count; ++i) {
        const int dx = RandomHelper::RandomRange(-30, 30), dy = RandomHelper::RandomRange(-100, 100);
        engine::GameObject* coin = UiPlacement::CopyImage(*mGoldImage, GetGameObject());
        const Vector2 from = start + Vector2{static_cast<float>(dx), static_cast<float>(dy)};
        SetLocal(coin, from);
        coin->GetTransform().localScale = {1.1f, 1.1f, 1.1f};

        const int a = RandomHelper::RandomRange(50, 200), s = RandomHelper::RandomRange(0, 2);
        const int c = RandomHelper::RandomRange(-30, 30);
        // The sideways throw d goes left when s is 1, otherwise right. With a = 100, s = 1, c = 0
        // and a rate of 1, d is -100 and e is -200: the coin first moves to 50 left and 160 up,
        // then to 100 left and 200 down, both measured from its start.
        const float d = static_cast<float>(a) * (s == 1 ? -1.0f : 1.0f) * offsetRate;
        const float e = static_cast<float>(c - 200) * offsetRate;
        auto scatter = engine::Tweens::NewSequence();
        scatter->Append(engine::Tweens::LocalMove(coin, {from.x + d * 0.5f, from.y + e * -0.8f, 0}, 0.4f)
                            ->SetEase(engine::Ease::OutQuad));
        scatter->Append(engine::Tweens::LocalMove(coin, {from.x + d, from.y + e, 0}, 0.5f)
                            ->SetEase(engine::Ease::InSine));
        // The two moves add up to 0.9 seconds, which the doubled time scale plays in 0.45.
        scatter->SetTimeScale(2)->SetTarget(coin);
        Keep(scatter);

        // Later coins fly more slowly, so they arrive one after another: coin 0 takes 0.6 seconds
        // for the long leg and coin 14 takes 0.88.
        const float flight = 0.6f + 0.02f * static_cast<float>(i);
        auto fly = engine::Tweens::NewSequence();
        fly->AppendInterval(0.4f);
        fly->Append(engine::Tweens::LocalMove(coin, {target.x - 20, target.y + 10, 0}, flight)
                        ->SetEase(engine::Ease::OutQuad));
        fly->Append(engine::Tweens::LocalMove(coin, {target.x, target.y, 0}, 0.3f));
        // Placed by absolute time within the sequence, so the shrinking from 1.1 to 1 runs
        // alongside the moves. It starts 0.2 seconds after the long leg and ends 0.1 seconds
        // before the sequence does.
        fly->Insert(0.6f, engine::Tweens::Scale(coin, 1.0f, flight));
        // A handle rather than the bare pointer, since the coin may already be gone when the
        // sequence completes.
        engine::Handle<engine::GameObject> handle(coin);
        fly->OnComplete([handle] {
            if (handle) engine::World::Instance().Destroy(handle.Get());
        });
        fly->SetTarget(coin);
        Keep(fly);
    }
}

// Stores the tween so that OnDestroy can stop it, and has it remove its own entry when killed. The
// raw pointer is only compared, not dereferenced, and the handle lets the callback do nothing once
// this component is gone.
void ShowRewardComponent::Keep(engine::TweenPtr tween) {
    engine::Tween* raw = tween.get();
    engine::Handle<ShowRewardComponent> self(this);
    tween->OnKill([self, raw] {
        if (self)
            std::erase_if(self->mEventList, [raw](const engine::TweenPtr& t) { return t.get() == raw; });
    });
    mEventList.push_back(std::move(tween));
}

void ShowRewardComponent::ShowDiamondGet(int64_t count) {
    FlyBurst(mDiamondImage.Get(), mDiamondDefaultEndPosition.Get(), count);
}

void ShowRewardComponent::ShowExpGet(int64_t count) {
    FlyBurst(mExpImage.Get(), mExpDefaultEndPosition.Get(), count);
}

void ShowRewardComponent::FlyBurst(engine::Image* icon, engine::GameObject* end, int64_t count) {
    if (!icon || !end) return;
    // Start, target and copies all use the icon's parent as their space, so the routine can
    // compare local positions directly.
    engine::GameObject* parent = icon->GetGameObject()->GetParent();
    const Vector2 start = UiPlacement::AnchoredAt(parent, UiPlacement::CanvasCenterOf(icon->GetGameObject()));
    const Vector2 target = UiPlacement::AnchoredAt(parent, UiPlacement::CanvasCenterOf(end));
    const int icons = FlyIconCount(count);
    for (int i = 0; i < icons; ++i) {
        const int dx = RandomHelper::RandomRange(-100, 100), dy = RandomHelper::RandomRange(-100, 100);
        StartRoutine(
            FlyToCounter(icon, start + Vector2{static_cast<float>(dx), static_cast<float>(dy)}, target, i));
    }
    PlayGetSound();
}

// Appears after a short stagger, rests half a second, then flies straight to the counter.
engine::Routine ShowRewardComponent::FlyToCounter(engine::Handle<engine::Image> icon, Vector2 start,
                                                  Vector2 target, int index) {
    // Icon 14, the last of a full burst, waits 0.42 seconds. The source icon may be destroyed
    // meanwhile, hence the handle and the check after the wait.
    co_await engine::WaitSeconds(static_cast<float>(index) * 0.03f);
    if (!icon) co_return;
    engine::GameObject* parent = icon->GetGameObject()->GetParent();
    engine::Handle<engine::GameObject> copy(UiPlacement::CopyImage(*icon, parent));
    SetLocal(copy.Get(), start);
    co_await engine::WaitSeconds(0.5f);
    while (copy) {
        const Vector2 toTarget = target - LocalOf(copy.Get());
        const float distance = toTarget.Length();
        if (distance < 1) {
            engine::World::Instance().Destroy(copy.Get());
            co_return;
        }
        const float step = kFlySpeed * engine::Time::deltaTime;
        Vector3& p = copy->GetTransform().localPosition;
        // At 0.016 seconds a frame the step is 32 units. A remaining distance of 100 shrinks to
        // 68, 36 and 4, and then the copy is put exactly on the target instead of overshooting;
        // the next pass finds a distance below 1 and destroys it. The division is by at least 1.
        if (distance > step) {
            p.x += toTarget.x / distance * step;
            p.y += toTarget.y / distance * step;
        } else {
            p.x = target.x;
            p.y = target.y;
        }
        co_await engine::NextFrame{};
    }
}

void ShowRewardComponent::ShowRewardPropNumber(const std::string& propId, int64_t count) {
    ShowNumber(propId, count, {});
}

void ShowRewardComponent::ShowNumber(const std::string& propId, int64_t count, Vector3 worldPosition) {
    const PropIcon& iconOf = PropIconSource();
    // Looked up before anything is created, so an unknown prop or an unset source leaves no copy
    // behind.
    const std::optional<std::string> iconName = iconOf ? iconOf(propId) : std::nullopt;
    if (!iconName || mRewardNumberPrefab.empty()) return;
    engine::GameObject* copy = engine::Template::Instantiate(mRewardNumberPrefab, GetGameObject()).root;
    if (!copy) return;
    copy->SetActive(true);
    const engine::Camera* camera = engine::Camera::Main();
    const Vector2 screen = camera ? camera->WorldToCanvas(worldPosition) : Vector2{};
    SetLocal(copy, UiPlacement::AnchoredAt(GetGameObject(), screen));
    copy->GetTransform().localScale = {1, 1, 1};
    if (auto* icon = copy->GetComponentInChildren<engine::Image>(true))
        SpriteRequests::UpdateSprite("Common/ImageRes/Props/" + *iconName + ".png", icon, true);
    if (engine::GameObject* label = copy->Find("PropsIcon/Count"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->text = Format() ? Format()(count) : std::to_string(count);
    // Only listed numbers rise and are pushed apart. One whose canvas point is exactly zero, as
    // when there is no main camera, stays unlisted but is still destroyed by the timer.
    if (screen != Vector2{}) mRewardNumberPrefabObjects.emplace_back(copy);
    engine::Handle<engine::GameObject> handle(copy);
    StartSchedulerOnce(
        [this, handle] {
            std::erase(mRewardNumberPrefabObjects, handle);
            if (handle) engine::World::Instance().Destroy(handle.Get());
        },
        0.5f);
    const engine::RectTransform* rect = engine::RectTransform::Of(copy);
    // Must follow the insertion above, because the last list entry is taken as the newest. Without
    // a rect the height is 0, and the older numbers move only if the previous one is below the
    // newest.
    SeparateFromPrevious(rect ? rect->sizeDelta.y : 0);
    PlayGetSound();
}

// The newest number sits at least one template height below the one before it: the older ones move up.
void ShowRewardComponent::SeparateFromPrevious(float height) {
    // Emptied handles go first, since the entries left are dereferenced below without a check.
    std::erase_if(mRewardNumberPrefabObjects, [](const auto& h) { return !h; });
    const size_t n = mRewardNumberPrefabObjects.size();
    if (n < 2) return;
    const float newest = LocalOf(mRewardNumberPrefabObjects[n - 1].Get()).y;
    const float previous = LocalOf(mRewardNumberPrefabObjects[n - 2].Get()).y;
    if (!(height > previous - newest)) return;
    // With a height of 40, the previous number at 110 and the newest at 100, the gap is 10 and the
    // lift 30, which puts the previous one at 140. All older numbers get the same lift, so the
    // gaps among them stay as they were.
    const float lift = height - previous + newest;
    for (size_t i = 0; i + 1 < n; ++i) mRewardNumberPrefabObjects[i]->GetTransform().localPosition.y += lift;
}

void ShowRewardComponent::Update() {
    CustomBehaviour::Update();
    // Every listed number rises by the same amount, so rising does not change the spacing; over
    // its half second a number climbs about 200 units.
    const float rise = kRiseSpeed * engine::Time::deltaTime;
    for (auto& number : mRewardNumberPrefabObjects)
        if (number) number->GetTransform().localPosition.y += rise;
}

void ShowRewardComponent::PlayGetSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kGetGoldSound, true, 1);
}

void ShowRewardComponent::OnDestroy() {
    // Iterates over a copy because killing a tween can run the callback set in Keep, which erases
    // from mEventList and would invalidate the loop.
    const auto tweens = mEventList;
    for (const auto& tween : tweens) tween->Kill(false);
    mEventList.clear();
    // Cleared only if it still refers to this object, so a component that started later stays
    // reachable.
    if (sInstance.Get() == this) sInstance = nullptr;
}
