#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/state/GameDataModel.h"

namespace ostrel {

// The spare cards that the player picks for an exchange, and what they are worth against the target: 20 points for a
// random epic capo, 100 for a legendary one. A rare card is worth 1, an epic one 10 and a legendary one 25.
class ExchangePicks {
public:
    struct Pick {
        int CapoId = 0;
        int CapoNum = 0;  // The capo's spare cards when the list was made.
        int CurNum = 0;   // Those picked.
        int CapoFactor = 0;
    };

    static constexpr std::uint8_t TARGET_EPIC = 0, TARGET_LEGENDARY = 1, NO_TARGET = 255;

    static int GetMaxCapoNum(std::uint8_t target);
    // Of the capo that the target draws; 0 for none.
    static std::uint8_t TargetRarity(std::uint8_t target);
    static int CardPoints(std::uint8_t rarity);

    // Lists the owned capos that have spare cards, rare ones first, and picks none.
    explicit ExchangePicks(const OrderedMap<int, ManagerModel>& managers);

    const std::vector<Pick>& Picks() const { return picks_; }
    std::uint8_t Target() const { return target_; }
    int Goal() const { return GetMaxCapoNum(target_); }
    int Points() const;
    // Whether the exchange may go ahead. More points than the goal are allowed, and all are spent.
    bool IsEnough() const { return Goal() > 0 && Points() >= Goal(); }

    // Another target puts every card back.
    void ChooseTarget(std::uint8_t target);
    void Reset();
    // Each false when the row has no card to give or take back.
    bool Add(std::size_t row);
    bool Minus(std::size_t row);
    // Picks the cheapest cards that reach the goal, then gives back the cheap ones that the goal does not need.
    void AutoSelect();

private:
    std::vector<Pick> picks_;
    std::uint8_t target_ = NO_TARGET;
};

}  // namespace ostrel
