/*
 * Builds the booster table, draws three boosters to choose from and applies the chosen one to the
 * capos. Init must run first, since drawing and lookups read MapBoosters. DrawPick leaves out the
 * ids stored in the saved game, and UseBooster adds to them, so a used booster isn't offered again
 * while its id stays there. Reaches decides who is affected, both for applying a booster and for
 * listing the capos it would help.
 */
#include "game/world/CTWBoosterController.h"

#include <algorithm>

#include "game/core/config/ConstValue.h"
#include "game/core/framework/Util.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

namespace {

using K = KeyConfigText;

// Each kind has one booster for everybody, one per business type and one per family; the video boosters are all of
// the top tier, for everybody or for one business type.
struct BoosterKind {
    EBoosterType Type;
    // Ordinary boosters take seven ids from here: one for everybody, three for business types and
    // three for families. HP starts at 11, so 11 is for everybody, 12 to 14 for the types and 15
    // to 17 for the families.
    std::uint8_t FirstId;
    K Tier1, Tier2, Tier3;
    // Amounts in percent; UseBooster divides them by 100.
    float Everybody, OneType, OneFamily, VideoEverybody, VideoOneType;
};

constexpr BoosterKind KINDS[] = {
    {BT_FightPower, 1, K::lbl_fight_power_tier1, K::lbl_fight_power_tier2, K::lbl_fight_power_tier3, 7.5f, 15, 30, 15,
     30},
    {BT_HP, 11, K::lbl_hp_tier1, K::lbl_hp_tier2, K::lbl_hp_tier3, 7.5f, 15, 30, 15, 30},
    {BT_CriticalHit, 21, K::lbl_critical_tier1, K::lbl_critical_tier2, K::lbl_critical_tier3, 7.5f, 15, 25, 12.5f, 25},
    {BT_Dodge, 31, K::lbl_dodge_tier_1, K::lbl_dodge_tier_2, K::lbl_dodge_tier_3, 5, 10, 15, 10, 15},
};
// Keeps video ids apart from ordinary ones: HP's are 111 to 114. The highest, 134, still fits the
// eight-bit id.
constexpr std::uint8_t VIDEO_ID_OFFSET = 100;

// Zero means no restriction. The business type is tested first, and the table never sets both a
// type and a family.
bool Reaches(const tagBooster& booster, const ManagerModel& capo) {
    if (booster.ManageType != 0) return capo.ManagerType == booster.ManageType;
    if (booster.Country != 0) return capo.Country == booster.Country;
    return true;
}

// Member pointers let UseBooster handle every kind with one loop. A new kind needs its own case in
// TargetOf, since unlisted types fall to dodge.
struct BoosterTarget {
    float ManagerModel::*Ratio;
    std::uint8_t ManagerModel::*MaxTier;
    float Cap;  // Chances stop here; bonuses have no cap.
};

BoosterTarget TargetOf(std::uint8_t type) {
    constexpr float NO_CAP = std::numeric_limits<float>::infinity();
    switch (type) {
        case BT_HP: return {&ManagerModel::CurAddRatioHP_CTW, &ManagerModel::MaxTierBoosterHP_CTW, NO_CAP};
        case BT_FightPower:
            return {&ManagerModel::CurAddRatioFightPower_CTW, &ManagerModel::MaxTierBoosterPOW_CTW, NO_CAP};
        case BT_CriticalHit:
            return {&ManagerModel::CurAddRatioCriticalHit_CTW, &ManagerModel::MaxTierBoosterCrit_CTW,
                    ConstValueCTW::MAX_CRIT_HIT_CHANGE};
        default:
            return {&ManagerModel::CurAddRatioDodge_CTW, &ManagerModel::MaxTierBoosterDodge_CTW,
                    ConstValueCTW::MAX_DODGE_CHANGE};
    }
}

}  // namespace

void CTWBoosterController::Init() {
    // Emplace keeps an entry that already exists, so the map has to be empty for a repeated Init
    // to take effect.
    MapBoosters.clear();
    ListPickBoosters.clear();
    const auto add = [this](tagBooster booster) { MapBoosters.emplace(booster.Id, booster); };
    for (const BoosterKind& kind : KINDS) {
        const auto type = static_cast<std::uint8_t>(kind.Type);
        std::uint8_t id = kind.FirstId;
        add({id++, kind.Tier1, type, 1, 0, 0, kind.Everybody, false});
        for (std::uint8_t business = 1; business <= 3; ++business)
            add({id++, kind.Tier2, type, 2, 0, business, kind.OneType, false});
        for (std::uint8_t family = 1; family <= 3; ++family)
            add({id++, kind.Tier3, type, 3, family, 0, kind.OneFamily, false});
    }
    for (const BoosterKind& kind : KINDS) {
        const auto type = static_cast<std::uint8_t>(kind.Type);
        std::uint8_t id = static_cast<std::uint8_t>(kind.FirstId + VIDEO_ID_OFFSET);
        add({id++, kind.Tier3, type, 3, 0, 0, kind.VideoEverybody, true});
        for (std::uint8_t business = 1; business <= 3; ++business)
            add({id++, kind.Tier3, type, 3, 0, business, kind.VideoOneType, true});
    }
}

