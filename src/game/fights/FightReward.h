#pragma once

#include <vector>

namespace ostrel {

// What a fight pays: a row of the reward table, valued at an income level. A copy taken at the win stays right
// whatever happens to the campaign or the world afterwards.
struct FightReward {
    struct Item {
        int ItemId;
        int ItemType;
        double Amount;
    };

    // The row's items with their amounts, less those that the item table lacks.
    std::vector<Item> Items() const;
    void Pay(float multi, bool bEffect) const;

    int RewardId = 0;
    float Level = 0;
    int BlitzCoins = 0;
};

}  // namespace ostrel
