/*
 * Reads the rank table into maps keyed by rank id: the slots of each street, the map size and the
 * prestige reward. Every slot carries its own copy of the business kind it names, so
 * BusinessConfig has to be filled before Init runs. Afterwards the maps are read directly or
 * through the two lookups.
 */
#include "game/city/RankConfig.h"

#include <algorithm>

#include "game/core/config/Table.h"

namespace ostrel {

namespace {

tagBusinessInRankConfig ReadSlot(const TableRow& row) {
    tagBusinessInRankConfig slot;
    slot.Id = row.Int("Id");
    slot.BusinessId = row.Int("BusinessId");
    slot.RewardId = row.Int("RewardId");
    const auto& kinds = BusinessConfig::instance().m_BusinessMap;
    const auto kind = kinds.find(slot.BusinessId);
    // The lines below use kind without another check, so they rely on Fail not returning.
    if (kind == kinds.end()) row.Fail("BusinessId", "names no business of BusinessConfig");
    slot.businessConfig = kind->second;
    slot.BuyCost = row.Double("BuyCost");
    slot.BuyOption = row.Byte("BuyOption");
    slot.AutoReqManagerLevel = row.Int("AutoReqManagerLevel");
    slot.PosX = row.Float("PosX");
    slot.PosY = row.Float("PosY");
    // The place where profit is shown belongs to the kind of business, so it comes from
    // BusinessConfig and not from the row.
    slot.ProfitPosX = kind->second.ProfitPosX;
    slot.ProfitPosY = kind->second.ProfitPosY;
    // Only the first fight is the take-over's; its defenders are never bosses.
    for (const TableRow& enemy : row.Child("Fight").Rows("Enemy")) {
        slot.EnemyVec.push_back({enemy.Int("ID"), enemy.Float("Level"), enemy.Byte("Star"), enemy.Byte("Rarity"), 0});
    }
    return slot;
}

}  // namespace

void RankConfig::Init() {
    const TableRow root = LoadTable("RankConfig");
    m_MaxRank = root.Byte("MaxRank");
    for (const TableRow& rank : root.Rows("Rank")) {
        const std::uint8_t id = rank.Byte("ID");
        rank.AddUnique(m_PrestigeRewardId, "ID", id, rank.Int("RewardId"));
        m_MapSizes[id] = Vec2{rank.Float("MapWidth"), rank.Float("MapHeight")};
        std::vector<tagBusinessInRankConfig> slots;
        for (const TableRow& row : rank.Rows("Business")) slots.push_back(ReadSlot(row));
        m_Ranks[id] = std::move(slots);
    }
}

// Searches by the kind of business, not by the slot's own Id. The pointer leads into m_Ranks and
// holds until that rank's slots are replaced.
const tagBusinessInRankConfig* RankConfig::GetBusiness(std::uint8_t rankId, int businessId) const {
    const auto rank = m_Ranks.find(rankId);
    if (rank == m_Ranks.end()) return nullptr;
    const auto slot = std::ranges::find(rank->second, businessId, &tagBusinessInRankConfig::BusinessId);
    return slot == rank->second.end() ? nullptr : &*slot;
}

int RankConfig::GetPrestigeRewardId(std::uint8_t rankId) const {
    const auto reward = m_PrestigeRewardId.find(rankId);
    return reward == m_PrestigeRewardId.end() ? 0 : reward->second;
}

}  // namespace ostrel
