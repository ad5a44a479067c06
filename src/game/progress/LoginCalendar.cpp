/*
 * Works from two counters, the days banked and the rewards received, and derives the place in the
 * round from the second. Collect moves one day from the first to the second and pays that day's
 * reward.
 */
#include "game/progress/LoginCalendar.h"

#include "engine/runtime/Application.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/hub/GameHandler.h"
#include "platform/Preferences.h"

namespace ostrel {

namespace {

// The reward of each day, counted from 1.
const auto& Rewards() { return Config::instance().m_LoginCalendarConfig.m_RewardMap; }

int Received() { return Prefs().GetInt(ConstKeyPrefs::NUMBER_LOGIN_REWARD_RECEIVED); }

}  // namespace

int LoginCalendar::Available() { return Prefs().GetInt(ConstKeyPrefs::NUMBER_AVAILABLE_LOGIN_REWARD); }

int LoginCalendar::TotalLoginDays() { return Prefs().GetInt(ConstKeyPrefs::TOTAL_LOGIN_DAY); }

// With 30 configured days and 65 received, the position is 5, so day 6 is next. The empty check
// avoids a modulo by zero.
int LoginCalendar::Position() { return Rewards().empty() ? 0 : Received() % static_cast<int>(Rewards().size()); }

std::vector<LoginCalendar::Day> LoginCalendar::CurrentPage() {
    const int position = Position();
    std::vector<Day> page;
    for (const auto& [number, rewardId] : Rewards()) {
        const int index = number - 1;
        // Integer division picks the page: position 30 is on page 1, which shows days 29 to 56.
        if (index / DAYS_PER_PAGE != position / DAYS_PER_PAGE) continue;
        Day& day = page.emplace_back(Day{rewardId});
        if (index < position) day.Status = DayStatus::Collected;
        if (index == position && Available() > 0) day.Status = DayStatus::Today;
    }
    return page;
}

bool LoginCalendar::Collect() {
    if (Available() <= 0) return false;
    // Looked up before the counters change, because Position follows the received count. A number
    // missing from the table pays nothing, yet still uses up the banked day.
    const auto today = Rewards().find(static_cast<std::uint8_t>(Position() + 1));
    Prefs().SetInt(ConstKeyPrefs::NUMBER_AVAILABLE_LOGIN_REWARD, Available() - 1);
    Prefs().SetInt(ConstKeyPrefs::NUMBER_LOGIN_REWARD_RECEIVED, Received() + 1);
    if (today != Rewards().end()) GameHandler::instance().ClaimReward(today->second, 0, true, 1);
    return true;
}

}  // namespace ostrel
