#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Singleton.h"
#include "game/progress/MissionBase.h"

namespace ostrel {

// The missions of the current rank. A few are active at a time; claiming one lets the next take its slot, and claiming
// the last opens the way to the next street.
class MissionManager : public Singleton<MissionManager> {
public:
    using ActiveMissions = std::vector<std::unique_ptr<MissionBase>>;

    // Writes the starting missions of a rank into the saved game. Prestige also loads them.
    void CreateMissionFromFileConfig(std::uint8_t rankId);
    void Prestige(std::uint8_t rankId);
    // Builds the active missions from the saved game, dropping what the table no longer knows.
    void LoadMission(bool bLoadInOpenApplication);

    // Null unless it is active.
    MissionBase* GetMission(int MissionId) const;
    // In slot order.
    const ActiveMissions& GetActiveMission() const { return m_ActiveMissionMap; }
    // Whether a mission of the current rank is finished or claimed.
    bool IsAccomplished(int missionId) const;
    int TotalCount() const;
    int ClaimedCount() const { return TotalCount() - static_cast<int>(m_ListMissionIdRemains.size()); }

    void OnHandleEvent(EventTargetType EventID, int BindParam, double Param);
    void ClaimMissionReward(int missionId);
    void ShowDetailMission(int missionId, bool bTutorial) { OnHandleShowDetailMissionEvent(missionId, bTutorial); }

    // The active missions have been rebuilt: by a load, a claim or a prestige.
    static inline StaticEvent<bool /*bLoadInOpenApplication*/> OnLoadMissionDataComplete;
    static inline StaticEvent<int /*missionId*/, bool /*bTutorial*/> OnHandleShowDetailMissionEvent;
    // A mission has been claimed, on a rank that has the piggy bank.
    static inline StaticEvent<> OnFeedPiggyBank;
    // The moment has come to ask the player for a rating.
    static inline StaticEvent<> OnAskForRating;

    // Everything is claimed, and there is a next rank.
    bool bNewStreet = false;

private:
    std::unique_ptr<MissionBase> RestoreMission(MissionModel& pData) const;
    std::unique_ptr<MissionBase> JoinActiveMission(std::uint8_t rankId, int missionId) const;
    void FillSlot(std::uint8_t rankId, std::size_t position, int index, int maxIndex);
    void NumberSlots();
    void CheckNewStreet();
    void SaveMission() const;

    ActiveMissions m_ActiveMissionMap;
    // Not yet claimed, the active ones included.
    std::vector<int> m_ListMissionIdRemains;
};

}  // namespace ostrel
