/*
 * Turns linear progress into eased progress. Evaluate answers the ends, Linear and Step itself,
 * and derives the other curves from a table that holds one "in" curve for each family. The
 * enumeration, that table and the names in ReadEase share one order, so a new family must be added
 * to all three at the same place.
 */
#include "engine/tween/Ease.h"

#include "engine/scene/Attributes.h"

namespace ostrel {

namespace {

// Four pieces of one parabola, each lowest at its middle, where it has the value passed as top.
// They meet at 1, the height of each impact.
float BounceOut(float t) {
    const auto arc = [t](float middle, float top) {
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + top;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" curve of each family, in the order of the enumeration. The other two are its mirror images.
constexpr float (*EASE_IN[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact whatever the curve: the InExpo formula alone would give about 0.001 at 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;

    // Three eases make up a family. OutQuad has index 4, so it takes entry 1, t * t, in its
    // mirrored form: at 0.5 that is 1 - 0.25 = 0.75.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = EASE_IN[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

bool ReadEase(Attributes& attributes, std::string_view name, Ease& ease) {
    return attributes.Read(
        name, ease, {"Linear",    "Step",        "InSine",    "OutSine",    "InOutSine",   "InQuad",    "OutQuad",
                     "InOutQuad", "InCubic",     "OutCubic",  "InOutCubic", "InQuart",     "OutQuart",  "InOutQuart",
                     "InExpo",    "OutExpo",     "InOutExpo", "InBack",     "OutBack",     "InOutBack", "InBounce",
                     "OutBounce", "InOutBounce", "InElastic", "OutElastic", "InOutElastic"});
}

}  // namespace ostrel
