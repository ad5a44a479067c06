/*
 * Takes the price of a safe, draws its capos and puts them in the roster. A purchase does not
 * draw: BeginOpening stores the roll in owed_, and it runs when OpenSafeInShop pays the debt or
 * when it is paid sooner, leaving its result in rolled_ until it is announced. Roll counts the
 * opening before it draws, because the guarantee and the scripted capos both go by the counts.
 * Capos given outside the shop skip the debt: they are added and announced in one call.
 */
#include "game/safes/SafeController.h"

#include <iterator>

#include "engine/runtime/Random.h"
#include "game/capos/ManagerCalculator.h"
#include "game/core/config/ConstValue.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightIncomeHandler.h"

namespace ostrel {

namespace {

// The game's first openings give the capos that the first streets need.
constexpr int SCRIPTED_OPENINGS = 4;
constexpr int FALLBACK_CAPO = 1;
constexpr std::uint8_t NO_GUARANTEE = 255;

SafeModel& Safe(std::uint8_t safeType) { return SavedGame().Safes.at(safeType); }

int PickOne(const SafeController::CapoIds& pool) {
    return pool.empty() ? FALLBACK_CAPO : pool[Random::Range(0, static_cast<int>(pool.size()))];
}

bool IsGuaranteeDue(const SafeModel& safe) {
    // With a period of 10, openings 10, 20 and 30 are guaranteed. The zero test must stay ahead of
    // the remainder, which cannot divide by 0.
    const int period = safe.NumberOpenGuaranteedCapo;
    return period != 0 && period != NO_GUARANTEE && safe.NumberOpened % period == 0 &&
           safe.NumberOpenGuaranteedCapoRarity != 0;
}

// The rates are weights, read in the order rare, epic, legendary; one that is absent counts as 0.
// With 70, 25 and 5 the draw is 0 to 99: below 70 is rare, 70 to 94 epic, the rest legendary.
std::uint8_t RollRarity(const SafeModel& safe) {
    const auto weight = [&](std::size_t index) { return index < safe.DropRate.size() ? safe.DropRate[index] : 0; };
    const int draw = Random::Range(0, weight(0) + weight(1) + weight(2));
    if (draw < weight(0)) return ConstValue::RARE;
    return draw < weight(0) + weight(1) ? ConstValue::EPIC : ConstValue::LEGENDARY;
}

}  // namespace

// Sets the costs from the constants over whatever the save holds; BuySafe charges by them.
void SafeController::Init() {
    Safe(ConstValue::SAFE_FREE).DiamondCost = ConstValue::SAFE_FREE_DIAMOND_COST;
    Safe(ConstValue::SAFE_GOLDEN).DiamondCost = ConstValue::SAFE_GOLDEN_DIAMOND_COST;
    Safe(ConstValue::SAFE_MYSTERY).DiamondCost = ConstValue::SAFE_MYSTERY_DIAMOND_COST;
}

// --- Openings

void SafeController::BuySafe(std::uint8_t safeType, int numberSafe) {
    if (!GameHandler::instance().SpendDiamond(numberSafe * Safe(safeType).DiamondCost)) return;
    BeginOpening(safeType, numberSafe);
}

bool SafeController::BuySafeWithKey(std::uint8_t safeType, int numberSafe) {
    if (!GameHandler::instance().SpendItem(Safe(safeType).ItemId, numberSafe)) return false;
    BeginOpening(safeType, numberSafe);
    OnHandleNotifyUpdateSafe(false);
    return true;
}

void SafeController::BeginOpening(std::uint8_t safeType, int numberSafe) {
    // An opening that was never shown still pays out.
    owed_.Pay();
    // The false flag sends the earlier capos to the reveal as an ordinary grant, and emptying
    // rolled_ leaves room for the new roll.
    if (const auto unseen = std::exchange(rolled_, {})) Announce(*unseen, false);
    owed_ = OwedGrant([this, safeType, numberSafe] { rolled_ = Roll(safeType, numberSafe); });
}

void SafeController::OpenSafeInShop(std::uint8_t safeType, int numberSafe) {
    owed_.Pay();
    const auto rolled = std::exchange(rolled_, {});
    Announce(rolled ? *rolled : Roll(safeType, numberSafe), true);
}

SafeController::Grant SafeController::Roll(std::uint8_t safeType, int numberSafe) const {
    GameHandler& game = GameHandler::instance();
    Grant grant;
    for (int opened = 0; opened < numberSafe; ++opened) {
        // Counted first, as RandCapo goes by this count and the total. Add also runs before the
        // next draw, so a pool of locked capos reflects the cards just given.
        ++Safe(safeType).NumberOpened;
        grant.Add(RandCapo(safeType, game.GetTotalNumberOpenSafe()));
    }
    CigarFightIncomeHandler::instance().UpdateMaxTimer();
    game.HandleEvent(ET_Open_Safe, 0, numberSafe);
    if (safeType == ConstValue::SAFE_FREE) {
        game.HandleEvent(ET_Open_FreeSafe, 0, 1);
        game.HandleDailyTaskEvent(DTET_Open_Free_Safe, 0, 1);
    }
    return grant;
}

// Both counts already include this opening.
int SafeController::RandCapo(std::uint8_t safeType, int totalNumberOpenSafe) const {
    // The guarantee wins over the script. In the first four openings a mystery safe still rolls,
    // while the others stay rare; a rare result then gives the scripted capo, and an epic or
    // legendary one is drawn from its whole pool.
    const SafeModel& safe = Safe(safeType);
    const bool scripted = totalNumberOpenSafe <= SCRIPTED_OPENINGS;
    std::uint8_t rarity = ConstValue::RARE;
    if (IsGuaranteeDue(safe)) {
        rarity = safe.NumberOpenGuaranteedCapoRarity;
    } else if (!scripted || safeType == ConstValue::SAFE_MYSTERY) {
        rarity = RollRarity(safe);
    }
    return scripted && rarity == ConstValue::RARE ? ScriptedCapo(totalNumberOpenSafe) : RandCapo(rarity);
}

int SafeController::ScriptedCapo(int totalNumberOpenSafe) const {
    if (totalNumberOpenSafe == 1) return PickOne({std::begin(FIRST_OPENING), std::end(FIRST_OPENING)});
    if (totalNumberOpenSafe == 2) return PickOne({std::begin(SECOND_OPENING), std::end(SECOND_OPENING)});
    if (totalNumberOpenSafe == 3) return 3;
    const CapoIds missing = GetListLockCapo(ConstValue::RARE);
    // PickOne would give the fallback for an empty pool, so with no rare capo left to unlock, any
    // rare one is drawn.
    return missing.empty() ? RandCapo(ConstValue::RARE) : PickOne(missing);
}

// --- Grants

void SafeController::Grant::Add(int capoId) {
    openManagerIds.push_back(capoId);
    if (GameHandler::instance().AddCapo(capoId, 1)) newManagerIds.push_back(capoId);
}

void SafeController::OpenRewardCapo(int capoId, int num) {
    Grant grant;
    for (int card = 0; card < num; ++card) grant.Add(capoId);
    Announce(grant, false);
}

void SafeController::OpenLegendaryCapo(int number) {
    Grant grant;
    for (int card = 0; card < number; ++card) grant.Add(RandCapo(ConstValue::LEGENDARY));
    Announce(grant, false);
}

void SafeController::Announce(const Grant& grant, bool bHasShowResult) const {
    // Roll updates it too, as a save can run a roll well before it is announced.
    CigarFightIncomeHandler::instance().UpdateMaxTimer();
    OnHandleOpenSafe(grant.openManagerIds, grant.newManagerIds, bHasShowResult);
    OnHandleNotifyOpenSafe();
    PersistData::instance().SetNotifyEvolve();
}

// --- Pools

int SafeController::RandCapo(std::uint8_t capoRarity) const { return PickOne(GetListCapo(capoRarity)); }

SafeController::CapoIds SafeController::GetListCapo(std::uint8_t rarity) const {
    return ManagerCalculator::instance().GetListCapos(rarity);
}

SafeController::CapoIds SafeController::GetListLockCapo(std::uint8_t rarity) const {
    CapoIds capos = GetListCapo(rarity);
    std::erase_if(capos, [](int id) { return PersistData::instance().GetManager(id)->Unlocked; });
    return capos;
}

}  // namespace ostrel
