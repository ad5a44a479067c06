/*
 * Builds the starting state of the cigar fight and the continents.
 */
#include "game/core/state/GameDataModel.h"

#include "engine/runtime/Random.h"

namespace ostrel {

namespace {
constexpr int CONTINENTS = 7;
constexpr int FIGHT_BACKGROUNDS = 3;
}  // namespace

CigarFightModel::CigarFightModel(DateTime time)
    : TimeClaim(time), TimeStamp(time), MapId(static_cast<std::uint8_t>(Random::Range(0, FIGHT_BACKGROUNDS))) {}

void ConquerTheWorldModel::InitContinents() {
    // Pointers to the old continents end here.
    Continents.clear();
    // The id is also the key, so iteration runs from 1 to 7.
    for (int id = 1; id <= CONTINENTS; ++id) Continents[id] = ContinentModel(id);
}

}  // namespace ostrel
