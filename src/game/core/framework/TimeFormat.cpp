#include "game/core/framework/TimeFormat.h"

#include <cmath>
#include <cstdint>

namespace ostrel::TimeFormat {

namespace {

struct Span {
    std::int64_t days;
    int hours, minutes, seconds;
};

// The whole units of a duration, taken after rounding it to the millisecond.
Span Split(double seconds) {
    // About 290,000 years: far beyond any timer, and safe to count in milliseconds.
    constexpr double LONGEST = 9e12;
    if (!(seconds > 0)) seconds = 0;
    const auto milliseconds = static_cast<std::int64_t>(std::llround(std::fmin(seconds, LONGEST) * 1000));
    std::int64_t whole = milliseconds / 1000;
    Span span{};
    span.seconds = static_cast<int>(whole % 60);
    whole /= 60;
    span.minutes = static_cast<int>(whole % 60);
    whole /= 60;
    span.hours = static_cast<int>(whole % 24);
    span.days = whole / 24;
    return span;
}

std::string TwoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A number and its unit, and a second pair when its number is not 0.
std::string Largest(std::int64_t first, char firstUnit, std::int64_t second, char secondUnit) {
    std::string text = std::to_string(first) + firstUnit;
    if (second != 0) text += "  " + std::to_string(second) + secondUnit;
    return text;
}

}  // namespace

std::string FormatWithColon(double seconds) {
    const Span span = Split(seconds);
    if (span.days == 0) return TwoDigits(span.hours) + ":" + TwoDigits(span.minutes) + ":" + TwoDigits(span.seconds);
    return TwoDigits(span.days) + "d:" + TwoDigits(span.hours) + "h:" + TwoDigits(span.minutes) + "m";
}

std::string FormatWithSpace(double seconds) {
    const Span span = Split(seconds);
    if (span.days > 0) return Largest(span.days, 'd', span.hours, 'h');
    if (span.hours > 0) return Largest(span.hours, 'h', span.minutes, 'm');
    if (span.minutes > 0) return Largest(span.minutes, 'm', span.seconds, 's');
    return std::to_string(span.seconds) + "s";
}

std::string FormatShortcut(float timeInSecond) {
    const Span span = Split(timeInSecond);
    std::string text;
    if (span.hours > 0) text += std::to_string(span.hours) + "h";
    if (span.minutes > 0) text += std::to_string(span.minutes) + "m";
    if (span.seconds > 0 || text.empty()) text += std::to_string(span.seconds) + "s";
    return text;
}

}  // namespace ostrel::TimeFormat
