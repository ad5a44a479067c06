/*
 * Fills a saved diamond count by random drops and pays it out on purchase, with the limits looked
 * up by level in one table. Claimed missions reach UpdateDiamond through the subscription that
 * Init makes. Drops and purchases both end in Notify, which gives listeners the fill together with
 * the minimum and capacity of a level.
 */
#include "game/shop/PiggyBankController.h"

#include <algorithm>

#include "engine/runtime/Random.h"
#include "game/core/config/Enums.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/MissionManager.h"

namespace ostrel {

namespace {

struct Tier {
    int min, max;   // Buyable from, and the capacity.
    int low, high;  // Dropped by a claimed mission, both ends included.
    float dollars;  // The list price.
};

// Level 0, which only a damaged save can hold, then levels 1, 2, and 3 for every level above.
constexpr Tier TIERS[] = {{0, 0, 0, 0, 10}, {60, 120, 2, 4, 3}, {105, 210, 4, 6, 5}, {220, 440, 6, 8, 10}};

// The clamp keeps the index inside the table: level 7 reads the last row, a negative level the
// first.
const Tier& TierOf(int level) { return TIERS[std::clamp(level, 0, 3)]; }

}  // namespace

int PiggyBankController::GetMinDiamond(int level) { return TierOf(level).min; }
int PiggyBankController::GetMaxDiamond(int level) { return TierOf(level).max; }
int PiggyBankController::RandMinDiamond(int level) { return TierOf(level).low; }
int PiggyBankController::RandMaxDiamond(int level) { return TierOf(level).high; }
// A list price of 3 becomes 2.99.
float PiggyBankController::GetDefaultPrice(int level) { return TierOf(level).dollars - 0.01f; }

void PiggyBankController::Init() {
    fed_ = MissionManager::OnFeedPiggyBank.Subscribe([this] { UpdateDiamond(); });
    const PiggyBankModel& bank = SavedGame().PiggyBankData;
    Notify(bank.CurDiamond, bank.Level);
}

void PiggyBankController::UpdateDiamond() {
    PiggyBankModel& bank = SavedGame().PiggyBankData;
    const int capacity = GetMaxDiamond(bank.Level);
    // A full bank draws nothing, though listeners are still told. At level 1, a bank of 118 that
    // draws 4 stops at the capacity of 120.
    if (bank.CurDiamond < capacity)
        bank.CurDiamond = std::min(
            capacity, bank.CurDiamond + Random::Range(RandMinDiamond(bank.Level), RandMaxDiamond(bank.Level) + 1));
    Notify(bank.CurDiamond, bank.Level);
}

void PiggyBankController::PurchaseSuccess() {
    PiggyBankModel& bank = SavedGame().PiggyBankData;
    // Level and amount are taken before LevelUp, which empties the record and raises its level;
    // read afterwards, the amount would be zero.
    const int bought = bank.Level;
    const int amount = std::min(bank.CurDiamond, GetMaxDiamond(bought));
    GameHandler::instance().AddDiamond(amount);
    LevelUp();
    GameHandler::OnShowRewardEffect(IT_Diamond, II_Diamond, amount, 0);
    Notify(0, bought);
}

void PiggyBankController::LevelUp() {
    PiggyBankModel& bank = SavedGame().PiggyBankData;
    bank.CurDiamond = 0;
    // A byte would wrap to level 0, a bank that holds nothing.
    if (bank.Level < MAX_LEVEL) ++bank.Level;
}

void PiggyBankController::Notify(int curDiamond, int level) {
    OnHandleUpdateDiamond(curDiamond, GetMinDiamond(level), GetMaxDiamond(level));
}

}  // namespace ostrel
