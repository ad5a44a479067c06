#pragma once

#include <string>

// Writes durations. One below zero counts as none.
namespace ostrel::TimeFormat {

// "01:05:09", or "02d:03h:04m" from a day up.
std::string FormatWithColon(double seconds);
// The two largest units: "3h  17m", "12d".
std::string FormatWithSpace(double seconds);
// "1h5m", "2h30s"; whole days are left out.
std::string FormatShortcut(float timeInSecond);

}  // namespace ostrel::TimeFormat
