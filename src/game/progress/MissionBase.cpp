/*
 * Ties a saved record to its table row and counts matching events up to the goal. OnInit must run
 * first, since the other methods read both pointers.
 */
#include "game/progress/MissionBase.h"

#include <algorithm>

#include "game/core/state/GameDataModel.h"
#include "game/progress/MissionConfig.h"

namespace ostrel {

void MissionBase::OnInit(MissionModel& pData, bool bJoinMission) {
    missionData = &pData;
    missionConfig = MissionConfig::instance().Find(missionData->RankId, missionData->MissionId);
    if (missionData->FinishValue == 0) {
        // The computed goal is stored in the shared table row, so later missions on that row reuse
        // it.
        if (missionConfig->FinishValue == 0) missionConfig->FinishValue = OnCalculateFinishValue();
        missionData->FinishValue = missionConfig->FinishValue;
    }
    // Set before joining, so a record that is already full sends no second finish event.
    m_MissionIsFinish = Goal() <= missionData->Value;
    if (bJoinMission) OnJoinMission();
    FinishIfOutOfReach();
}

void MissionBase::OnHandleEvent(EventTargetType EventID, int BindParam, double Param) {
    if (EventID == missionConfig->EventID && Counts(BindParam)) AddProgress(Param);
}

void MissionBase::AddProgress(double amount) {
    if (amount == 0 || m_MissionIsFinish) return;
    // Capped at the goal: 8 of 10 plus 5 gives 10.
    missionData->Value = std::min(missionData->Value + amount, Goal());
    m_MissionIsFinish = Goal() <= missionData->Value;
    if (m_MissionIsFinish) OnHandleOnceMissionFinishEvent(Id());
    OnHandleOnceMissionChangeEvent(Id());
}

void MissionBase::FinishIfOutOfReach() {
    if (!m_MissionIsFinish && IsOutOfReach()) AddProgress(Goal());
}

// A goal of 0 is finished from OnInit on, so the division never meets it.
float MissionBase::Progress() const { return m_MissionIsFinish ? 1 : static_cast<float>(missionData->Value / Goal()); }

int MissionBase::Id() const { return missionData->MissionId; }

double MissionBase::Goal() const { return missionData->FinishValue; }

int MissionBase::BindParams() const { return missionConfig->BindParams; }

}  // namespace ostrel
