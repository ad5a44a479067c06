/*
 * Holds the arithmetic for screen sizes and for placing nodes beside a caption, and the routines
 * that make a label count up or down. A counting routine writes one value per step, sleeps a share
 * of the total time, and puts the caller's exact figure in the last step, so rounding in the steps
 * never shows at the end. The label is looked up through its handle at each step.
 */
#include "game/core/framework/Util.h"

#include <cmath>
#include <string>

#include "engine/scene/Geometry.h"
#include "engine/ui/Text.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/TimeFormat.h"

namespace ostrel::Util {

namespace {

// The orthographic size of the camera when it is not zoomed, in world units.
constexpr float CAMERA_NORMAL_SIZE = 9.6f;
constexpr int COUNT_DOWN_STEPS = 10;

// The label may be gone by the time a later step runs; that step then writes nothing and the count
// goes on.
void Show(const Handle<Text>& text, const std::string& shown) {
    if (Text* label = text.Get()) label->SetText(shown);
}

// Shows each step's value, and the correct one last.
Routine CountUp(Handle<Text> text, double old, double offset, double correct, float time, int step,
                std::string (*format)(double)) {
    // Without steps nothing is shown, not even the correct value, and the division below is never
    // reached with zero.
    if (step <= 0) co_return;
    const double each = offset / step;
    double cur = old;
    for (int i = 0; i < step; ++i) {
        cur += each;
        // From 10 by 10 in 4 steps the values are 12.5, 15 and 17.5, then the correct one in place
        // of the sum.
        if (i == step - 1) cur = correct;
        Show(text, format(cur));
        // The last value is followed by a wait too, so the routine takes about the whole time
        // given before it ends.
        co_await Yielders::Get(time / static_cast<float>(step));
    }
}

std::string Multiplier(double value) { return "x" + NumberFormat::Default(std::trunc(value)); }
std::string Duration(double value) { return TimeFormat::FormatWithColon(value); }

}  // namespace

// The screen is letterboxed to the reference one.
float GetScreenHeight() { return SCREEN_SIZE.y * 1080 / SCREEN_SIZE.x; }
// The camera's size is half the height it sees, hence the doubling: a screen of 1080 by 1920 gives
// 1080 * 19.2 / 1920 = 10.8 units.
float GetMaxUnitWidth() { return SCREEN_SIZE.x * (2 * CAMERA_NORMAL_SIZE) / SCREEN_SIZE.y; }

// Both positions are counted from the middle of the caption: a text 200 wide puts the countdown at
// 116 and the icon at -116.
void PlaceBesideCaption(const Text& caption, Node& countdown, Node& icon) {
    constexpr float GAP = 16;
    const float half = caption.MeasuredSize().x / 2;
    countdown.SetX(half + GAP);
    icon.SetX(-GAP - half);
}

Routine ShowEffectAscNumber(Handle<Text> text, double old, double offset, double correct, float time, int step) {
    return CountUp(std::move(text), old, offset, correct, time, step, Multiplier);
}

Routine ShowEffectAscTime(Handle<Text> text, double old, double offset, double correct, float time, int step) {
    return CountUp(std::move(text), old, offset, correct, time, step, Duration);
}

// The offset is given as a positive amount and subtracted: from 50 by 20 the label reads 48/50,
// 46/50 and so on down to the correct value, with the denominator 50 unchanged throughout.
Routine ShowEffectDecNumber(Handle<Text> text, double old, double offset, double correct, float time,
                            double denominator) {
    const double each = offset / COUNT_DOWN_STEPS;
    double cur = old;
    for (int i = 0; i < COUNT_DOWN_STEPS; ++i) {
        cur -= each;
        if (i == COUNT_DOWN_STEPS - 1) cur = correct;
        Show(text, NumberFormat::Plain(std::trunc(cur)) + "/" + NumberFormat::Plain(denominator));
        co_await Yielders::Get(time / COUNT_DOWN_STEPS);
    }
}

}  // namespace ostrel::Util
