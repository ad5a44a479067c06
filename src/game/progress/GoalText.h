#pragma once

#include <string>

#include "game/core/framework/Optimizer.h"

namespace ostrel {

// The wording for a goal of one, or the wording for several with the goal in it.
inline std::string GoalText(double goal, KeyConfigText one, KeyConfigText several) {
    return Optimizer::JoinString(goal == 1 ? one : several, goal);
}

}  // namespace ostrel
