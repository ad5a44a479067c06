#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Handle.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Routine.h"

namespace ostrel {

class Node;
class Text;

namespace Util {
// In the units of a layout that is 1080 wide.
float GetScreenHeight();
// What the camera sees at its normal size, in world units.
float GetMaxUnitWidth();

// Stands a countdown right of a caption and its icon left of it, 16 from the ends of the caption's text, whatever its
// length in the language shown: the countdown's pivot is at its left, the icon's at its right; heights are kept.
void PlaceBesideCaption(const Text& caption, Node& countdown, Node& icon);

// Count a label from old by offset over that time, and end on correct: "x1.2K", "01:05:09", "30/50".
Routine ShowEffectAscNumber(Handle<Text> text, double old, double offset, double correct, float time, int step);
Routine ShowEffectAscTime(Handle<Text> text, double old, double offset, double correct, float time, int step);
Routine ShowEffectDecNumber(Handle<Text> text, double old, double offset, double correct, float time,
                            double denominator);

template <class List>
void Shuffle(List& list) {
    Random::Generator().Shuffle(list);
}

// Both stop at the ends of the int range. Not a number gives 0.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double LOW = std::numeric_limits<int>::min(), HIGH = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(value, LOW, HIGH)));
}
inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
}  // namespace Util

}  // namespace ostrel