void CTWBoosterController::DrawPick(bool bVideoBooster) {
    ListPickBoosters.clear();
    const std::vector<std::uint8_t>& applied = SavedGame().ConquerTheWorldData.Boosters;
    std::vector<std::uint8_t> candidates;
    // The ids ascend in the order that the table is written, so that a seed draws the same pick.
    for (const auto& [id, booster] : MapBoosters)
        if (booster.bVideoBooster == bVideoBooster && std::ranges::find(applied, id) == applied.end())
            candidates.push_back(id);
    // Shuffling distinct ids and taking the first three gives a pick without repeats. The table
    // has 28 ordinary boosters; once 26 are applied, two remain and the pick stays empty.
    Util::Shuffle(candidates);
    if (candidates.size() >= 3) ListPickBoosters.assign(candidates.begin(), candidates.begin() + 3);
}

void CTWBoosterController::UseBooster(std::uint8_t boosterId) {
    SavedGame().ConquerTheWorldData.Boosters.push_back(boosterId);
    const tagBooster* booster = GetBooster(boosterId);
    if (!booster) return;
    const BoosterTarget target = TargetOf(booster->Type);
    for (auto& [id, capo] : SavedGame().Managers) {
        if (Reaches(*booster, capo)) {
            // Boosters add up and don't multiply: 7.5 and then 15 raise the ratio by 0.075 + 0.15
            // = 0.225. Locked capos are included, so one unlocked later already has the bonus.
            capo.*target.Ratio += booster->Amount / 100;
            // A weaker booster applied later doesn't lower the tier already reached.
            if (capo.*target.MaxTier < booster->Rarity) capo.*target.MaxTier = booster->Rarity;
        }
        if (capo.*target.Ratio > target.Cap) capo.*target.Ratio = target.Cap;
    }
    // Raised after the loop, so listeners find every capo's ratio up to date.
    OnUseBooster(*booster);
}

const tagBooster* CTWBoosterController::GetBooster(std::uint8_t boosterId) const {
    const auto booster = MapBoosters.find(boosterId);
    // The pointer leads into MapBoosters and is valid until Init clears it.
    return booster == MapBoosters.end() ? nullptr : &booster->second;
}

std::vector<int> CTWBoosterController::GetCaposEffect(std::uint8_t boosterId) const {
    std::vector<int> capos;
    const tagBooster* booster = GetBooster(boosterId);
    if (!booster) return capos;
    std::vector<const ManagerModel*> owned;
    for (const auto& [id, capo] : SavedGame().Managers)
        if (capo.Unlocked) owned.push_back(&capo);
    // The stable sort keeps capos of equal rarity in the order of the saved game.
    std::ranges::stable_sort(owned, std::greater{}, &ManagerModel::RarityType);
    for (const ManagerModel* capo : owned) {
        if (!Reaches(*booster, *capo)) continue;
        // An HP booster lists only capos whose campaign HP ratio is above zero; other kinds skip
        // this test.
        if (booster->Type == BT_HP && !(capo->CurRatioHP_ConquerTheWorld > 0)) continue;
        capos.push_back(capo->ManagerId);
    }
    return capos;
}

std::string CTWBoosterController::GetKindOfCaposName(std::uint8_t country, std::uint8_t managerType) const {
    // The family takes precedence, and the business type is read only when there is none: (0, 2)
    // gives the maker label.
    if (country == 0) {
        switch (managerType) {
            case 1: return "<size=60><sprite=0></size> FORCE_BIZ";
            case 2: return "<size=60><sprite=3></size> MAKER_BIZ";
            case 3: return "<size=60><sprite=4></size> TRADER_BIZ";
            default: return "";
        }
    }
    switch (country) {
        case ConstValue::MAFIA: return "<size=50><sprite=2> MAFIA</size>";
        case ConstValue::YAKUZA: return "<size=50><sprite=5> YAKUZA</size>";
        case ConstValue::GANGSTAR: return "<size=50><sprite=1> GANGSTAR</size>";
        default: return "";
    }
}

}  // namespace ostrel
