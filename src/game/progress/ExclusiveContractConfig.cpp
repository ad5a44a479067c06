/*
 * Reads one table into the daily tasks, grouped by day, and the two reward tracks, then answers
 * lookups by linear search. Lookups return pointers into the loaded containers, so these must stay
 * unchanged while a pointer is in use.
 */
#include "game/progress/ExclusiveContractConfig.h"

#include <algorithm>

#include "game/core/config/Table.h"

namespace ostrel {

namespace {

ContractTrack LoadTrack(const TableRow& rewards) {
    ContractTrack track;
    for (const TableRow& row : rewards.Rows("Level"))
        track.push_back({row.Byte("ID"), row.Byte("LevelID"), row.Int("RewardID")});
    return track;
}

}  // namespace

// Takes the first row with that level, so a second row for the same level in one track would never
// be found.
const tagContractLevel* FindContractLevel(const ContractTrack& track, int level) {
    const auto row = std::ranges::find(track, level, &tagContractLevel::LevelId);
    return row == track.end() ? nullptr : &*row;
}

void ExclusiveContractConfig::Init() {
    const TableRow root = LoadTable("ExclusiveContractConfig");
    MaxContractLevel = root.Byte("MaxContractLevel");
    LoadDailyTaskConfig(root);
    m_BasicContract = LoadTrack(root.Child("BasicRewards"));
    m_PremiumContract = LoadTrack(root.Child("PremiumRewards"));
}

void ExclusiveContractConfig::LoadDailyTaskConfig(const TableRow& root) {
    for (const TableRow& day : root.Child("DailyTask").Rows("Day")) {
        std::vector<tagDailyTask> tasks;
        for (const TableRow& row : day.Rows("Task")) {
            // The braces fill tagDailyTask by position: the columns must keep the order of its
            // fields.
            tasks.push_back({row.Int("ID"), row.Byte("EventID"), row.Int("BindParam"), row.Double("FinishParam"),
                             row.Int("ContractPoint")});
        }
        day.AddUnique(m_MapDailyTask, "ID", day.Byte("ID"), std::move(tasks));
    }
}

// An unknown day and an unknown task both give null, so a caller cannot tell the two apart.
const tagDailyTask* ExclusiveContractConfig::FindTask(std::uint8_t dayId, int taskId) const {
    const auto day = m_MapDailyTask.find(dayId);
    if (day == m_MapDailyTask.end()) return nullptr;
    const auto row = std::ranges::find(day->second, taskId, &tagDailyTask::TaskID);
    return row == day->second.end() ? nullptr : &*row;
}

}  // namespace ostrel
