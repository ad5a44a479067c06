#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "game/core/state/GameDataModel.h"

// How a saved game is begun for a new player, and grown to the tables of the running version. The tables come in as
// arguments, so that each step can be tried on its own.
namespace ostrel {

struct tagConquerTheWorldFightMap;
struct tagCigarFightMap;
struct tagItemInBlackMarket;
struct tagItemInStash;
struct tagManagerConfig;

// A new player's records that need no table: the currencies, the rank, the bottom buttons, the safes and the new
// campaign, world, contract and piggy bank.
GameDataModel NewGameRecords(std::uint8_t rankId, DateTime now);
// A capo's record as the catalogue row gives it; the star within what the rarity allows.
ManagerModel BuildCapo(const tagManagerConfig& row);
// One entry of amount 0 for each stash row whose item is missing.
void AddMissingStash(GameDataModel& game, const std::vector<tagItemInStash>& rows);
// A record for each catalogue capo that the game lacks, whatever the counts are.
void AddMissingCapos(GameDataModel& game, const std::vector<tagManagerConfig>& catalogue,
                     const std::function<ManagerModel(const tagManagerConfig&)>& build);

// After reading a file: what older files lack, and the world-mode health that has not been set.
void InitWhenUpdateNewVersion(GameDataModel& game);
// A campaign position past the last fight of its stage goes back to that fight.
void UpdateCigarFight(GameDataModel& game, const tagCigarFightMap& campaign);
// The black market offers the saved legendary capos; when the number of its offers has changed, new ones are drawn.
// The rows are the table's, which the offers then read.
void UpdateBlackMarket(GameDataModel& game, std::vector<tagItemInBlackMarket>& rows);
// Colonies take the tribute level and cap of the table.
void UpdateConquerTheWorld(GameDataModel& game, const tagConquerTheWorldFightMap& world);

}  // namespace ostrel
