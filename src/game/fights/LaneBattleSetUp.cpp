/*
 * Prepares a lane fight. PlaceEnemies points the lanes at enemy rows, and CreateFighters turns
 * those pointers and CapoIds into fighters at full health, so both must be set first. ResetFight
 * clears the fighters and health totals but keeps the line-up.
 */
#include "game/capos/ManagerCalculator.h"
#include "game/fights/EnemyCalculator.h"
#include "game/fights/LaneBattle.h"

namespace ostrel {

void LaneBattle::ResetFight() {
    Capos = {};
    Enemies = {};
    LostHPCapos = LostHPEnemies = CompensationHPCapos = CompensationHPEnemies = {};
}

void LaneBattle::CreateFighters() {
    const ManagerCalculator& capos = ManagerCalculator::instance();
    const EnemyCalculator& enemies = EnemyCalculator::instance();
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        // An id below 1 is an empty lane, and whatever the lane held stays.
        if (const int id = CapoIds[lane]; id >= 1) {
            const auto hp = static_cast<float>(capos.GetHP(id));
            Capos[lane].emplace(id, capos.GetFightPower(id), hp, hp);
        }
        if (const tagEnemy* enemy = tagEnemies[lane]) {
            const auto hp = static_cast<float>(enemies.GetHP(*enemy));
            Enemies[lane].emplace(enemy->EnemyID, enemies.GetFightPower(*enemy), hp, hp);
        }
    }
}

void LaneBattle::PlaceEnemies(std::span<const tagEnemy> row) {
    tagEnemies = {};
    const std::span<const tagEnemy> placed = EnemiesInLanes(row);
    // Only addresses are kept, so the caller's row must outlive their use.
    for (std::size_t lane = 0; lane < placed.size(); ++lane) tagEnemies[lane] = &placed[lane];
}

}  // namespace ostrel
