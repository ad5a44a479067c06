#pragma once

#include <cstdint>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/core/config/Enums.h"

namespace ostrel {

struct CigarFightModel;
struct tagItemOnce;

// The economy's hub. It holds the live currencies, pays every reward, moves the player to the next street, and is the
// one way by which progress reaches the missions and the daily tasks. Whoever spends does it through a Spend, which
// takes the price only when it is all there, so that no purchase leaves anything below zero.
class GameHandler : public Singleton<GameHandler> {
public:
    // --- Currencies

    // An Add of a negative amount beyond what is held takes nothing, as a Spend would refuse it.
    void SetCash(double amount);
    void AddCash(double amount);
    bool CanBuy(double amount) const { return !(amount > CurrentCash); }
    void SetCigar(double amount);
    void AddCigar(double amount);
    bool CanBuyCigar(double amount) const { return !(amount > CurrentCigar); }
    void SetDiamond(int amount);
    void AddDiamond(int amount);
    bool CanBuyDiamond(int amount) const { return CurrentDiamond >= amount; }
    void SetProfitPerSecond(double amount);

    // Each takes the whole price, raising what its Add raises, when it is held; otherwise it takes nothing and is
    // false, and the purchase must not be made. A price below zero or no number is never paid.
    [[nodiscard]] bool SpendCash(double price);
    [[nodiscard]] bool SpendCigar(double price);
    [[nodiscard]] bool SpendDiamond(int price);
    // Keys, shards, resources and blitz coins of the stash.
    [[nodiscard]] bool SpendItem(int itemId, int count);
    // Spare cards of an owned capo.
    [[nodiscard]] bool SpendCards(int capoId, int count);

    // --- The stash and the capos. An item without a place in the stash is ignored.

    void AddKey(int itemId, int Num);
    void AddResource(int itemId, int Num);
    void AddBlitzCoin(int itemId, int Num) { AddResource(itemId, Num); }
    void AddCapoShard(int itemId, int Num);
    int GetItemCount(int itemId) const;
    int GetBlitzCoin() const { return GetItemCount(II_BlitzCoin); }
    int GetTotalAccumulationKey() const;
    int GetTotalNumberOpenSafe() const;
    // True when this unlocks the capo, which takes all the cards given; an owned capo gets them as spares.
    bool AddCapo(int capoId, int CapoNum);

    // --- Rewards

    // Pays a row of the reward table. What bindParam means depends on the row's type; see GetRewardValue.
    void ClaimReward(int rewardID, double bindParam, bool bEffect, float multi);
    double GetRewardValue(int rewardType, const tagItemOnce& item, double bindParam) const;

    // --- Rank and campaign

    double GetRankIncomeMultiplier(std::uint8_t rank) const;
    double GetRankIncomeMultiplier() const;
    bool CanPrestige() const;
    void Prestige();
    void CheatPrestige(std::uint8_t rank);
    CigarFightModel& CigarFight() const;
    void IncrementCigarFightId();

    // --- Progress and tabs

    void HandleEvent(EventTargetType EventID, int BindParam, double Param);
    void HandleDailyTaskEvent(DailyTaskEventTargetType EventId, int BindParam, double Param);
    void HandleUnlockBottomFightButton() { UnlockBottom(BP_Fight); }
    void ChangeBottomPanelState() { OnHandleBottomChangeState(); }
    void NotifyOffice(bool bNotify) { OnHandleNotifyOffice(bNotify); }

    static inline StaticEvent<> OnUpdateRank, OnUpdateCash, OnUpdateCigar, OnUpdateDiamond, OnUpdateKey;
    static inline StaticEvent<> OnUpdateProfitPerSecond;
    static inline StaticEvent<> OnHandleBottomUnlock;
    // The player leaves the street for another tab.
    static inline StaticEvent<> OnHandleBottomChangeState;
    static inline StaticEvent<bool> OnHandleNotifyOffice;
    // Whether the stash holds the shards for a legendary capo.
    static inline StaticEvent<bool> OnNotifyStash;
    // An item of a reward has been paid, and should fly to its counter; the index orders the flights. An amount of 0
    // or less shows nothing, but keeps its place in the order.
    static inline StaticEvent<EItemType, int /*itemId*/, double /*amount*/, std::uint8_t /*index*/> OnShowRewardEffect;
    static inline StaticEvent<> OnShowNewRank;
    // A developer has jumped to a rank, which leaves the tutorial's talk out of place.
    static inline StaticEvent<> OnCheatPrestige;

    double CurrentCash = 0, CurrentCigar = 0;
    int CurrentDiamond = 0;
    double CurrentProfitPerSecond = 0;

private:
    void UnlockBottom(EBottomPanel panel);
    void EnterRank(std::uint8_t rank);
    // False for an item that has nothing to fly to a counter.
    bool PayItem(EItemType type, int itemId, double amount);
};

}  // namespace ostrel
