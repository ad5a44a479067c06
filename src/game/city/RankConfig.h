#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/runtime/Singleton.h"
#include "engine/scene/Geometry.h"
#include "game/city/BusinessConfig.h"
#include "game/fights/tagEnemy.h"

namespace ostrel {

enum EBusinessBuyOption : int { BO_BuyWithCash = 1, BO_TakeByFight = 2, BO_All = 3 };

// One slot of a street.
struct tagBusinessInRankConfig {
    int Id = 0;
    int BusinessId = 0;
    int RewardId = 0;
    tagBusinessConfig businessConfig;
    double BuyCost = 0;  // 0 leaves the price to BusinessCalculator.
    std::uint8_t BuyOption = 0;
    int AutoReqManagerLevel = 0;
    float PosX = 0, PosY = 0;
    float ProfitPosX = 0, ProfitPosY = 0;
    std::vector<tagEnemy> EnemyVec;
};

// The table of ranks: each one's street, the size of its map and the reward for reaching it.
class RankConfig : public Singleton<RankConfig> {
public:
    void Init();

    // Null when the rank has no such business.
    const tagBusinessInRankConfig* GetBusiness(std::uint8_t rankId, int businessId) const;
    // 0 for a rank that is not in the table.
    int GetPrestigeRewardId(std::uint8_t rankId) const;

    std::map<std::uint8_t, std::vector<tagBusinessInRankConfig>> m_Ranks;
    std::map<std::uint8_t, int> m_PrestigeRewardId;
    std::map<std::uint8_t, Vec2> m_MapSizes;  // In reference pixels.
    int m_MaxRank = 0;
};

}  // namespace ostrel
