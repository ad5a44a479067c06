#pragma once

#include "engine/runtime/Application.h"
#include "engine/runtime/Singleton.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "platform/Preferences.h"

namespace ostrel {

// Counts the days on which the game has been played.
class PlayerRole : public Singleton<PlayerRole> {
public:
    void Init() { m_DayPlay = Prefs().GetInt(ConstKeyPrefs::PR_DAY_PLAY); }
    int GetDayPlay() const { return m_DayPlay; }
    void IncrementDayPlay();

private:
    int m_DayPlay = 0;
};

}  // namespace ostrel
