#pragma once

#include <optional>
#include <string>

#include "game/core/state/GameDataModel.h"

namespace ostrel {

// Why a saved game that reads well cannot be played with the tables loaded: a rank, capo or kind of business that they
// do not know, a business or squad with a capo that has no record, a business whose cycle lasts no time or whose price
// or profit is no amount, a missing safe, a currency, tribute, idle income or stash count that is no number or below
// zero, a skill or booster tier that no capo has, a health that is no share of the whole, a black market that offers a
// capo of no record. Nothing when it makes sense.
std::optional<std::string> FindNonsense(const GameDataModel& game);

}  // namespace ostrel
