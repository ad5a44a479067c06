#pragma once

#include <optional>

#include "engine/runtime/DateTime.h"

namespace ostrel {

// What a start of the game means for the login calendar.
struct LoginCheck {
    bool bNewDay = false;
    // Whether login rewards are waiting; none when nothing is known of them yet.
    std::optional<bool> rewardsWaiting;
};

// Notes a start on that day in the preferences. On the first start of a calendar day it counts the login day and the
// day played, and banks a calendar reward for each day since the last start, up to 14. Every year counts 366 days, so
// that a turn of the year never loses a day.
LoginCheck CheckLoginDay(DateTime today);

}  // namespace ostrel
