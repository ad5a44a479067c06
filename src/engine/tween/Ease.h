/*
 * Names the easing curves and declares how to apply one and how to read one from attributes.
 */
#pragma once

#include <string_view>

namespace ostrel {

class Attributes;

// clang-format off
enum class Ease {
    Linear, Step,
    // Each family keeps the order In, Out, InOut, because Evaluate divides the position by three.
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

// Maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);
bool ReadEase(Attributes& attributes, std::string_view name, Ease& ease);

}  // namespace ostrel
