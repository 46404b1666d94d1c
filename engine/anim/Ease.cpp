/*
 * Turns linear progress into eased progress and looks easings up by name. Evaluate picks a formula
 * per enumerator; short ones stand in the switch, the rest are file-local helpers. Most curves
 * come from an "in" form: the "out" form mirrors it and InOut joins two half-size copies. Nothing
 * here keeps state, and progress is expected in 0 to 1, since inputs are not clamped in general.
 */
#include "engine/anim/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // overshoot of about 10%
// InOut halves its curve, so the dip must start about twice as deep: roughly 0.2 here, which ends
// up near 0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1. Since n is d squared, the first reaches 1 at t = 1/d; the second,
// centred on 1.5/d, is 0.25 + 0.75 = 1 at both its edges. Changing n, d or an offset alone opens a
// jump between pieces.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The wave is only about 0.0005 away from 0 at the start, not on it, so the ends are pinned.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // A quarter period of shift puts the sine at -1 when t is 1, so the curve arrives at exactly
    // 1.
    const float s = kElasticPeriod / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod);
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr float p = kElasticPeriod * 1.5f, s = p / 4;
    // Progress now runs from -1 to 1. At the middle the wave is -1 and both branches give 0.5, so
    // they join without a step.
    t = t * 2 - 1;
    const float wave = std::sin((t - s) * (2 * kPi) / p);
    return t < 0 ? -0.5f * std::pow(2.0f, 10 * t) * wave : 0.5f * std::pow(2.0f, -10 * t) * wave + 1;
}

// In-out from an "in" curve: the first half runs it forward, the second mirrored.
template <typename F>
float InOut(F in, float t) {
    // With a square curve, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875. The
    // halves meet at 0.5 only if in(1) is 1.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float Power(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
float InExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0.
    return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
}
float InCirc(float t) {
    // Beyond 1 the root's argument turns negative and the result is NaN.
    return 1 - std::sqrt(1 - t * t);
}
float InBack(float t) {
    // Negative until t passes kBack / (kBack + 1), about 0.63; at 0.5 it is about -0.088.
    return t * t * ((kBack + 1) * t - kBack);
}
float InBackStrong(float t) {
    return t * t * ((kBackInOut + 1) * t - kBackInOut);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOut([](float x) { return Power(x, 2); }, t);
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOut([](float x) { return Power(x, 3); }, t);
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOut([](float x) { return Power(x, 4); }, t);
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOut([](float x) { return Power(x, 5); }, t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            // Without the test the curve would end at about 0.999.
            return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::InOutBack:
            return InOut(InBackStrong, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
    }
    // Reached only by a value that is no enumerator, which is treated as linear.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // The index found is cast straight to Ease, so this list must keep the enum's order and
    // length: "OutBack" at index 23 is the enumerator with value 23. Matching is exact, including
    // case.
    static constexpr std::array<std::string_view, 31> kNames = {
        "Linear",    "InQuad",    "OutQuad",    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",
        "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",  "InOutQuint", "InSine",
        "OutSine",   "InOutSine", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",    "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce", "InOutBounce"};
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
