/*
 * Moves each collection's saved record up its ladder of stars. A record lists, for each star
 * level, the capos that counted for it; CurrentStar is the level in progress and Completed marks
 * the end of the ladder. HandleWhenEvolveCapo adds to the current list, IsReady measures it
 * against the need, and LevelUpCollection opens the next level with a list drawn from the roster.
 * Listeners hear through Notify whether a level is waiting to be finished.
 */
#include "game/capos/FamilyCollectionController.h"

#include <algorithm>

#include "game/core/framework/Optimizer.h"

namespace ostrel {

namespace {

// Stands in for both the starting star and the number of capos when the id is unknown.
constexpr std::uint8_t NO_COLLECTION = 255;

// In per cent, by star.
constexpr std::array<float, 21> BONUS_INSTANT_FIGHT{0,   0,   0,   0,   0,   50,  75,  112, 158, 236, 319,
                                                    360, 400, 430, 460, 490, 520, 540, 560, 580, 600};
// Indexed by star from 0 to 20. The first value above 0 sits at star 4, where GetConditionInitStar
// starts this ladder; the table above does the same at 5. Keep them in step, since
// GetCurBonusPercent counts on a 0 before the first level is finished.
constexpr std::array<float, 21> BONUS_IDLE_FIGHT{0,  0,  0,  0,  10, 20, 28, 36, 42, 50, 57,
                                                 64, 70, 75, 80, 85, 90, 94, 96, 98, 100};

const std::array<float, 21>* BonusTable(std::uint8_t fcId) {
    if (fcId == FC_InstantFight) return &BONUS_INSTANT_FIGHT;
    if (fcId == FC_IdleFight) return &BONUS_IDLE_FIGHT;
    return nullptr;
}

}  // namespace

void FamilyCollectionController::Init(GameDataModel& game) {
    game_ = &game;
    // Called for its effect: the getter creates a missing record.
    for (const std::uint8_t fcId : lActiveFamilyCollection) GetFamilyCollectionData(fcId);
}

FamilyCollectionModel& FamilyCollectionController::GetFamilyCollectionData(std::uint8_t fcId) {
    if (FamilyCollectionModel* saved = Game().FamilyCollections.Find(fcId)) return *saved;
    FamilyCollectionModel record(fcId);
    record.InitStar = record.CurrentStar = GetConditionInitStar(fcId);
    const std::vector<int> capos = GetValidOwnCapo(fcId, record.InitStar);
    const bool ready = capos.size() >= GetConditionOwnCapoNum(fcId);
    record.MapCollectionStar_Capo[record.InitStar] = capos;
    // Raised directly, because Notify would ask for this record again before it is stored.
    if (ready) OnNotifyFamilyCollection(true);
    return Game().FamilyCollections[fcId] = std::move(record);
}

std::vector<int> FamilyCollectionController::GetValidOwnCapo(std::uint8_t fcId, std::uint8_t star) const {
    const std::size_t need = GetConditionOwnCapoNum(fcId);
    if (need == NO_COLLECTION) return {};
    std::vector<const ManagerModel*> owned;
    for (const auto& [id, capo] : Game().Managers) {
        if (capo.Unlocked) owned.push_back(&capo);
    }
    // Best first, so the cut at the needed number keeps the highest stars. For a level at star 5
    // that needs 4, stars 7, 6, 5, 5, 5 and 4 give the first four.
    std::ranges::stable_sort(owned, std::greater(), &ManagerModel::Star);
    std::vector<int> capos;
    for (const ManagerModel* capo : owned) {
        if (capos.size() >= need) break;
        if (capo->Star >= star) capos.push_back(capo->ManagerId);
    }
    return capos;
}

void FamilyCollectionController::HandleWhenEvolveCapo(int capoId) {
    const ManagerModel& capo = Game().Managers.at(capoId);
    for (const std::uint8_t fcId : lActiveFamilyCollection) {
        FamilyCollectionModel& record = GetFamilyCollectionData(fcId);
        // The list may grow past what the level needs: a finished level remembers all who counted.
        std::vector<int>* level = record.MapCollectionStar_Capo.Find(record.CurrentStar);
        // A capo that is already listed may gain further stars while the level lasts, and must not
        // count twice.
        if (capo.Star >= record.CurrentStar && level && std::ranges::find(*level, capoId) == level->end()) {
            level->push_back(capoId);
        }
    }
    Notify();
}

bool FamilyCollectionController::IsReady(std::uint8_t fcId) {
    const FamilyCollectionModel& record = GetFamilyCollectionData(fcId);
    const std::vector<int>* level = record.MapCollectionStar_Capo.Find(record.CurrentStar);
    // Completed has to be tested, because after the top level CurrentStar stays at 20 and its list
    // stays full.
    return !record.Completed && level && level->size() >= GetConditionOwnCapoNum(fcId);
}

void FamilyCollectionController::Notify() {
    OnNotifyFamilyCollection(std::ranges::any_of(lActiveFamilyCollection, [this](auto fcId) { return IsReady(fcId); }));
}

bool FamilyCollectionController::LevelUpCollection(std::uint8_t fcId) {
    if (!IsReady(fcId)) return false;
    FamilyCollectionModel& record = GetFamilyCollectionData(fcId);
    if (record.CurrentStar < TOP_STAR) {
        ++record.CurrentStar;
        // The new list may be full at once, so several levels can be finished in a row, one for
        // each call.
        record.MapCollectionStar_Capo[record.CurrentStar] = GetValidOwnCapo(fcId, record.CurrentStar);
    } else {
        record.Completed = true;
    }
    LevelUp(fcId);
    return true;
}

void FamilyCollectionController::LevelUp(std::uint8_t fcId) {
    // The idle bonus is also kept as a factor: 10 per cent becomes 1.1. It is read from the last
    // finished level, so the record must be moved on before this runs.
    if (fcId == FC_IdleFight) Game().CigarFight.FamilyBonusMulti = GetCurBonusPercent(FC_IdleFight) / 100 + 1;
    Notify();
}

float FamilyCollectionController::GetCurBonusPercent(std::uint8_t fcId) {
    // Leaves early for an unknown id, which the getter below would otherwise add to the saved
    // game.
    if (!BonusTable(fcId)) return 0;
    const FamilyCollectionModel& record = GetFamilyCollectionData(fcId);
    // The bonus of the last finished level. The table is 0 below the first level.
    const std::uint8_t finished = record.Completed ? record.CurrentStar : record.CurrentStar - 1;
    return GetBonusPercent(fcId, finished);
}

float FamilyCollectionController::GetBonusPercent(std::uint8_t fcId, std::uint8_t star) const {
    const std::array<float, 21>* table = BonusTable(fcId);
    // A star beyond the table reads its last entry.
    return table ? (*table)[std::min<std::size_t>(star, table->size() - 1)] : 0;
}

std::uint8_t FamilyCollectionController::GetConditionInitStar(std::uint8_t fcId) const {
    return fcId == FC_InstantFight ? 5 : fcId == FC_IdleFight ? 4 : NO_COLLECTION;
}

std::uint8_t FamilyCollectionController::GetConditionOwnCapoNum(std::uint8_t fcId, std::uint8_t cacheCapoNum) const {
    if (cacheCapoNum != 0) return cacheCapoNum;
    return fcId == FC_InstantFight ? 4 : fcId == FC_IdleFight ? 5 : NO_COLLECTION;
}

std::string FamilyCollectionController::GetTitle(std::uint8_t fcId) const {
    if (fcId == FC_InstantFight) return Localize(KeyConfigText::lbl_the_merchant_of_venice);
    if (fcId == FC_IdleFight) return Localize(KeyConfigText::txt_claim_energy_everyday);
    return Localize(KeyConfigText::lbl_collect);
}

std::string FamilyCollectionController::GetConditionText(std::uint8_t fcId, std::uint8_t cacheCapoNum) const {
    // Stops unknown ids here, as their count of 255 would otherwise end up in the text.
    if (fcId != FC_InstantFight && fcId != FC_IdleFight) return "";
    return Optimizer::JoinString(KeyConfigText::lbl_jp_own_capo_of, GetConditionOwnCapoNum(fcId, cacheCapoNum));
}

std::string FamilyCollectionController::GetRewardText(std::uint8_t fcId, std::uint8_t star) const {
    const float bonus = GetBonusPercent(fcId, star);
    if (fcId == FC_InstantFight)
        return Optimizer::JoinString(KeyConfigText::lbl_jp_bonus_extra_energy_from_fight, bonus);
    if (fcId == FC_IdleFight) return Optimizer::JoinString(KeyConfigText::lbl_jp_bonus_idle_energy_from_fight, bonus);
    return "";
}

}  // namespace ostrel
