/*
 * Builds the active missions of a rank from the config table and the saved game, feeds them
 * events, and pays and replaces those that are claimed. Each mission points at its own record in
 * the saved game, so a record must keep its address while its mission lives. Loads and claims end
 * alike: SaveMission writes the slots back, CheckNewStreet updates the flag, and only then do
 * listeners hear of it.
 */
#include "game/progress/MissionManager.h"

#include <algorithm>

#include "game/core/config/Config.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/TutorialController.h"

namespace ostrel {

namespace {

constexpr int RATING_RANK = 4, RATING_MISSION = 5;

// Appends whatever slot the mission will take; SaveMission sorts the records later. List nodes
// don't move, so a mission can hold on to the returned record.
MissionModel& AddRecord(std::uint8_t rankId, const Mission& row) {
    return SavedGame().Missions.emplace_back(MissionModel{rankId, row.MissionID, row.EventID});
}

// Null when the rank has no such row, or the row is of no known kind.
const Mission* PlayableRow(std::uint8_t rankId, int missionId) {
    const Mission* row = MissionConfig::instance().Find(rankId, missionId);
    return row && row->EventID > ET_NULL && row->EventID < ET_Max ? row : nullptr;
}

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// --- Loading

void MissionManager::CreateMissionFromFileConfig(std::uint8_t rankId) {
    // The missions go first, because they point at the records cleared below.
    m_ActiveMissionMap.clear();
    GameDataModel& saved = SavedGame();
    saved.ListMissionIdRemains.clear();
    saved.Missions.clear();
    const MissionConfig& config = MissionConfig::instance();
    if (!config.m_Ranks.contains(rankId)) return;
    for (const Mission& row : config.m_Ranks.at(rankId)) {
        saved.ListMissionIdRemains.push_back(row.MissionID);
        // Every id is left waiting, but only the first rows get a record: ten rows and a limit of
        // three give ten ids and three records.
        if (saved.Missions.size() < config.m_MapMaxJoinMissionSum.at(rankId)) AddRecord(rankId, row);
    }
}

// LoadMission takes the rank from the saved game, which must therefore already hold rankId.
void MissionManager::Prestige(std::uint8_t rankId) {
    CreateMissionFromFileConfig(rankId);
    LoadMission(false);
}

void MissionManager::LoadMission(bool bLoadInOpenApplication) {
    GameDataModel& saved = SavedGame();
    m_ListMissionIdRemains.clear();
    for (const int id : saved.ListMissionIdRemains) {
        if (PlayableRow(saved.RankId, id) && !Contains(m_ListMissionIdRemains, id))
            m_ListMissionIdRemains.push_back(id);
    }

    m_ActiveMissionMap.clear();
    std::vector<std::size_t> freedSlots;
    for (MissionModel& record : saved.Missions) {
        if (auto mission = RestoreMission(record)) {
            m_ActiveMissionMap.push_back(std::move(mission));
        } else {
            // The sum is the record's old position: for records good, bad, good, bad the freed
            // slots are 1 and 3.
            freedSlots.push_back(m_ActiveMissionMap.size() + freedSlots.size());
        }
    }
    // As after a claim, the next waiting mission takes a freed slot; a slot that none takes closes.
    std::size_t closed = 0;
    // Filling waits until all records are restored, since FillSlot appends to the list walked
    // above and would take an id whose record comes later for a free one. If slot 1 closes, slot 3
    // is filled at position 2. The zeros are placeholders that NumberSlots overwrites.
    for (const std::size_t slot : freedSlots) {
        const std::size_t before = m_ActiveMissionMap.size();
        FillSlot(saved.RankId, std::min(slot - closed, before), 0, 0);
        if (m_ActiveMissionMap.size() == before) ++closed;
    }

    NumberSlots();
    SaveMission();
    CheckNewStreet();
    // Needs the lists built above, which IsAccomplished reads.
    if (bLoadInOpenApplication) TutorialController::instance().RestoreProgress();
    OnLoadMissionDataComplete(bLoadInOpenApplication);
}

// Null for a record that has no row, or that repeats an id.
std::unique_ptr<MissionBase> MissionManager::RestoreMission(MissionModel& pData) const {
    const Mission* row = PlayableRow(pData.RankId, pData.MissionId);
    if (!row || GetMission(pData.MissionId)) return nullptr;
    // The table has given this id to another kind, for which the saved progress means nothing.
    const bool changedKind = row->EventID != pData.EventID;
    // Assigned in place, so the record keeps its address. OnInit then gets true, as for a mission
    // that has just joined.
    if (changedKind) pData = {pData.RankId, pData.MissionId, row->EventID};

    auto mission = CreateMissionBase(static_cast<EventTargetType>(row->EventID));
    mission->OnInit(pData, changedKind);
    return mission;
}

// Uses the row unchecked, so the id must have passed PlayableRow, as in FillSlot.
std::unique_ptr<MissionBase> MissionManager::JoinActiveMission(std::uint8_t rankId, int missionId) const {
    const Mission& row = *MissionConfig::instance().Find(rankId, missionId);
    auto mission = CreateMissionBase(static_cast<EventTargetType>(row.EventID));
    mission->OnInit(AddRecord(rankId, row), true);
    return mission;
}

void MissionManager::NumberSlots() {
    int index = 0;
    for (const auto& mission : m_ActiveMissionMap) {
        mission->index = index++;
        mission->maxIndex = static_cast<int>(m_ActiveMissionMap.size());
    }
}

// Leaves the saved game with the records of the active missions alone, in slot order and at their old addresses.
void MissionManager::SaveMission() const {
    GameDataModel& saved = SavedGame();
    std::list<MissionModel> active;
    for (const auto& mission : m_ActiveMissionMap) {
        // Matches by address, not by id. Splicing moves the node itself, so missionData stays
        // valid where a copy would leave it dangling. Records left over after the swap, such as a
        // claimed one, die with the local list.
        const auto record = std::ranges::find(saved.Missions, mission->missionData, [](auto& each) { return &each; });
        active.splice(active.end(), saved.Missions, record);
    }
    saved.Missions.swap(active);
    saved.ListMissionIdRemains = m_ListMissionIdRemains;
}

// --- Playing

MissionBase* MissionManager::GetMission(int MissionId) const {
    const auto found = std::ranges::find(m_ActiveMissionMap, MissionId, &MissionBase::Id);
    return found == m_ActiveMissionMap.end() ? nullptr : found->get();
}

// A claimed mission is known by its absence from both lists. Until LoadMission first runs both are
// empty, and every id would count as claimed.
bool MissionManager::IsAccomplished(int missionId) const {
    const MissionBase* mission = GetMission(missionId);
    return mission ? mission->IsFinished() : !Contains(m_ListMissionIdRemains, missionId);
}

int MissionManager::TotalCount() const {
    const MissionConfig& config = MissionConfig::instance();
    const std::uint8_t rank = SavedGame().RankId;
    return config.m_Ranks.contains(rank) ? config.m_MapMaxMissionID.at(rank) - config.m_MapMinMissionID.at(rank) + 1
                                         : 0;
}

void MissionManager::OnHandleEvent(EventTargetType EventID, int BindParam, double Param) {
    // Walks the vector itself, so nothing called here may add or remove an active mission.
    for (const auto& mission : m_ActiveMissionMap) {
        mission->OnHandleEvent(EventID, BindParam, Param);
        mission->FinishIfOutOfReach();
    }
}

void MissionManager::ClaimMissionReward(int missionId) {
    const MissionBase* claimed = GetMission(missionId);
    if (!claimed || !claimed->IsFinished()) return;
    GameHandler::instance().ClaimReward(claimed->missionConfig->RewardID, 0, true, 1);

    // Read now, as the erase below destroys the mission that claimed points to.
    const std::uint8_t rank = claimed->missionData->RankId;
    const int index = claimed->index, maxIndex = claimed->maxIndex;
    const auto place = std::ranges::find(m_ActiveMissionMap, missionId, &MissionBase::Id);
    const auto position = static_cast<std::size_t>(place - m_ActiveMissionMap.begin());
    m_ActiveMissionMap.erase(place);
    // Must precede FillSlot, which could otherwise pick the claimed id again. With 1, 2 and 3
    // active and 4 and 5 waiting, claiming 2 leaves 1, 4, 3.
    std::erase(m_ListMissionIdRemains, missionId);
    for (const auto& mission : m_ActiveMissionMap) mission->bNewMission = false;
    FillSlot(rank, position, index, maxIndex);
    SaveMission();

    if (SavedGame().RankId >= Config::instance().m_SystemConfig.RankActivePiggyBank) OnFeedPiggyBank();
    CheckNewStreet();
    OnLoadMissionDataComplete(false);
    if (bNewStreet) TutorialController::instance().HandleStreetComplete();
    if (missionId == RATING_MISSION && rank == RATING_RANK) OnAskForRating();
}

// The next waiting mission takes the freed slot; when none waits, the later slots close up.
void MissionManager::FillSlot(std::uint8_t rankId, std::size_t position, int index, int maxIndex) {
    const auto next = std::ranges::find_if(m_ListMissionIdRemains, [this](int id) { return !GetMission(id); });
    if (next == m_ListMissionIdRemains.end() || *next <= 0) {
        // When index 1 of 0, 1, 2 is freed, the others get a maxIndex of 2 and index 2 becomes 1.
        for (const auto& mission : m_ActiveMissionMap) {
            mission->maxIndex = static_cast<int>(m_ActiveMissionMap.size());
            if (mission->index > index) --mission->index;
        }
        return;
    }

    const MissionConfig& config = MissionConfig::instance();
    if (!PlayableRow(rankId, *next)) return;
    if (*next < config.m_MapMinMissionID.at(rankId) || *next > config.m_MapMaxMissionID.at(rankId)) return;
    auto newcomer = JoinActiveMission(rankId, *next);
    newcomer->index = index;
    newcomer->maxIndex = maxIndex;
    m_ActiveMissionMap.insert(m_ActiveMissionMap.begin() + static_cast<std::ptrdiff_t>(position), std::move(newcomer));
}

// Recomputed on each load and claim, so the flag drops again once a new rank's missions are
// loaded.
void MissionManager::CheckNewStreet() {
    bNewStreet = m_ActiveMissionMap.empty() && m_ListMissionIdRemains.empty() && GameHandler::instance().CanPrestige();
}

}  // namespace ostrel
