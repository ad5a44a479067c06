/*
 * Compares today with the day and year of the last start, both kept in the preferences, and on a
 * change of day adds the days between to the waiting rewards. A stored day of 0 stands for no
 * earlier start, which works because days of the year begin at 1. A second start on the same day
 * returns before anything is written.
 */
#include "game/core/hub/LoginDays.h"

#include <algorithm>

#include "engine/runtime/Application.h"
#include "game/core/config/ConstValue.h"
#include "game/core/hub/PlayerRole.h"
#include "platform/Preferences.h"

namespace ostrel {

namespace {
constexpr int DAYS_IN_A_YEAR = 366;
}  // namespace

LoginCheck CheckLoginDay(DateTime today) {
    Preferences& prefs = Prefs();
    const int dayOfYear = today.DayOfYear(), year = today.Year();
    LoginCheck check;
    check.bNewDay = true;
    if (prefs.GetInt(ConstKeyPrefs::DAY_OF_YEAR) != 0) {
        if (dayOfYear == prefs.GetInt(ConstKeyPrefs::DAY_OF_YEAR) && year == prefs.GetInt(ConstKeyPrefs::YEAR)) {
            check.bNewDay = false;
            if (prefs.HasKey(ConstKeyPrefs::NUMBER_AVAILABLE_LOGIN_REWARD))
                check.rewardsWaiting = prefs.GetInt(ConstKeyPrefs::NUMBER_AVAILABLE_LOGIN_REWARD) > 0;
            return check;
        }
    } else {
        // Storing today before the sum makes the difference in days zero, so a first start banks
        // just the default of 1 read below.
        prefs.SetInt(ConstKeyPrefs::DAY_OF_YEAR, dayOfYear);
        prefs.SetInt(ConstKeyPrefs::YEAR, year);
    }

    prefs.SetInt(ConstKeyPrefs::TOTAL_LOGIN_DAY, prefs.GetInt(ConstKeyPrefs::TOTAL_LOGIN_DAY) + 1);
    const long long waiting = prefs.GetInt(ConstKeyPrefs::NUMBER_AVAILABLE_LOGIN_REWARD, 1);
    // With 2 waiting, a last start on day 364 of one year and a start on day 3 of the next give
    // 366 + 2 + 3 - 364 = 7. The stored date must still be the old one here, so it is overwritten
    // only afterwards.
    const long long banked = (static_cast<long long>(year) - prefs.GetInt(ConstKeyPrefs::YEAR)) * DAYS_IN_A_YEAR +
                             waiting + dayOfYear - prefs.GetInt(ConstKeyPrefs::DAY_OF_YEAR);
    // A device date set back can make the sum negative; it then becomes 0 and nothing waits.
    const int clamped =
        static_cast<int>(std::clamp<long long>(banked, 0, ConstValue::MAX_NUMBER_AVAILABLE_LOGIN_REWARD));
    prefs.SetInt(ConstKeyPrefs::NUMBER_AVAILABLE_LOGIN_REWARD, clamped);
    prefs.SetInt(ConstKeyPrefs::DAY_OF_YEAR, dayOfYear);
    prefs.SetInt(ConstKeyPrefs::YEAR, year);
    check.rewardsWaiting = clamped > 0;
    PlayerRole::instance().IncrementDayPlay();
    return check;
}

}  // namespace ostrel
