#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "game/core/config/Enums.h"
#include "game/progress/Destination.h"

namespace ostrel {

struct Mission;
struct MissionModel;

// An active mission: a row of the table, and the saved record into which it counts the events of its kind. The kinds
// are in MissionKinds.cpp.
class MissionBase {
public:
    virtual ~MissionBase() = default;

    // The record has a row. A mission that joins also counts what the player has already achieved.
    void OnInit(MissionModel& pData, bool bJoinMission);
    void OnHandleEvent(EventTargetType EventID, int BindParam, double Param);

    virtual std::string CreateTitle() const = 0;
    virtual std::string CreateContent() const = 0;
    virtual Destination GetDestination() const { return Destination::None; }
    bool HasNavigationMission() const { return GetDestination() != Destination::None; }

    int Id() const;
    bool IsFinished() const { return m_MissionIsFinish; }
    // From 0 to 1; a goal of 0 is met.
    float Progress() const;
    // Finishes a mission that the player has no way left to work on.
    void FinishIfOutOfReach();

    static inline StaticEvent<int /*missionId*/> OnHandleOnceMissionChangeEvent;
    static inline StaticEvent<int /*missionId*/> OnHandleOnceMissionFinishEvent;

    Mission* missionConfig = nullptr;
    MissionModel* missionData = nullptr;
    // Its slot on the bar, and the number of slots.
    int index = -1, maxIndex = -1;
    // Whether it came with the latest change of the bar.
    bool bNewMission = true;

protected:
    virtual void OnJoinMission() {}
    // The goal of a row that names none.
    virtual double OnCalculateFinishValue() const { return 0; }
    // Whether an event of its kind with that parameter counts.
    virtual bool Counts(int /*BindParam*/) const { return true; }
    virtual bool IsOutOfReach() const { return false; }

    void AddProgress(double amount);
    double Goal() const;
    int BindParams() const;

private:
    bool m_MissionIsFinish = false;
};

// Null for a value that is no kind of mission.
std::unique_ptr<MissionBase> CreateMissionBase(EventTargetType EventType);

}  // namespace ostrel
