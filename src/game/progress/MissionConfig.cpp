/*
 * Loads each rank's limits and mission rows into maps keyed by rank id. Find hands out a mutable
 * row, because MissionBase::OnInit writes a computed goal into it.
 */
#include "game/progress/MissionConfig.h"

#include <algorithm>

#include "game/core/config/Table.h"

namespace ostrel {

void MissionConfig::Init() {
    for (const TableRow& rank : LoadTable("MissionConfig").Rows("Rank")) {
        const std::uint8_t id = rank.Byte("ID");
        rank.AddUnique(m_MapMaxJoinMissionSum, "ID", id, rank.Byte("MaxJoinMissionSum"));
        m_MapMinMissionID[id] = rank.Int("MinMissionID");
        m_MapMaxMissionID[id] = rank.Int("MaxMissionID");
        m_MapMinCapoLevel[id] = rank.Int("MinCapoLevel");
        m_MapMaxCapoLevel[id] = rank.Int("MaxCapoLevel");
        std::vector<Mission>& missions = m_Ranks[id];
        for (const TableRow& row : rank.Rows("Mission")) {
            // Filled by position, so the columns must follow the order of Mission's fields.
            missions.push_back({row.Int("ID"), row.Int("RewardID"), row.String("MissionIcon"), row.Byte("EventID"),
                                row.Int("BindParam"), row.Double("FinishParam")});
        }
    }
}

// The pointer leads into the rank's vector and would dangle if rows were added to it later.
Mission* MissionConfig::Find(std::uint8_t rankId, int missionId) {
    const auto rank = m_Ranks.find(rankId);
    if (rank == m_Ranks.end()) return nullptr;
    const auto row = std::ranges::find(rank->second, missionId, &Mission::MissionID);
    return row == rank->second.end() ? nullptr : &*row;
}

}  // namespace ostrel
