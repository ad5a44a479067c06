/*
 * Loads the continents with their fights and enemies, and answers lookups by continent and fight.
 * Init fills the maps that the other methods read, so it must run before them. Stepping back a
 * fight uses the stored last fight of each continent.
 */
#include "game/world/ConquerTheWorldConfig.h"

#include "game/core/config/Table.h"

namespace ostrel {

void ConquerTheWorldConfig::Init() {
    tagConquerTheWorldFightMap& world = g_ConquerTheWorldConfig;
    for (const TableRow& continent : LoadTable("ConquerTheWorldConfig").Rows("Continent")) {
        const int continentId = continent.Int("ID");
        // Continent ids pass through AddUnique, since the plain assignments below would simply
        // overwrite an earlier entry.
        continent.AddUnique(world.m_MaxFightIDMap, "ID", continentId, continent.Int("MaxFightID"));
        world.m_MapContinentName[continentId] = continent.String("Name");
        world.m_MapLevelIncomeTribute[continentId] = continent.Float("LevelIncomeTribute");
        world.m_MapMaxIdleTimeInHourTribute[continentId] = continent.Float("MaxIdleTimeInHourTribute");
        world.m_MapRankUnlock[continentId] = continent.Byte("RankUnlock");
        if (world.m_MaxConteinent < continentId) world.m_MaxConteinent = continentId;

        // Gathered per continent and moved into the world map once complete, so fight ids need to
        // be unique only within their continent.
        std::map<int, tagCTWFightConfig> fights;
        for (const TableRow& fight : continent.Rows("Fight")) {
            tagCTWFightConfig row{continentId,           fight.Int("ID"),       fight.Int("RewardID"),
                                  fight.Float("LCI"),    fight.Float("PosX"),   fight.Float("PosY"),
                                  fight.Float("PosUIX"), fight.Float("PosUIY"), {}};
            for (const TableRow& enemy : fight.Rows("Enemy")) {
                // The Boss column is optional; an enemy without it counts as normal.
                const auto boss = enemy.Has("Boss") ? enemy.Byte("Boss") : static_cast<std::uint8_t>(ET_Normal);
                row.EnemyVec.push_back(
                    {enemy.Int("ID"), enemy.Float("Level"), enemy.Byte("Star"), enemy.Byte("Rarity"), boss});
            }
            fight.AddUnique(fights, "ID", row.FightID, std::move(row));
        }
        world.m_FightMap[continentId] = std::move(fights);
    }
}

// The pointer leads into the loaded table and is valid as long as that entry stays in place.
const tagCTWFightConfig* ConquerTheWorldConfig::GetCTWFightConfig(tagConquerTheWorldFightId id) const {
    const auto continent = g_ConquerTheWorldConfig.m_FightMap.find(id.ContinentId);
    if (continent == g_ConquerTheWorldConfig.m_FightMap.end()) return nullptr;
    const auto fight = continent->second.find(id.FightId);
    return fight == continent->second.end() ? nullptr : &fight->second;
}

const tagCTWFightConfig* ConquerTheWorldConfig::GetPreCTWFightConfig(tagConquerTheWorldFightId& id) const {
    // The last fight of a continent that has been won through, or of the continent before.
    const auto lastFight = [this](int continentId) {
        const auto last = g_ConquerTheWorldConfig.m_MaxFightIDMap.find(continentId);
        return last == g_ConquerTheWorldConfig.m_MaxFightIDMap.end() ? 0 : last->second;
    };
    // The caller's id is changed in place. {3, 5} becomes {3, 4}, {3, 255} becomes the last fight
    // of continent 3, and {3, 1} the last of continent 2.
    if (id.FightId > 1) {
        id.FightId = id.FightId == ALL_FIGHTS_WON ? lastFight(id.ContinentId) : id.FightId - 1;
    } else {
        // Nothing comes before the first continent, so its first fight gives null and the id stays
        // as it was.
        if (id.ContinentId < 2) return nullptr;
        id.ContinentId -= 1;
        id.FightId = lastFight(id.ContinentId);
    }
    return GetCTWFightConfig(id);
}

std::uint8_t ConquerTheWorldConfig::GetRankUnlock(int continentId) const {
    const auto rank = g_ConquerTheWorldConfig.m_MapRankUnlock.find(continentId);
    // NO_RANK tells an unlisted continent from one with a rank of its own, so the table must not
    // use that value.
    return rank == g_ConquerTheWorldConfig.m_MapRankUnlock.end() ? NO_RANK : rank->second;
}

}  // namespace ostrel
