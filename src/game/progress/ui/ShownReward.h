#pragma once

#include <optional>
#include <string>

namespace ostrel {

// The item that stands for a whole reward on a tile: its first.
struct ShownReward {
    int ItemId = 0;
    double Amount = 0;  // What a claim would pay now.
    std::string Icon;

    // Nothing for a reward that is missing or empty.
    static std::optional<ShownReward> Of(int rewardId);
};

}  // namespace ostrel
