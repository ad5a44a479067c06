/*
 * Checks what a start of the game does to the stored login days, using a table of starts. For each
 * row the preferences are wiped and filled with the state before, PlayerRole is initialised from
 * them, and CheckLoginDay is called with that row's date. The result, the preferences and
 * PlayerRole's own count are then compared with the row.
 */
#include "HubFixture.h"
#include "engine/runtime/Application.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/hub/LoginDays.h"
#include "game/core/hub/PlayerRole.h"
#include "platform/Preferences.h"

namespace ostrel {
namespace {

using LoginDays = HubFixture;
namespace Key = ConstKeyPrefs;

// A zero means that the key is not written, except for waiting: there zero is a real state, no
// rewards left, and an empty optional stands for the absent key.
struct Stored {
    int dayOfYear = 0, year = 0;
    std::optional<int> waiting;  // "nalr"
    int loginDays = 0, daysPlayed = 0;
};

struct Start {
    const char* name;
    Stored before;
    DateTime today;
    bool newDay;
    // Empty when the check has nothing to report, as on a repeated start without a stored number
    // of rewards.
    std::optional<bool> badge;
    Stored after;
};

TEST_F(LoginDays, EachStartCountsItsDayAndBanksTheCalendarsRewards) {
    // A new day adds the days since the last start to the waiting rewards, up to 14: 2 + 3 = 5,
    // but 2 + 20 stops at 14. The two day counters go up by one however long the gap was. A clock
    // set back still makes a new day but adds no rewards. Across a year's end a year counts as 366
    // days, so day 365 to day 1 gives 2 and day 366 to day 1 gives 1.
    const std::vector<Start> starts = {
        {"first start", {}, DateTime(2027, 1, 4, 9), true, true, {4, 2027, 1, 1, 1}},
        {"again that day", {4, 2027, 3, 5, 5}, DateTime(2027, 1, 4, 23, 59, 59), false, true, {4, 2027, 3, 5, 5}},
        {"again, nothing waiting", {4, 2027, 0, 5, 5}, DateTime(2027, 1, 4), false, false, {4, 2027, 0, 5, 5}},
        {"again, nothing known",
         {4, 2027, std::nullopt, 5, 5},
         DateTime(2027, 1, 4),
         false,
         std::nullopt,
         {4, 2027, std::nullopt, 5, 5}},
        {"the next day", {4, 2027, 0, 5, 5}, DateTime(2027, 1, 5), true, true, {5, 2027, 1, 6, 6}},
        {"three days later", {4, 2027, 2, 5, 5}, DateTime(2027, 1, 7), true, true, {7, 2027, 5, 6, 6}},
        {"twenty days later", {4, 2027, 2, 5, 5}, DateTime(2027, 1, 24), true, true, {24, 2027, 14, 6, 6}},
        {"a new year", {365, 2026, 0, 1, 1}, DateTime(2027, 1, 1), true, true, {1, 2027, 2, 2, 2}},
        {"after a leap year", {366, 2028, 0, 1, 1}, DateTime(2029, 1, 1), true, true, {1, 2029, 1, 2, 2}},
        {"the clock set back", {40, 2027, 0, 9, 3}, DateTime(2027, 1, 20), true, false, {20, 2027, 0, 10, 4}},
        {"the same day a year on", {40, 2026, 0, 9, 3}, DateTime(2027, 2, 9), true, true, {40, 2027, 14, 10, 4}},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        Preferences& prefs = Prefs();
        // Without this the keys of the row before would remain where this row expects them to be
        // absent.
        prefs.DeleteAll();
        if (start.before.dayOfYear) prefs.SetInt(Key::DAY_OF_YEAR, start.before.dayOfYear);
        if (start.before.year) prefs.SetInt(Key::YEAR, start.before.year);
        if (start.before.waiting) prefs.SetInt(Key::NUMBER_AVAILABLE_LOGIN_REWARD, *start.before.waiting);
        if (start.before.loginDays) prefs.SetInt(Key::TOTAL_LOGIN_DAY, start.before.loginDays);
        if (start.before.daysPlayed) prefs.SetInt(Key::PR_DAY_PLAY, start.before.daysPlayed);
        // Has to follow the writes above and precede the check, so that PlayerRole starts from
        // this row's number of days played.
        PlayerRole::instance().Init();

        const LoginCheck check = CheckLoginDay(start.today);
        EXPECT_EQ(check.bNewDay, start.newDay);
        EXPECT_EQ(check.rewardsWaiting, start.badge);
        EXPECT_EQ(prefs.GetInt(Key::DAY_OF_YEAR), start.after.dayOfYear);
        EXPECT_EQ(prefs.GetInt(Key::YEAR), start.after.year);
        // Presence is checked on its own because an absent key reads as 0, the same as no rewards
        // waiting.
        EXPECT_EQ(prefs.HasKey(Key::NUMBER_AVAILABLE_LOGIN_REWARD), start.after.waiting.has_value());
        EXPECT_EQ(prefs.GetInt(Key::NUMBER_AVAILABLE_LOGIN_REWARD), start.after.waiting.value_or(0));
        EXPECT_EQ(prefs.GetInt(Key::TOTAL_LOGIN_DAY), start.after.loginDays);
        EXPECT_EQ(prefs.GetInt(Key::PR_DAY_PLAY), start.after.daysPlayed);
        // PlayerRole's count in memory must move together with the stored one.
        EXPECT_EQ(PlayerRole::instance().GetDayPlay(), start.after.daysPlayed);
    }
}

}  // namespace
}  // namespace ostrel
