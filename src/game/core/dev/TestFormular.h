#pragma once

// A trial curve for what a capo's levels cost in cigars, steeper than the one the game uses, and its inverse.
// Nothing in the game uses it yet.
namespace ostrel::TestFormular {

// The cost of reaching this level from the one below.
double CapoUpgradeCost(int level);
// The highest level that this total reaches from level 0 under that curve; 0 up to the total of the first 20 levels.
int GetLevelFromCost(double cost);

}  // namespace ostrel::TestFormular
