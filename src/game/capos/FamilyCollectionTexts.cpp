/*
 * Builds the localized title, condition and reward lines of a collection from its id. The numbers
 * in them come from the controller's own rules, so the texts follow any change to those.
 */
#include "game/capos/FamilyCollectionController.h"
#include "game/core/framework/Optimizer.h"

namespace ostrel {

std::string FamilyCollectionController::GetTitle(std::uint8_t fcId) const {
    if (fcId == FC_InstantFight) return Localize(KeyConfigText::lbl_the_merchant_of_venice);
    if (fcId == FC_IdleFight) return Localize(KeyConfigText::txt_claim_energy_everyday);
    return Localize(KeyConfigText::lbl_collect);
}

std::string FamilyCollectionController::GetConditionText(std::uint8_t fcId, std::uint8_t cacheCapoNum) const {
    if (fcId != FC_InstantFight && fcId != FC_IdleFight) return "";
    // A count other than 0 from the caller is shown as it is; 0 shows what the level needs.
    return Optimizer::JoinString(KeyConfigText::lbl_jp_own_capo_of, GetConditionOwnCapoNum(fcId, cacheCapoNum));
}

std::string FamilyCollectionController::GetRewardText(std::uint8_t fcId, std::uint8_t star) const {
    // For the star passed in, not the player's present one: star 6 gives 75 for instant fights and
    // 28 for idle ones.
    const float bonus = GetBonusPercent(fcId, star);
    if (fcId == FC_InstantFight)
        return Optimizer::JoinString(KeyConfigText::lbl_jp_bonus_extra_energy_from_fight, bonus);
    if (fcId == FC_IdleFight) return Optimizer::JoinString(KeyConfigText::lbl_jp_bonus_idle_energy_from_fight, bonus);
    return "";
}

}  // namespace ostrel
