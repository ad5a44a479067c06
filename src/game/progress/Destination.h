#pragma once

namespace ostrel {

// Where the player can work on a mission or a task: the place that its Do or Go button leads to.
enum class Destination { None, Business, FightTab, CapoTab, SafeShop, Shop };

}  // namespace ostrel
