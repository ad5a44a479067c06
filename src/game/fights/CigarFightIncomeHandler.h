#pragma once

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

struct CigarFightModel;

// The cigars that the campaign earns by itself, with the game open or closed, for half an hour per capo owned.
class CigarFightIncomeHandler : public Singleton<CigarFightIncomeHandler> {
public:
    // Adds what was earned while the game was closed.
    void Init();
    void Update();
    void Claim();
    void UpdateMaxTimer();

    // The same rules on a record of one's choosing: the start-up accrual, and one frame of the heartbeat.
    void Init(CigarFightModel& campaign, DateTime now, int capoUnlocked);
    void Update(CigarFightModel& campaign, float frameSeconds);

    // In seconds, for that many capos.
    static float MaxTimerOf(int capoUnlocked);
    // The cigars of that many seconds at the campaign's income.
    static double IncomeOf(const CigarFightModel& campaign, double seconds);
    // What the claim board counts up: the seconds since the last claim, within the cap; a clock set back gives 0.
    static double IdleSeconds(const CigarFightModel& campaign, DateTime now, int capoUnlocked);
    // The family collection's bonus, as a whole percent: 1.1 gives 10.
    static int FamilyBonusPercent(float familyBonusMulti);

    static inline StaticEvent<> OnUpdateCigarFightIncomeEvent;

    float fHeartBeat = 0;
};

}  // namespace ostrel
