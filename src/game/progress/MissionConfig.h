#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Singleton.h"

namespace ostrel {

// One row of the mission table.
struct Mission {
    int MissionID = 0;
    int RewardID = 0;
    std::string MissionIcon;
    std::uint8_t EventID = 0;
    int BindParams = 0;      // Its meaning depends on the kind.
    double FinishValue = 0;  // 0 leaves the goal to the kind, which writes it here.
};

// The table of each rank's missions, with how many run at once and the capo levels that the rank is balanced for.
class MissionConfig : public Singleton<MissionConfig> {
public:
    void Init();
    // Null when the rank has no such row.
    Mission* Find(std::uint8_t rankId, int missionId);

    std::map<std::uint8_t, std::vector<Mission>> m_Ranks;
    std::map<std::uint8_t, std::uint8_t> m_MapMaxJoinMissionSum;
    std::map<std::uint8_t, int> m_MapMinMissionID, m_MapMaxMissionID;
    std::map<std::uint8_t, int> m_MapMinCapoLevel, m_MapMaxCapoLevel;
};

}  // namespace ostrel
