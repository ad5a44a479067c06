#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/runtime/Singleton.h"

namespace ostrel {

class TableRow;

struct tagDailyTask {
    int TaskID = 0;
    std::uint8_t EventID = 0;
    int BindParams = 0;
    double FinishValue = 0;
    int ContractPoint = 0;  // Per unit of progress.
};

// A reward of either track. Ids are unique across both.
struct tagContractLevel {
    std::uint8_t Id = 0;
    std::uint8_t LevelId = 0;
    int RewardId = 0;
};

using ContractTrack = std::vector<tagContractLevel>;

// The track's reward for that level; null when it has none.
const tagContractLevel* FindContractLevel(const ContractTrack& track, int level);

// The table of the daily tasks, and of the two reward tracks of the weekly contract.
class ExclusiveContractConfig : public Singleton<ExclusiveContractConfig> {
public:
    void Init();
    // Null when the day has no such row.
    const tagDailyTask* FindTask(std::uint8_t dayId, int taskId) const;

    std::uint8_t MaxContractLevel = 0;
    std::map<std::uint8_t, std::vector<tagDailyTask>> m_MapDailyTask;
    ContractTrack m_BasicContract, m_PremiumContract;

private:
    void LoadDailyTaskConfig(const TableRow& root);
};

}  // namespace ostrel
