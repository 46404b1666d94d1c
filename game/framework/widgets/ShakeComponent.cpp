/*
 * Moves the object to a random offset from its rest position on each update while a shake runs,
 * then puts it back. A matching message or a direct call to RunShake only raises mIsRun; Update
 * does the moving, adds up the time and hands over to Finish, which resets the state for the next
 * shake.
 */
#include "framework/widgets/ShakeComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"

namespace {

// A random point inside the unit sphere.
engine::Vector3 InsideUnitSphere() {
    engine::Random& random = engine::Random::Instance();
    for (int tries = 0; tries < 32; ++tries) {
        const engine::Vector3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                random.Range(-1.0f, 1.0f)};
        if (p.Length() <= 1) return p;
    }
    // Thirty-two misses in a row give a zero offset, which bounds the loop.
    return {};
}

}  // namespace

const engine::FieldTable& ShakeComponent::Fields() {
    static const engine::FieldTable table{engine::Field("shakeTime", &ShakeComponent::shakeTime),
                                          engine::Field("shakeAmount", &ShakeComponent::shakeAmount),
                                          engine::Field("isHorizontal", &ShakeComponent::isHorizontal),
                                          engine::Field("isVertical", &ShakeComponent::isVertical),
                                          engine::Field("isAmountLess", &ShakeComponent::isAmountLess)};
    return table;
}

void ShakeComponent::Start() {
    mInitPos = GetGameObject()->GetTransform().localPosition;
    // The loss of strength per update, not per second: with a time of 0.3 and an amount of 0.7 it
    // is about 0.047, so the strength reaches zero after 15 updates. The test avoids dividing by
    // zero.
    mOffsetAmountLess = shakeTime > 0 ? 0.02f / shakeTime * shakeAmount : 0;
    mShakeAmount = shakeAmount;
    MessageManager::Instance().AddListener(Constant::MSG_SHAKE_SCREEN, this);
}

void ShakeComponent::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
}

void ShakeComponent::MessageCallbackHandler(const std::string& route, const std::any&) {
    if (route == Constant::MSG_SHAKE_SCREEN) RunShake();
}

// The object rests where it is when a shake begins; each frame's offset is taken from there.
void ShakeComponent::RunShake() {
    // Read only while idle, because during a shake the current position already includes an offset
    // and would shift the resting place.
    if (!mIsRun) mInitPos = GetGameObject()->GetTransform().localPosition;
    mIsRun = true;
}

void ShakeComponent::Update() {
    if (!mIsRun) return;
    const engine::Vector3 r = InsideUnitSphere();
    mPos = mInitPos +
           engine::Vector3{isHorizontal ? r.x * mShakeAmount : 0, isVertical ? r.y * mShakeAmount : 0, 0};
    GetGameObject()->GetTransform().localPosition = mPos;
    mRunTime += engine::Time::deltaTime;
    if (isAmountLess) mShakeAmount -= mOffsetAmountLess;
    if (mRunTime >= shakeTime) Finish();
}

void ShakeComponent::Finish() {
    mIsRun = false;
    mRunTime = 0;
    mShakeAmount = shakeAmount;
    GetGameObject()->GetTransform().localPosition = mInitPos;
}
