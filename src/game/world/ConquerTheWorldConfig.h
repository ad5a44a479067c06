#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Singleton.h"
#include "game/fights/tagEnemy.h"

namespace ostrel {

// The FightId of a continent whose fights have all been won today.
inline constexpr std::uint8_t ALL_FIGHTS_WON = 255;

struct tagConquerTheWorldFightId {
    int ContinentId = 0;
    int FightId = 0;
    bool operator==(const tagConquerTheWorldFightId&) const = default;
};

struct tagCTWFightConfig {
    int ContinentID = 0;
    int FightID = 0;
    int RewardId = 0;
    float LevelCigarIncome = 0;
    float PosX = 0, PosY = 0;      // Of the backdrop during the fight.
    float PosUIX = 0, PosUIY = 0;  // Of the fight's marker on the continent's map.
    std::vector<tagEnemy> EnemyVec;
};

// Every map is keyed by continent.
struct tagConquerTheWorldFightMap {
    std::map<int, std::map<int, tagCTWFightConfig>> m_FightMap;
    std::map<int, int> m_MaxFightIDMap;
    std::map<int, std::string> m_MapContinentName;
    std::map<int, float> m_MapLevelIncomeTribute;
    std::map<int, float> m_MapMaxIdleTimeInHourTribute;
    std::map<int, std::uint8_t> m_MapRankUnlock;
    int m_MaxConteinent = 0;
};

// The table of the continents and their fights. A lookup that finds no fight answers null.
class ConquerTheWorldConfig : public Singleton<ConquerTheWorldConfig> {
public:
    static constexpr std::uint8_t NO_RANK = 255;

    void Init();

    const tagCTWFightConfig* GetCTWFightConfig(tagConquerTheWorldFightId id) const;
    // Moves the id one fight back, across continents.
    const tagCTWFightConfig* GetPreCTWFightConfig(tagConquerTheWorldFightId& id) const;
    std::uint8_t GetRankUnlock(int continentId) const;

    tagConquerTheWorldFightMap g_ConquerTheWorldConfig;
};

}  // namespace ostrel
