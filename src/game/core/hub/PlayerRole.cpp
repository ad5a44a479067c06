/*
 * Raises the day count and saves the new total, so Init must have loaded the old one first.
 */
#include "game/core/hub/PlayerRole.h"

namespace ostrel {

void PlayerRole::IncrementDayPlay() { Prefs().SetInt(ConstKeyPrefs::PR_DAY_PLAY, ++m_DayPlay); }

}  // namespace ostrel
