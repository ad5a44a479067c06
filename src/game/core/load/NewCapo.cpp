/*
 * Turns one config row into the saved record of a capo; the state owner hands it to
 * AddMissingCapos for new and loaded games alike.
 */
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ManagerConfig.h"
#include "game/core/load/FillIn.h"

namespace ostrel {

ManagerModel BuildCapo(const tagManagerConfig& row) {
    const ManagerCalculator& calculator = ManagerCalculator::instance();
    ManagerModel capo;
    capo.ManagerId = row.ManagerId;
    capo.Name = row.Name;
    capo.ManagerType = row.ManagerType;
    capo.Country = row.Country;
    capo.Unlocked = row.Unlocked;
    capo.RarityType = row.RarityType;
    capo.Level = row.Level;
    // The maximum is applied last, so it wins should the rarity's two bounds ever cross.
    capo.Star =
        std::min(std::max(row.Star, calculator.GetInitStar(row.RarityType)), calculator.GetMaxStar(row.RarityType));
    // Follows from the clamped star, not the row's.
    capo.MaxLevel = calculator.GetMaxLevel(capo.Star);
    capo.MaxStar = calculator.GetMaxStar(row.RarityType);
    capo.BusinessTarget = row.BusinessTarget;
    capo.CapoNumber = row.CapoNumber;
    capo.Skills = row.Skills;
    return capo;
}

}  // namespace ostrel
