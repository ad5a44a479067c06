/*
 * Builds a fully populated GameDataModel for tests that need more than a new player's records. The
 * values set here are constants or follow from a loop index, so two calls assign the same ones.
 * Neighbouring records differ, and empty lists, holes, non-ASCII text and fractions without an
 * exact binary form are mixed in, so that a field that is lost, swapped or rounded can be noticed.
 */
#pragma once

#include "game/core/state/GameDataModel.h"

namespace ostrel {

// A game played for months: every record, list and map holds something, some of them awkward.
inline GameDataModel LateGame() {
    GameDataModel game;
    game.RankId = 7;
    // Larger than a 64-bit integer can hold, so the balance has to stay a floating-point number
    // all the way.
    game.CurrentBalance = 1.25e21;
    game.CurrentCigar = 98765.4321;
    // The largest signed 32-bit value; one more would overflow.
    game.CurrentDiamond = 2'147'483'647;
    game.TimeStamp = DateTime(2027, 3, 14, 15, 9, 26, DateTimeKind::Local);

    // UTC here and local time in the stamps around it, so a copy that drops the kind of a date
    // makes a difference.
    game.CigarFight.TimeClaim = DateTime(2027, 3, 14, 8, 0, 0, DateTimeKind::Utc);
    game.CigarFight.TimeStamp = game.TimeStamp;
    game.CigarFight.StateId = 12;
    game.CigarFight.FightId = 4;
    game.CigarFight.MapId = 2;
    game.CigarFight.LevelIncome = 3.5f;
    game.CigarFight.CurrentTimer = 1799.75f;
    game.CigarFight.TotalIncome = 4321.5;
    // The -1 sits between capo ids, so positions matter: closing the gap would change the squad.
    game.CigarFight.CapoIds = {3, 17, -1, 40, 5};
    game.CigarFight.PreCigarFightCapoIds = {3, -1, -1, -1, -1};
    game.CigarFight.FamilyBonusMulti = 1.35f;

    for (int i = 1; i <= 6; ++i) {
        game.Missions.push_back({7, 700 + i, static_cast<std::uint8_t>(i), i * 10.5, i * 100.0});
        game.DailyTasks.push_back({3, 30 + i, i * 2.0});
    }
    // Nine ids against six missions above, so the two lists cannot be mistaken for one another by
    // length.
    game.ListMissionIdRemains = {701, 702, 703, 704, 705, 706, 707, 708, 709};
    game.DailyTaskDayId = 3;

    game.ExclusiveContract.ContractLevel = 14;
    game.ExclusiveContract.ContractPoint = 230;
    game.ExclusiveContract.ContractLevelPremium = 9;
    game.ExclusiveContract.ContractLevelRewards = {1, 2, 3, 4, 5};
    // One flag for each of the five rewards above, in a pattern that reads differently backwards.
    game.ExclusiveContract.ContractLevelReceivedRewards = {true, false, true, true, false};

    // Keys out of order, as the map must keep them.
    for (const std::uint8_t id : {std::uint8_t{3}, std::uint8_t{1}, std::uint8_t{2}}) {
        SafeModel& safe = game.Safes[id];
        safe.Id = id;
        safe.Name = id == 1 ? "Free Safe" : id == 2 ? "Golden Safe" : "Mystery Safe";
        safe.DiamondCost = id * 150;
        safe.NumberOpened = id * 33;
        safe.DropRate = {88, 11, 1};
        safe.NumberOpenGuaranteedCapo = id == 1 ? 255 : 10;
        safe.NumberOpenGuaranteedCapoRarity = id;
        // Gives 602 and 603, the ids of two items put into the stash below; safe 1 has no item.
        safe.ItemId = id == 1 ? 0 : 600 + id;
        safe.AccumulationKey = id * 7;
    }

    for (int slot = 1; slot <= 12; ++slot) {
        BusinessModel& business = game.Businesses.emplace_back();
        business.Id = slot;
        business.BusinessId = 100 + slot;
        // The name of slot 3 has characters of two and three bytes in UTF-8, so its length in
        // bytes differs from its length in characters. Slot 4 has an empty image name.
        business.Name = slot == 3 ? "Café Ünïcødé ร้านกาแฟ" : "Business " + std::to_string(slot);
        business.ImageName = slot == 4 ? "" : "building_" + std::to_string(slot);
        business.BusinessLevel = slot * 37;
        // Slots 3, 6, 9 and 12 have no capo; the others take the capo with their own number.
        business.ManagerId = slot % 3 == 0 ? 0 : slot;
        business.BuyCost = 1e6 * slot;
        business.BuyOption = static_cast<std::uint8_t>(1 + slot % 3);
        business.BaseCost = 12.5 * slot;
        business.BaseProfit = 3.75 * slot;
        business.ProfitMultiplier = 1 << (slot % 5);
        business.TimerInSeconds = 0.5f * slot;
        business.TimeCrunchRatio = 0.8f;
        // A cycle lasts 0.5 x 0.8 = 0.4 s per slot number, so each business is a quarter of the
        // way through its cycle.
        business.TimerCurrent = 0.1f * slot;
        business.CostMultiplier = 1.07f;
        business.ProfitStorage = 1e15 / slot;
        business.BusinessType = static_cast<std::uint8_t>(1 + slot % 3);
        business.AutoReqManagerLevel = slot;
        business.PosX = -100.5f * slot;
        business.PosY = 250.25f;
        business.ProfitPosX = 3;
        business.ProfitPosY = -4;
    }

    // Inserted from 40 down to 1, so a container or a reader that sorts by id would give a
    // different order.
    for (int id = 40; id >= 1; --id) {
        ManagerModel& capo = game.Managers[id];
        capo.ManagerId = id;
        capo.Name = "Capo " + std::to_string(id);
        capo.ManagerType = static_cast<std::uint8_t>(1 + id % 3);
        capo.Country = static_cast<std::uint8_t>(1 + id % 3);
        capo.Unlocked = id % 2 == 0;
        capo.Level = id * 3;
        capo.MaxLevel = 200;
        capo.RarityType = static_cast<std::uint8_t>(1 + id % 3);
        capo.Star = static_cast<std::uint8_t>(id % 20);
        capo.MaxStar = 20;
        // Every fourth capo has no target. The others get 101 to 111, for example 105 for capo 5,
        // which fits in the byte.
        capo.BusinessTarget = static_cast<std::uint8_t>(id % 4 == 0 ? 0 : 100 + id % 12);
        capo.CapoNumber = id * 2;
        capo.CapoEligibleSelectedNumber = id % 5;
        capo.NotifyEvolve = id % 7 == 0;
        // Capos 9, 18, 27 and 36 have an empty list of skills.
        capo.Skills = id % 9 == 0 ? std::vector<std::uint8_t>{} : std::vector<std::uint8_t>{1, 3, 2};
        // The odd ids are the locked capos, and they carry the unset value -1.
        capo.CurRatioHP_ConquerTheWorld = id % 2 == 0 ? 0.5f : -1;
        capo.CurAddRatioHP_CTW = 0.1f;
        capo.CurAddRatioFightPower_CTW = 0.2f;
        capo.CurAddRatioCriticalHit_CTW = 0.3f;
        capo.CurAddRatioDodge_CTW = 0.4f;
        capo.MaxTierBoosterPOW_CTW = 1;
        capo.MaxTierBoosterHP_CTW = 2;
        capo.MaxTierBoosterDodge_CTW = 3;
        capo.MaxTierBoosterCrit_CTW = 4;
    }

    for (const int item : {602, 603, 701, 901, 902}) {
        // For example, item 602 becomes {102, 1, 602, 3, 20}, since 602 % 97 is 20.
        game.Stashs[item] = {item - 500, static_cast<std::uint8_t>(item > 700 ? 2 : 1), item, 3, item % 97};
    }
    game.ListBottomUnlock = {1, 1, 1, 1, 0};

    for (std::uint8_t id = 1; id <= 3; ++id) {
        // The assignment yields the element inside the map, so the reference is to the stored
        // collection and the lines below change it there.
        FamilyCollectionModel& collection = game.FamilyCollections[id] = FamilyCollectionModel(id);
        collection.CurrentStar = static_cast<std::uint8_t>(id + 1);
        collection.MapCollectionStar_Capo[1] = {id, id + 10, id + 20};
        // The key is present with an empty list, which is not the same as a missing key.
        collection.MapCollectionStar_Capo[2] = {};
        collection.Completed = id == 3;
    }

    ConquerTheWorldModel& world = game.ConquerTheWorldData;
    world.ContinentId = 5;
    world.CapoIds = {2, 4, 6, 8, 10};
    world.BlackMarketCapos = {33, 36, 39};
    world.Boosters = {7, 1, 12};
    for (int id = 1; id <= 7; ++id) {
        ContinentModel& continent = world.Continents[id];
        continent.Id = id;
        // Continents 1 to 4 are colonies, 5 is unlocked but not conquered, and 6 and 7 are still
        // locked.
        continent.IsColony = id < 5;
        continent.IsUnlock = id <= 5;
        continent.LevelIncome = id * 1.5f;
        continent.CurrentTimer = 12.5f;
        continent.MaxTimer = 28800;
        continent.TotalIncome = 99.5 * id;
        continent.TimeClaim = DateTime(2027, 3, id, 0, 0, 0, DateTimeKind::Utc);
        continent.FightId = id < 5 ? 255 : 3;
        continent.CurRatioHPEnemy = {1, 0.75f, 0.5f, 0, 1};
    }

    game.PiggyBankData.Level = 3;
    game.PiggyBankData.CurDiamond = 480;
    return game;
}

}  // namespace ostrel
