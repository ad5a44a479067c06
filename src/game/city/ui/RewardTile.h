#pragma once

#include "engine/scene/Node.h"

namespace ostrel {

// Shows an item and its amount on a Kit.RewardTile. False, and the tile hidden, for an item that the table lacks.
bool ShowRewardTile(Node& tile, int itemId, double amount);

}  // namespace ostrel
