#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace ostrel {

// A cycle's length as the boards write it: one decimal and "s", as in "12.0s".
inline std::string Seconds(float seconds) {
    char text[32];
    // Halves round away from zero, whatever the platform's printf does with them.
    std::snprintf(text, sizeof text, "%.1fs", std::round(static_cast<double>(seconds) * 10) / 10);
    return text;
}

}  // namespace ostrel
