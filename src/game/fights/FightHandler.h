#pragma once

#include <cstdint>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Singleton.h"
#include "game/core/state/OwedGrant.h"
#include "game/fights/EFightType.h"
#include "game/fights/FightReward.h"
#include "game/fights/LaneBattle.h"

namespace ostrel {

// The fight that the player watches, be it of the campaign, for a business or in the world. It keeps the line-up,
// runs the battle in real time and applies the result. It draws nothing: the screens follow its events.
class FightHandler : public LaneBattle, public Singleton<FightHandler> {
public:
    static constexpr std::uint8_t PREPARE_MATCH = 0, PLAYING = 1, WIN = 2, LOSE = 3;
    static constexpr std::uint8_t NO_SEAT = 255;

    void Init() { ResetMatch(); }
    void ResetMatch();
    void Update();

    // The campaign's and the world's set-up answer false, and change nothing, when the table lacks the fight.
    bool InitCigarFight();
    void InitTakeBusinessWithFight(int businessId);
    bool InitConquerTheWorldFight();

    // The line-up. Every change goes into the saved squad at once.
    bool CanAddMoreCapo() const;
    void SelectCapo(int ManagerId, bool bSelected);
    void CapoFightClick(std::uint8_t index, bool bSelected);
    void SeatCapoClick(std::uint8_t index);
    void UpdateCaposId(const Lanes<int>& newCaposId);
    bool CheckCanFight() const;
    // With its boosters, in a world fight.
    int GetCapoFightPower(int capoId) const;

    void BeginFight();
    // Pays the won fight's reward that many times, less what a save has already paid.
    void ClaimReward(float multi);

    // Leaving.
    void FireEventWinTakeBusinessWithFight();
    void FireEventLostTakeBusinessWithFight() { OnHandleEventLoseTakeBusinessWithFight(bindParam); }
    void FireEventLostWhenFirstEnergyFight() { OnHandleEventLoseWhenFirstEnergyFight(); }
    void HomeButtonClick();

    static inline StaticEvent<EFightType> OnCreateFightEvent;
    static inline StaticEvent<> OnHandleUpdatePowerEvent;
    static inline StaticEvent<> OnHandleUpdatePowerEnemyEvent;
    static inline StaticEvent<> OnUpdateCaposIdEvent;
    // The capo, whether it sat down or left, and the seat.
    static inline StaticEvent<int, bool, std::uint8_t> OnHandleSelectCapoEvent;
    static inline StaticEvent<> OnHandleUpdateSeatCapo;
    static inline StaticEvent<> OnHandleBeginFightEvent;
    // Once a second, and once more after the end.
    static inline StaticEvent<> OnHandleUpdateWhenFightEvent;
    // Whether the player won, and what is left of the last second.
    static inline StaticEvent<bool, float, EFightType> OnHandleFinishFightEvent;
    static inline StaticEvent<EFightType> OnHandleWhenPlayerLeave;
    // The business. The win is raised once: on leaving the fight, or before a save that comes first.
    static inline StaticEvent<int> OnHandleEventWinTakeBusinessWithFight;
    static inline StaticEvent<int> OnHandleEventLoseTakeBusinessWithFight;
    static inline StaticEvent<> OnHandleEventLoseWhenFirstEnergyFight;

    int TotalFightPower = 0, TotalHP = 0, CurTotalHPCTW = 0;
    int TotalFightPowerEnemies = 0, TotalHPEnemies = 0, CurTotalHPEnemies = 0;
    bool bCheckRaycastHitCapo = true;  // Taps reach the seats and the figures.
    std::uint8_t m_MatchState = PREPARE_MATCH;
    float startTimer = 0;              // Seconds into the fight's current second.
    std::uint8_t m_CurSeat = NO_SEAT;  // Where the next chosen capo sits down.
    EFightType m_FightType = FT_Null;
    float offsetFinishTimer = 0;
    int bindParam = 0;  // The business of a take-over.
    bool bClaimx2 = false;
    float fClaimx2Multi = 1;
    FightReward WonReward;

private:
    // The line-up of this kind of fight as it is saved.
    Lanes<int>& SavedSquad() const;
    void SetUp(EFightType fightType, int param);
    void CreateCapoId();
    void CreateEnemy(int param);
    void CalTotalPower();
    void CalTotalPowerEnemies();
    void SetCurSeatToFirstEmpty();
    void Seat(int index, int capoId);
    void FinishFight();
    void WinCigarFight();
    void EndConquerTheWorldFight(bool bWin);
    void SetClaimx2(bool bWin);
    // Pays the won reward up to that many times in all.
    void PayWonReward(float multi, bool bEffect);

    // The won fight's reward (a take-over's business) and the campaign's pass-fight reports, owed from the win.
    OwedGrant rewardOwed_, passFightOwed_;
    float paidMulti_ = 0;
};

}  // namespace ostrel
