#pragma once

#include "game/capos/ManagerCalculator.h"
#include "game/core/state/GameDataModel.h"

namespace ostrel {

// A capo at level 1 and the first star of its rarity, as a safe gives it.
inline ManagerModel& AddCapo(OrderedMap<int, ManagerModel>& managers, int id, std::uint8_t rarity, std::uint8_t type,
                             std::uint8_t country, int cards, bool owned) {
    ManagerModel& capo = managers[id];
    capo.ManagerId = id;
    capo.RarityType = rarity;
    capo.ManagerType = type;
    capo.Country = country;
    capo.CapoNumber = cards;
    capo.Unlocked = owned;
    capo.Level = 1;
    capo.Star = ManagerCalculator::instance().GetInitStar(rarity);
    capo.MaxStar = ManagerCalculator::instance().GetMaxStar(rarity);
    capo.MaxLevel = ManagerCalculator::instance().GetMaxLevel(capo.Star);
    return capo;
}

// A small roster for tests of the capo rules, in the order in which its capos are added.
struct Roster {
    ManagerModel& Add(int id, std::uint8_t rarity, std::uint8_t type, std::uint8_t country, int cards = 0,
                      bool owned = true) {
        return AddCapo(game.Managers, id, rarity, type, country, cards, owned);
    }
    ManagerModel& operator[](int id) { return game.Managers.at(id); }
    OrderedMap<int, ManagerModel>& Managers() { return game.Managers; }

    GameDataModel game;
};

}  // namespace ostrel
