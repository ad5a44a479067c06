#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"
#include "game/capos/ManagerCalculator.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/load/FillIn.h"
#include "game/core/state/PersistData.h"
#include "game/safes/SafeController.h"

namespace ostrel {

// A new player's saved game, with the three safes and a roster of nine rare, five epic and three legendary capos, none
// owned: the rare ones are 1 to 9, the epic 11 to 15, the legendary 21 to 23. Nothing else is loaded.
class SafeGame : public testing::Test {
protected:
    SafeGame() {
        Node& state = Scene::instance().Root().CreateChild("State");
        state.SetActive(false);
        state.Add<PersistData>();
        SavedGame() = NewGameRecords(1, DateTime::Now());
        for (int id = 1; id <= 9; ++id) AddCapo(id, 1);
        for (int id = 11; id <= 15; ++id) AddCapo(id, 2);
        for (int id = 21; id <= 23; ++id) AddCapo(id, 3);
        SavedGame().Stashs[II_Key_Golden] = {1, 1, II_Key_Golden, 2, 0};
        SavedGame().Stashs[II_Key_Mystery] = {2, 1, II_Key_Mystery, 3, 0};
        SavedGame().Stashs[II_Shard_Legendary_Capo] = {3, 2, II_Shard_Legendary_Capo, 3, 0};
        SafeController::instance().Init();
    }

    static ManagerModel& AddCapo(int id, std::uint8_t rarity) {
        ManagerModel& capo = SavedGame().Managers[id];
        capo.ManagerId = id;
        capo.RarityType = rarity;
        capo.Name = "Capo " + std::to_string(id);
        capo.ManagerType = 1;
        capo.Country = 1;
        capo.Level = 1;
        capo.Star = ManagerCalculator::instance().GetInitStar(rarity);
        capo.MaxStar = ManagerCalculator::instance().GetMaxStar(rarity);
        capo.MaxLevel = ManagerCalculator::instance().GetMaxLevel(capo.Star);
        return capo;
    }
    // An item of the item table, named as its icon.
    static void AddItem(int id, EItemType type, const std::string& icon) {
        Config::instance().m_ItemInfo.m_ItemMap[id] = {id, type, icon, icon, ""};
    }
    static ManagerModel& Capo(int id) { return SavedGame().Managers.at(id); }
    static SafeModel& Safe(std::uint8_t id) { return SavedGame().Safes.at(id); }
    static SafeController& Safes() { return SafeController::instance(); }
    static void Seed(std::uint64_t seed) { Random::Generator() = RandomGenerator(seed); }

    // What the reveal is told of each grant.
    struct Heard {
        SafeController::CapoIds open, fresh;
        bool fromShop;
    };
    std::vector<Heard> heard;
    Subscription hearing = SafeController::OnHandleOpenSafe.Subscribe(
        [this](SafeController::CapoIds open, SafeController::CapoIds fresh, bool fromShop) {
            heard.push_back({std::move(open), std::move(fresh), fromShop});
        });

    // One opening in the shop, paid and played out; the capo that it gave.
    int Open(std::uint8_t safe) {
        Safes().BuySafe(safe, 1);
        Safes().OpenSafeInShop(safe, 1);
        return heard.back().open.back();
    }

    HeadlessPlatform platform;
    std::optional<Engine> engine{std::in_place, platform};
};

}  // namespace ostrel
