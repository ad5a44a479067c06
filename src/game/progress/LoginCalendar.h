#pragma once

#include <vector>

namespace ostrel {

// Pays the days that the start-up check has banked, one at a time, going round the configured days for ever. Its whole
// state is in the preferences.
class LoginCalendar {
public:
    static constexpr int DAYS_PER_PAGE = 28;

    enum class DayStatus { Collected, Today, Ahead };
    struct Day {
        int RewardId = 0;
        DayStatus Status = DayStatus::Ahead;
    };

    static int Available();
    static int TotalLoginDays();
    // How many days of this round have been collected.
    static int Position();
    // The page on which the next day to collect stands.
    static std::vector<Day> CurrentPage();
    // False when no day is banked.
    static bool Collect();
};

}  // namespace ostrel
