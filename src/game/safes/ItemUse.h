#pragma once

namespace ostrel {

// What a stash item does when the player uses it: sixty legendary shards become a legendary capo, and a timed boost
// pays at once what the income would earn in its time. Keys, blitz coins and diamonds are spent elsewhere.
namespace ItemUse {

inline constexpr int SHARDS_PER_CAPO = 60;

bool IsCashBoost(int itemId);
bool IsCigarBoost(int itemId);
// Whether its use is offered now: a boost only while the income that it multiplies is above 0.
bool IsUsable(int itemId);
// What one boost pays at the current income, in cash or cigars; 0 for any other item.
double AmountPerUnit(int itemId);
// How many uses the stash holds: capos for shards, units for the rest.
int MaxAmount(int itemId);
// Takes what `count` uses cost from the stash and pays them. Nothing happens outside 1 to MaxAmount.
void Use(int itemId, int count);

}  // namespace ItemUse

}  // namespace ostrel
