#pragma once

#include <cstdint>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

struct ContinentModel;
struct tagCTWFightConfig;

// The rules of the world campaign. The player fights through the frontier continent within one day, with a squad
// whose wounds carry over; it then becomes a colony that pays tribute. Midnight heals and disbands the squad, drops
// the boosters and sends every continent back to its first fight.
class ConquerTheWorldController : public Singleton<ConquerTheWorldController> {
public:
    static constexpr float PERIOD_UPDATE_INCOME_IN_SECOND = 2;

    // Adds the tribute earned since the save of that time.
    void Init(DateTime TimeStamp);
    void Update();

    // The record and the next fight of CurContinentId; null where there is none.
    ContinentModel* CurContinent() const;
    const tagCTWFightConfig* CurFight() const;

    void CheckUnlockNewContinent();
    void IncrementConquerTheWorldFightId();
    // Runs the reset if it fell due during the battle.
    void EndBattle();
    void RefreshConquerTheWorld();

    void ShowPickBooster(bool bVideoBooster);
    void HandleVideoBoosterDone();
    void ClaimTribute(int continentId);
    void RevivalCapo(int capoId);
    void HealCapo(int capoId);
    void BuyItemInBlackMarket(int index);
    // For diamonds: the capo offers are drawn again, from the legendary capos that are not on offer first.
    void RefreshBlackMarketCapos();

    int GetBlitzCoinsOfFight(int continentId, int fightId) const;
    void SetBlitzCoinReward(int continentId, int fightId) {
        blitzCoinReward = GetBlitzCoinsOfFight(continentId, fightId);
    }
    int GetBlitzCoinReward() const { return blitzCoinReward; }

    void ShowDetailCapo(int capoId, bool bDied) { OnHandleShowDetailCapo(capoId, bDied); }
    void Enter() { OnHandleEnterConquerTheWorld(); }
    void Leave() { OnHandleLeaveConquerTheWorld(); }
    void UpdateUIWhenBeginFight() { OnHandleWhenBeginFight(); }

    static inline StaticEvent<int, bool> OnHandleShowDetailCapo;
    static inline StaticEvent<> OnHandleReloadCapos;
    static inline StaticEvent<> OnHandleShowPickBoosterPanel;
    static inline StaticEvent<> OnHandleEnterConquerTheWorld;
    static inline StaticEvent<> OnHandleLeaveConquerTheWorld;
    static inline StaticEvent<> OnHandleWhenBeginFight;
    static inline StaticEvent<> OnUpdateBlitzCoin;
    static inline StaticEvent<> OnUpdateContinent;
    static inline StaticEvent<> OnUpdateIncomeTributeColonyEvent;
    // Raised with the colony before its tribute is paid and cleared.
    static inline StaticEvent<int> OnHandleShowTributeIdleRewardPanel;
    static inline StaticEvent<> OnNotifyRefreshConquerTheWorld;
    static inline StaticEvent<> OnUpdateVideoBooster;

    float fHeartBeat = 0;
    int curNumColony = 0;
    bool bRefresh = false;  // Midnight has passed, and the reset waits for a battle to end.
    double fTimerWaitRefresh = 0;
    int numberHealCapoRemain = 0;
    int numberVideoBoosterRemain = 0;
    bool bInBattle = false;
    bool bShowPickBoosterWhenWin = false;
    int blitzCoinReward = 0;
    std::uint8_t CurContinentId = 0;  // The one that the player has opened.

private:
    void UpdateTribute();
    void ConquerFrontier();
    void RefreshContinent();
    void RefreshContientFight();
    void SetTimerWaitRefreshConquerTheWorld();
};

}  // namespace ostrel
