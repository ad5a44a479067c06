#include "game/shop/PiggyBankController.h"

#include <algorithm>

#include "engine/runtime/Random.h"
#include "game/core/config/Enums.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/MissionManager.h"

namespace ostrel {

namespace {

// 0 for a level 0, which only a damaged save can hold; 3 for every level above.
int Tier(int level) { return std::clamp(level, 0, 3); }

}  // namespace

int PiggyBankController::GetMinDiamond(int level) {
    static constexpr int MIN[] = {0, 60, 105, 220};
    return MIN[Tier(level)];
}

int PiggyBankController::GetMaxDiamond(int level) {
    static constexpr int MAX[] = {0, 120, 210, 440};
    return MAX[Tier(level)];
}

int PiggyBankController::RandMinDiamond(int level) {
    static constexpr int LOW[] = {0, 2, 4, 6};
    return LOW[Tier(level)];
}

int PiggyBankController::RandMaxDiamond(int level) {
    static constexpr int HIGH[] = {0, 4, 6, 8};
    return HIGH[Tier(level)];
}

float PiggyBankController::GetDefaultPrice(int level) {
    static constexpr float PRICE[] = {10, 3, 5, 10};
    return PRICE[Tier(level)] - 0.01f;
}

void PiggyBankController::Init() {
    fed_ = MissionManager::OnFeedPiggyBank.Subscribe([this] { UpdateDiamond(); });
    const PiggyBankModel& bank = SavedGame().PiggyBankData;
    Notify(bank.CurDiamond, bank.Level);
}

void PiggyBankController::UpdateDiamond() {
    PiggyBankModel& bank = SavedGame().PiggyBankData;
    const int capacity = GetMaxDiamond(bank.Level);
    if (bank.CurDiamond < capacity)
        bank.CurDiamond = std::min(
            capacity, bank.CurDiamond + Random::Range(RandMinDiamond(bank.Level), RandMaxDiamond(bank.Level) + 1));
    Notify(bank.CurDiamond, bank.Level);
}

void PiggyBankController::PurchaseSuccess() {
    PiggyBankModel& bank = SavedGame().PiggyBankData;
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
