/*
 * Changes the currencies, the stash and the capos' cards, and tells the missions and counters
 * about it. A Spend of a currency first checks the price with Covers and then calls the matching
 * Add with the amount negated, so gains and costs share one path and its events. The Adds check
 * with Keeps, while the Sets write whatever they are given. Currencies are fields of this object;
 * items, safes and unlocked tabs are read from the saved game at each call, and integer gains stop
 * at the int limit instead of wrapping.
 */
#include "game/core/hub/GameHandler.h"

#include "game/capos/FamilyCollectionController.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/Util.h"
#include "game/core/state/PersistData.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/MissionManager.h"

namespace ostrel {

// --- Currencies. A mission hears of a gain before the counters redraw.

namespace {

// Whether the price can be taken from what is held.
template <class T>
bool Covers(T held, T price) {
    // Both comparisons are false for a price that is not a number, so such a price is refused. A
    // price of zero passes unless the holding is already negative.
    return price >= 0 && price <= held;
}
// Whether adding the amount keeps the holding at or above zero, or is a gain.
template <class T>
bool Keeps(T held, T amount) {
    // With 5 held, -5 passes and -6 does not. The amount is compared with the negated holding
    // instead of being added first, so an int sum cannot overflow here; testing held >= 0
    // beforehand keeps the negation in range as well.
    return !(amount < 0) || (held >= 0 && amount >= -held);
}

}  // namespace

// Raises no mission event, so cash that is set, such as the start money of a new street, does not
// count as collected.
void GameHandler::SetCash(double amount) {
    CurrentCash = amount;
    OnUpdateCash();
}

void GameHandler::AddCash(double amount) {
    if (!Keeps(CurrentCash, amount)) return;
    CurrentCash += amount;
    if (amount > 0) HandleEvent(ET_Collect_Cash, 0, amount);
    OnUpdateCash();
}

void GameHandler::SetCigar(double amount) {
    CurrentCigar = amount;
    OnUpdateCigar();
}

void GameHandler::AddCigar(double amount) {
    if (!Keeps(CurrentCigar, amount)) return;
    CurrentCigar += amount;
    if (amount > 0) HandleEvent(ET_Collect_Cigar, 0, amount);
    // Missions get the amount spent as a positive number: adding -30 reports 30. An amount of zero
    // reports neither a gain nor a cost, but still redraws the counter.
    if (amount < 0) HandleEvent(ET_Spend_Cigar, 0, -amount);
    OnUpdateCigar();
}

void GameHandler::SetDiamond(int amount) {
    CurrentDiamond = amount;
    OnUpdateDiamond();
}

void GameHandler::AddDiamond(int amount) {
    if (!Keeps(CurrentDiamond, amount)) return;
    CurrentDiamond = Util::SaturatingAdd(CurrentDiamond, amount);
    OnUpdateDiamond();
}

void GameHandler::SetProfitPerSecond(double amount) {
    CurrentProfitPerSecond = amount;
    OnUpdateProfitPerSecond();
}

bool GameHandler::SpendCash(double price) {
    if (!Covers(CurrentCash, price)) return false;
    // A price that passed Covers also passes the check inside AddCash, so a true result means that
    // the cash has been taken.
    AddCash(-price);
    return true;
}

bool GameHandler::SpendCigar(double price) {
    if (!Covers(CurrentCigar, price)) return false;
    AddCigar(-price);
    return true;
}

bool GameHandler::SpendDiamond(int price) {
    if (!Covers(CurrentDiamond, price)) return false;
    AddDiamond(-price);
    return true;
}

// Writes the stash directly instead of going through AddKey, which would also lower the keys
// counted on the safe's record. No event is raised from here, not even for keys.
bool GameHandler::SpendItem(int itemId, int count) {
    ItemInStashModel* item = SavedGame().Stashs.Find(itemId);
    if (!item || !Covers(item->Value, count)) return false;
    item->Value -= count;
    return true;
}

bool GameHandler::SpendCards(int capoId, int count) {
    ManagerModel* capo = PersistData::instance().GetManager(capoId);
    // The test for an owned capo must stay ahead of AddCapo, which would unlock a locked one
    // whatever the count, even a negative one.
    if (!capo || !capo->Unlocked || !Covers(capo->CapoNumber, count)) return false;
    AddCapo(capoId, -count);
    return true;
}

// --- The stash and the capos

void GameHandler::AddKey(int itemId, int Num) {
    ItemInStashModel* keys = SavedGame().Stashs.Find(itemId);
    if (!keys || !Keeps(keys->Value, Num)) return;
    keys->Value = Util::SaturatingAdd(keys->Value, Num);
    // The first key ever opens the safe shop.
    if (GetTotalAccumulationKey() == 0) UnlockBottom(BP_SafeShop);
    // Keys other than golden and mystery are counted on the free safe's record.
    const std::uint8_t safe = itemId == II_Key_Golden    ? ConstValue::SAFE_GOLDEN
                              : itemId == II_Key_Mystery ? ConstValue::SAFE_MYSTERY
                                                         : ConstValue::SAFE_FREE;
    // This comes after the test for a total of zero; raised earlier, the total would no longer be
    // zero on the first key and the safe shop would stay shut.
    if (SafeModel* record = SavedGame().Safes.Find(safe))
        record->AccumulationKey = Util::SaturatingAdd(record->AccumulationKey, Num);
    OnUpdateKey();
}

void GameHandler::AddResource(int itemId, int Num) {
    ItemInStashModel* item = SavedGame().Stashs.Find(itemId);
    if (item && Keeps(item->Value, Num)) item->Value = Util::SaturatingAdd(item->Value, Num);
}

void GameHandler::AddCapoShard(int itemId, int Num) {
    ItemInStashModel* shards = SavedGame().Stashs.Find(itemId);
    if (!shards || !Keeps(shards->Value, Num)) return;
    shards->Value = Util::SaturatingAdd(shards->Value, Num);
    // Sent on each call that leaves enough legendary shards, not just on the one that reaches the
    // number.
    if (itemId == II_Shard_Legendary_Capo && shards->Value >= ConstValueCapo::NUM_SHARD_OPEN_LEGENDARY_CAPO)
        OnNotifyStash(true);
}

int GameHandler::GetItemCount(int itemId) const {
    const ItemInStashModel* item = SavedGame().Stashs.Find(itemId);
    return item ? item->Value : 0;
}

// Adds up what AddKey has recorded on the safes, not the keys now held, so keys taken by SpendItem
// still count.
int GameHandler::GetTotalAccumulationKey() const {
    int total = 0;
    for (const auto& [id, safe] : SavedGame().Safes) total = Util::SaturatingAdd(total, safe.AccumulationKey);
    return total;
}

int GameHandler::GetTotalNumberOpenSafe() const {
    int total = 0;
    for (const auto& [id, safe] : SavedGame().Safes) total = Util::SaturatingAdd(total, safe.NumberOpened);
    return total;
}

bool GameHandler::AddCapo(int capoId, int CapoNum) {
    PersistData& state = PersistData::instance();
    ManagerModel* capo = state.GetManager(capoId);
    if (!capo) return false;
    if (capo->Unlocked) {
        if (!Keeps(capo->CapoNumber, CapoNum)) return false;
        capo->CapoNumber = Util::SaturatingAdd(capo->CapoNumber, CapoNum);
        state.SetNotifyEvolve();
        return false;
    }
    // The first card is the capo himself, not a spare.
    capo->Unlocked = true;
    capo->CurRatioHP_ConquerTheWorld = 1;
    FamilyCollectionController::instance().HandleWhenEvolveCapo(capoId);
    // Counted after the capo is marked as unlocked, so a total of 1 means that he is the first.
    if (state.GetTotalCapoUnlock() == 1) UnlockBottom(BP_Capo);
    return true;
}

// --- Progress and tabs

void GameHandler::HandleEvent(EventTargetType EventID, int BindParam, double Param) {
    MissionManager::instance().OnHandleEvent(EventID, BindParam, Param);
}

void GameHandler::HandleDailyTaskEvent(DailyTaskEventTargetType EventId, int BindParam, double Param) {
    DailyTaskManager::instance().OnHandleEvent(EventId, BindParam, Param);
}

void GameHandler::UnlockBottom(EBottomPanel panel) {
    std::vector<std::uint8_t>& unlocked = SavedGame().ListBottomUnlock;
    // The saved list may be shorter than the number of tabs. Growing it fills the new places with
    // 0 and keeps the flags already set, and makes the index below valid.
    if (unlocked.size() < BP_Max) unlocked.resize(BP_Max, 0);
    unlocked[panel] = 1;
    OnHandleBottomUnlock();
}

}  // namespace ostrel
