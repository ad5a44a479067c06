/*
 * Adds up the campaign's idle income in the saved record until its timer reaches a cap set by the
 * number of capos. Init credits the time away at start-up, Update adds running time in beats of
 * about a second, and Claim pays the total and starts the count again. TimeClaim marks the last
 * claim, and TimeStamp the point from which Init counts the time away.
 */
#include "game/fights/CigarFightIncomeHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightCalculator.h"

namespace ostrel {

namespace {

constexpr float HEARTBEAT_SECONDS = 1;

// A clock set back gives no time at all.
double SecondsBetween(DateTime earlier, DateTime later) { return std::max(0.0, (later - earlier).TotalSeconds()); }

}  // namespace

float CigarFightIncomeHandler::MaxTimerOf(int capoUnlocked) {
    return static_cast<float>(capoUnlocked * ConstValueCapo::TIME_IDLE_CAPO_IN_MINUTE * 60);
}

double CigarFightIncomeHandler::IncomeOf(const CigarFightModel& campaign, double seconds) {
    // Income is per minute, hence the 60: 90 seconds at 100 a minute with a bonus of 1.1 give 165.
    return seconds * campaign.FamilyBonusMulti *
           CigarFightCalculator::instance().GetIncomePerMin(campaign.LevelIncome) / 60;
}

double CigarFightIncomeHandler::IdleSeconds(const CigarFightModel& campaign, DateTime now, int capoUnlocked) {
    return std::min(SecondsBetween(campaign.TimeClaim, now), static_cast<double>(MaxTimerOf(capoUnlocked)));
}

int CigarFightIncomeHandler::FamilyBonusPercent(float familyBonusMulti) {
    // Rounding matters: 1.15 as a float lies just below its value, and 14.999998 would be cut to
    // 14.
    return static_cast<int>(std::lround((familyBonusMulti - 1) * 100));
}

void CigarFightIncomeHandler::Init() {
    Init(SavedGame().CigarFight, TimeUtil::Now(), PersistData::instance().GetTotalCapoUnlock());
}

void CigarFightIncomeHandler::Init(CigarFightModel& campaign, DateTime now, int capoUnlocked) {
    fHeartBeat = 0;
    campaign.MaxTimer = MaxTimerOf(capoUnlocked);
    double offline = SecondsBetween(campaign.TimeStamp, now);
    // Time counted before the stamp uses up part of the cap: with a cap of 3600 and 3000 counted,
    // 2000 seconds away earn just 600.
    const double before = SecondsBetween(campaign.TimeClaim, campaign.TimeStamp);
    if (before >= campaign.MaxTimer) {
        offline = 0;
    } else if (offline > campaign.MaxTimer - before) {
        offline = campaign.MaxTimer - before;
    }
    campaign.CurrentTimer += static_cast<float>(offline);
    if (campaign.CurrentTimer > campaign.MaxTimer) campaign.CurrentTimer = campaign.MaxTimer;
    campaign.TotalIncome += IncomeOf(campaign, offline);
}

void CigarFightIncomeHandler::Update() { Update(SavedGame().CigarFight, Time::DeltaTime()); }

void CigarFightIncomeHandler::Update(CigarFightModel& campaign, float frameSeconds) {
    // At the cap the started beat is dropped, so it is not credited later when a higher cap lets
    // the timer run again.
    if (!(campaign.CurrentTimer < campaign.MaxTimer)) {
        if (fHeartBeat > 0) fHeartBeat = 0;
        return;
    }
    fHeartBeat += frameSeconds;
    if (fHeartBeat < HEARTBEAT_SECONDS) return;
    // Adds the time really gathered, not a flat second, so nothing is lost when the beat restarts
    // at 0.
    campaign.CurrentTimer += fHeartBeat;
    campaign.TotalIncome += CigarFightCalculator::instance().GetIncomePerMin(campaign.LevelIncome) *
                            campaign.FamilyBonusMulti * fHeartBeat / 60;
    fHeartBeat = 0;
    OnUpdateCigarFightIncomeEvent();
}

void CigarFightIncomeHandler::Claim() {
    CigarFightModel& campaign = SavedGame().CigarFight;
    GameHandler& game = GameHandler::instance();
    // The total is cleared below, so the payment comes first, and the fraction of a cigar is not
    // carried over.
    game.ClaimReward(ConstValueReward::REWARD_ID_CIGAR_INCOME, std::trunc(campaign.TotalIncome), false, 1);
    campaign.TimeClaim = campaign.TimeStamp = TimeUtil::Now();
    campaign.CurrentTimer = 0;
    fHeartBeat = 0;
    campaign.TotalIncome = 0;
    game.HandleEvent(ET_Collect_Cigar_Fight_Reward, 0, 1);
    OnUpdateCigarFightIncomeEvent();
}

void CigarFightIncomeHandler::UpdateMaxTimer() {
    SavedGame().CigarFight.MaxTimer = MaxTimerOf(PersistData::instance().GetTotalCapoUnlock());
}

}  // namespace ostrel
