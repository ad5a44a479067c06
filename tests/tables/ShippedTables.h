#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/capos/EvolveConfig.h"
#include "game/capos/ManagerConfig.h"
#include "game/city/BusinessConfig.h"
#include "game/city/RankConfig.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValueReward.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightConfig.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/MissionConfig.h"
#include "game/world/ConquerTheWorldConfig.h"

namespace ostrel {

// One thing that every row of a family must be, and how to tell.
template <class Row>
struct Rule {
    const char* says;
    std::function<bool(const Row&)> holds;
};

// The nine tables that ship, read by the game's own readers in the order of the load, with the sprites, prefabs and
// texts that they name. A broken rule names its row, so that the fault is found in the XML and not in a debugger.
class ShippedTables : public testing::Test {
protected:
    ShippedTables() {
        // The state owner is switched off, so that it loads nothing by itself; the formulas read the rank from it.
        Node& state = Scene::instance().Root().CreateChild("State");
        state.SetActive(false);
        state.Add<PersistData>();
        ExclusiveContractConfig::instance().Init();
        BusinessConfig::instance().Init();
        ManagerConfig::instance().Init();
        Config::instance().Init();
        RankConfig::instance().Init();
        MissionConfig::instance().Init();
        EvolveConfig::instance().Init();
        CigarFightConfig::instance().Init();
        ConquerTheWorldConfig::instance().Init();
    }

    // Every rule over every row; a row is named by what `name` writes of it.
    template <class Row, class Name>
    static void Check(const std::vector<Row>& rows, Name name, std::initializer_list<Rule<Row>> rules) {
        for (const Row& row : rows) {
            for (const Rule<Row>& rule : rules) {
                if (rule.holds(row)) continue;
                std::ostringstream where;
                name(where, row);
                ADD_FAILURE() << where.str() << " fails the rule: " << rule.says;
            }
        }
    }

    static Config& Common() { return Config::instance(); }
    static const RankConfig& Ranks() { return RankConfig::instance(); }
    static MissionConfig& Missions() { return MissionConfig::instance(); }
    static const std::vector<tagManagerConfig>& Capos() { return ManagerConfig::instance().m_Managers; }
    static const tagCigarFightMap& Campaign() { return CigarFightConfig::instance().m_CigarFightConfig; }
    static const tagConquerTheWorldFightMap& World() {
        return ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig;
    }
    static GameDataModel& SavedGame() { return PersistData::instance().GameData; }

    // The items of a reward row; empty for a row that is missing.
    static std::vector<tagItemOnce> RewardItems(int rewardId) {
        const tagRewardConfig* reward = Common().FindReward(rewardId);
        return reward ? reward->RewardItemVec : std::vector<tagItemOnce>{};
    }
    static bool RewardExists(int rewardId) { return Common().FindReward(rewardId) != nullptr; }
    // -1 for a row that is missing.
    static int RewardType(int rewardId) {
        const tagRewardConfig* reward = Common().FindReward(rewardId);
        return reward ? reward->RewardType : -1;
    }
    static bool Pays(int rewardId, int itemId) {
        for (const tagItemOnce& item : RewardItems(rewardId))
            if (item.ItemID == itemId) return true;
        return false;
    }
    static EItemType ItemType(int itemId) { return Common().GetItemType(itemId); }

    static bool HasSprite(const std::string& name) { return Sprites::Find(name) != nullptr; }
    // Builds the prefab, so that its skeleton and sprites are looked up too.
    static bool HasPrefab(const std::string& name) {
        if (!PrefabExists(name)) return false;
        try {
            Instantiate(name, Scene::instance().Root().CreateChild("Scratch"));
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
            return false;
        }
        return true;
    }
    static bool HasText(const std::string& key) { return LocalizeManager::Instance().GetTexts().contains(key); }

    HeadlessPlatform platform;
    std::optional<Engine> engine{std::in_place, platform};
};

}  // namespace ostrel
