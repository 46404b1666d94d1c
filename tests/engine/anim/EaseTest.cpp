/*
 * Checks the easing functions point by point, at their ends and by name. Each row of the value
 * table goes through one parameterised test that compares Evaluate with a formula written out by
 * hand. Two plain tests then cover what the table leaves out: both end points for the whole enum,
 * and looking an easing up from its text name. No state is shared, so the order of the tests does
 * not matter.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public testing::TestWithParam<EaseCase> {};

// The tolerance is absolute, 1e-4, and the failing t is printed because several rows share an
// easing.
TEST_P(EaseValues, MatchTheFormula) {
    const auto& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << "t=" << c.t;
}

// Overshoot factor for the expected Back values; the InOutBack row multiplies it by 1.525 as well.
const float kBack = 1.70158f;

// InOut rows at 0.25 expect half the In value at 0.5: InOutQuad gives 0.5 * 0.25 = 0.125. Rows at
// 0.75 lie in the Out half, so InOutBounce gives 0.5 plus half of OutBounce at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Penner, EaseValues,
    testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
        EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
        EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
        EaseCase{Ease::InQuint, 0.5f, 0.03125f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
        EaseCase{Ease::InOutQuint, 0.75f, 1 - 0.5f * std::pow(0.5f, 5.0f)},
        EaseCase{Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)}, EaseCase{Ease::OutSine, 0.5f, std::sin(kPi / 4)},
        EaseCase{Ease::InOutSine, 0.25f, (1 - std::cos(kPi / 4)) / 2},
        EaseCase{Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        EaseCase{Ease::OutExpo, 0.5f, 1 - std::pow(2.0f, -5.0f)},
        EaseCase{Ease::InOutExpo, 0.25f, 0.5f * std::pow(2.0f, -5.0f)}, EaseCase{Ease::InExpo, 0.0f, 0.0f},
        EaseCase{Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)}, EaseCase{Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        EaseCase{Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
        EaseCase{Ease::InBack, 0.5f, 0.25f * ((kBack + 1) * 0.5f - kBack)},
        EaseCase{Ease::OutBack, 0.5f, 1 - 0.25f * ((kBack + 1) * 0.5f - kBack)},
        EaseCase{Ease::InOutBack, 0.25f, 0.5f * 0.25f * ((kBack * 1.525f + 1) * 0.5f - kBack * 1.525f)},
        EaseCase{Ease::InElastic, 0.5f, -std::pow(2.0f, -5.0f) * std::sin((-0.5f - 0.075f) * 2 * kPi / 0.3f)},
        EaseCase{Ease::OutElastic, 0.5f,
                 std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 2 * kPi / 0.3f) + 1},
        EaseCase{Ease::InOutElastic, 0.25f,
                 -0.5f * std::pow(2.0f, -5.0f) * std::sin((-0.5f - 0.1125f) * 2 * kPi / 0.45f)},
        EaseCase{Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
        EaseCase{Ease::OutBounce, 0.5f, 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f},
        EaseCase{Ease::InBounce, 0.5f, 1 - (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f)},
        EaseCase{Ease::InOutBounce, 0.75f,
                 0.5f + 0.5f * (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f)}));

// The loop casts the integers up to InOutBounce, so an easing placed after it in the enum would
// not be reached. The expo curves need exact ends: 2^-10 is about 0.00098, far outside the 1e-5
// allowed here.
TEST(Ease, EveryEasingStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5f) << i;
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5f) << i;
    }
}

// By the formula OutBack at 0.7 is about 1.08 and InBack at 0.2 about -0.046. An unknown name
// gives nullopt, not a default easing.
TEST(Ease, BackOvershootsAndNamesResolve) {
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_EQ(EaseFromName("InQuint"), Ease::InQuint);
    EXPECT_EQ(EaseFromName("OutBounce"), Ease::OutBounce);
    EXPECT_EQ(EaseFromName("Wobble"), std::nullopt);
}

}  // namespace
