#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/runtime/Singleton.h"
#include "game/fights/tagEnemy.h"

namespace ostrel {

// A place in the campaign. Stages and their fights count from 1.
struct tagFightId {
    int StateId = 0;
    int FightId = 0;
    bool operator==(const tagFightId&) const = default;
};

struct tagFightConfig {
    int StateID = 0;
    int FightID = 0;
    int RewardId = 0;
    float LevelCigarIncome = 0;
    std::vector<tagEnemy> EnemyVec;
};

struct tagCigarFightMap {
    std::map<int, std::map<int, tagFightConfig>> m_CigarFightMap;  // By stage, then by fight.
    std::map<int, int> m_MaxFightIDMap;
    int m_MaxState = 0;
};

// The table of the cigar campaign, and the ways to step through it. A lookup that finds no fight answers null.
class CigarFightConfig : public Singleton<CigarFightConfig> {
public:
    static constexpr std::uint8_t NO_BOSS = 255;

    void Init();

    const tagFightConfig* GetFightConfig(tagFightId id) const;
    // Both move the id one fight, across stages, and leave it alone at the ends of the campaign.
    const tagFightConfig* GetPreFightConfig(tagFightId& id) const;
    const tagFightConfig* GetNextFightConfig(tagFightId& id) const;
    // The index of the fight's first boss.
    std::uint8_t GetBoss(const tagFightConfig* row) const;
    // Whether the id lies past the campaign's last fight.
    bool CheckEndFight(tagFightId id) const;

    // The fight that the player has to win next, and the one won last.
    tagFightId Position() const;
    const tagFightConfig* GetLastWonFight() const;

    tagCigarFightMap m_CigarFightConfig;
};

}  // namespace ostrel
