#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/runtime/Random.h"
#include "game/fights/tagEnemy.h"
#include "game/fights/tagPlayerFight.h"

namespace ostrel {

inline constexpr int LANE_COUNT = 5;
inline constexpr int EMPTY_SEAT = -1;

template <class T>
using Lanes = std::array<T, LANE_COUNT>;
using Fighter = std::optional<tagPlayerFight>;

inline bool IsAlive(const Fighter& fighter) { return fighter && !fighter->bDead; }

// The enemies of a table row that get a lane: its first five.
inline std::span<const tagEnemy> EnemiesInLanes(std::span<const tagEnemy> row) {
    return row.size() > LANE_COUNT ? row.first(LANE_COUNT) : row;
}

// The rules that every fight shares. The capo and the enemy of a lane shoot at each other without pause. Damage that
// meets nobody, or more than a fighter can take, spills onto the living neighbours: the nearest first, and of two
// equally near the weaker. A fight draws its skills from a generator of its own, so that its seed alone decides it.
class LaneBattle {
public:
    // Removes the fighters.
    void ResetFight();
    // Makes a fighter at full health of each seated capo and each enemy.
    void CreateFighters();
    void PlaceEnemies(std::span<const tagEnemy> row);
    void Seed(std::uint64_t seed) { rolls_ = RandomGenerator(seed); }

    // Deals that many seconds of damage. Whoever falls records `moment` as the time of death.
    void Step(float seconds, float moment = 0);
    // Rolls the capos' headshots and dodges for the coming second.
    void GenerateSkill();

    // Both judge the last step. When the sides fall together the player loses.
    bool CheckEndFight() const;
    bool CheckWin() const;
    // 1 when the lane's capo has the upper hand, -1 when its enemy has, otherwise 0.
    int CheckCapoFightPowerHigher(int index) const;

    Lanes<int> CapoIds{EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT, EMPTY_SEAT};
    Lanes<const tagEnemy*> tagEnemies{};
    Lanes<Fighter> Capos, Enemies;
    // The last step's damage to each lane, as 0 or less.
    Lanes<float> LostHPCapos{}, LostHPEnemies{};
    // Each lane's health after the spill; below 0 where damage was left that nobody could take.
    Lanes<float> CompensationHPCapos{}, CompensationHPEnemies{};

private:
    RandomGenerator rolls_;
};

}  // namespace ostrel
