#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The standard Penner easing functions. Where no easing is named a tween uses OutQuad.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1 (Back and Elastic leave
// the range in between).
float Evaluate(Ease ease, float t);
// By its name ("OutBack"); none for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
