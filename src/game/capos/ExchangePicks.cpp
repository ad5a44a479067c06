/*
 * Keeps the player's picks for an exchange as rows, one for each owned capo with spare cards.
 * Points are worked out from the rows on each call, so there is no total to keep in step. Picking
 * changes only the rows; CardExchange later spends the cards from them.
 */
#include "game/capos/ExchangePicks.h"

#include <algorithm>
#include <limits>

#include "game/core/config/ConstValue.h"

namespace ostrel {

int ExchangePicks::GetMaxCapoNum(std::uint8_t target) {
    if (target == TARGET_EPIC) return 20;
    if (target == TARGET_LEGENDARY) return 100;
    // With no target the goal is the largest int, which holds IsEnough back until a target is
    // chosen.
    return std::numeric_limits<int>::max();
}

std::uint8_t ExchangePicks::TargetRarity(std::uint8_t target) {
    if (target == TARGET_EPIC) return ConstValue::EPIC;
    if (target == TARGET_LEGENDARY) return ConstValue::LEGENDARY;
    return 0;
}

int ExchangePicks::CardPoints(std::uint8_t rarity) {
    switch (rarity) {
        case ConstValue::RARE: return 1;
        case ConstValue::EPIC: return 10;
        case ConstValue::LEGENDARY: return 25;
        default: return 0;
    }
}

ExchangePicks::ExchangePicks(const OrderedMap<int, ManagerModel>& managers) {
    std::vector<const ManagerModel*> spare;
    for (const auto& [id, capo] : managers) {
        if (capo.Unlocked && capo.CapoNumber > 0) spare.push_back(&capo);
    }
    // AutoSelect relies on this order from cheap to dear. The stable sort keeps roster order
    // within a rarity.
    std::ranges::stable_sort(spare, std::less(), &ManagerModel::RarityType);
    for (const ManagerModel* capo : spare) {
        picks_.push_back({capo->ManagerId, capo->CapoNumber, 0, CardPoints(capo->RarityType)});
    }
}

int ExchangePicks::Points() const {
    int points = 0;
    for (const Pick& pick : picks_) points += pick.CurNum * pick.CapoFactor;
    return points;
}

void ExchangePicks::ChooseTarget(std::uint8_t target) {
    target_ = target;
    Reset();
}

void ExchangePicks::Reset() {
    for (Pick& pick : picks_) pick.CurNum = 0;
}

bool ExchangePicks::Add(std::size_t row) {
    Pick& pick = picks_.at(row);
    if (pick.CurNum >= pick.CapoNum) return false;
    ++pick.CurNum;
    return true;
}

bool ExchangePicks::Minus(std::size_t row) {
    Pick& pick = picks_.at(row);
    if (pick.CurNum <= 0) return false;
    --pick.CurNum;
    return true;
}

// With 5 rare and 2 epic cards against a goal of 20, the first loop picks them all for 25 points.
// Going backwards, an epic card cannot be returned, as 15 would be too few, but the 5 rare ones
// can, leaving exactly 20. When all the cards together fall short, they all stay picked and
// nothing is given back.
void ExchangePicks::AutoSelect() {
    Reset();
    const int goal = Goal();
    int points = 0;
    for (Pick& pick : picks_) {
        while (points < goal && pick.CurNum < pick.CapoNum) {
            ++pick.CurNum;
            points += pick.CapoFactor;
        }
        if (points >= goal) break;
    }
    // The rows run from cheap to dear, so only those before the one that reached the goal can give cards back.
    for (auto pick = picks_.rbegin(); pick != picks_.rend() && points > goal; ++pick) {
        while (pick->CurNum > 0 && points - pick->CapoFactor >= goal && points != goal) {
            --pick->CurNum;
            points -= pick->CapoFactor;
        }
    }
}

}  // namespace ostrel
