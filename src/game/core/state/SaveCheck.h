#pragma once

#include <optional>
#include <string>

#include "game/core/state/GameDataModel.h"

namespace ostrel {

// Why a saved game that reads well cannot be played with the tables loaded: a rank or capo that they do not know, a
// business run by a capo without a record, a currency that is no number. Nothing when it makes sense.
std::optional<std::string> FindNonsense(const GameDataModel& game);

}  // namespace ostrel
