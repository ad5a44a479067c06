/*
 * Creates the records of a new player and brings a loaded game into line with the tables. Missing
 * stash entries and capos are added without touching those already saved, and positions, black
 * market offers and colony limits are then fitted to the table values. The steps work on the same
 * GameDataModel, and order matters between some of them: the black market draws from
 * game.Managers, so missing capos should be added before it.
 */
#include "game/core/load/FillIn.h"

#include <algorithm>

#include "game/capos/ManagerCalculator.h"
#include "game/capos/ManagerConfig.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/Util.h"
#include "game/fights/CigarFightConfig.h"
#include "game/world/ConquerTheWorldConfig.h"

namespace ostrel {

namespace {

constexpr std::uint8_t BLACK_MARKET_CAPO = 1;
constexpr std::uint8_t NEVER = 255;

SafeModel NewSafe(int id, std::string name, int itemId, std::vector<std::uint8_t> dropRate, std::uint8_t guaranteed,
                  std::uint8_t guaranteedRarity) {
    SafeModel safe;
    safe.Id = id;
    safe.Name = std::move(name);
    safe.ItemId = itemId;
    safe.DropRate = std::move(dropRate);
    safe.NumberOpenGuaranteedCapo = guaranteed;
    safe.NumberOpenGuaranteedCapoRarity = guaranteedRarity;
    return safe;
}

}  // namespace

GameDataModel NewGameRecords(std::uint8_t rankId, DateTime now) {
    GameDataModel game;
    game.RankId = rankId;
    game.CurrentBalance = 50;
    game.CurrentCigar = 0;
    game.CurrentDiamond = 20;
    game.CigarFight = CigarFightModel(now);
    game.ConquerTheWorldData.InitContinents();
    game.TimeStamp = now;
    game.ListBottomUnlock = {0, 0, 1, 0, 0};
    // The three drop rates of each safe add up to 100, as in 90 + 9 + 1. The free safe has item id
    // 0 where the others name a key, and NEVER in place of a count of openings.
    game.Safes[1] = NewSafe(1, "Free Safe", 0, {90, 9, 1}, NEVER, 1);
    game.Safes[2] = NewSafe(2, "Golden Safe", II_Key_Golden, {88, 11, 1}, 10, 2);
    game.Safes[3] = NewSafe(3, "Mystery Safe", II_Key_Mystery, {0, 89, 11}, 10, 3);
    game.DailyTaskDayId = 1;
    return game;
}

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
    // The star is raised to the rarity's first star and then cut to its highest. With bounds of 1
    // and 5, a row with 0 gives 1 and a row with 9 gives 5.
    capo.Star =
        std::min(std::max(row.Star, calculator.GetInitStar(row.RarityType)), calculator.GetMaxStar(row.RarityType));
    // Uses the star just fitted, not the row's, so this has to follow the line above.
    capo.MaxLevel = calculator.GetMaxLevel(capo.Star);
    capo.MaxStar = calculator.GetMaxStar(row.RarityType);
    capo.BusinessTarget = row.BusinessTarget;
    capo.CapoNumber = row.CapoNumber;
    capo.Skills = row.Skills;
    return capo;
}

void AddMissingStash(GameDataModel& game, const std::vector<tagItemInStash>& rows) {
    for (const tagItemInStash& row : rows) {
        // A saved item keeps its amount. If two rows name the same item, the first one makes the
        // entry and the second is skipped here.
        if (game.Stashs.contains(row.ItemId)) continue;
        game.Stashs[row.ItemId] = ItemInStashModel{row.Id, row.StashId, row.ItemId, row.ItemRarity, 0};
    }
}

void AddMissingCapos(GameDataModel& game, const std::vector<tagManagerConfig>& catalogue,
                     const std::function<ManagerModel(const tagManagerConfig&)>& build) {
    for (const tagManagerConfig& row : catalogue) {
        // The builder runs only for an absent id, so a saved capo keeps its level and star even
        // when its catalogue row has changed.
        if (!game.Managers.contains(row.ManagerId)) game.Managers[row.ManagerId] = build(row);
    }
}

void InitWhenUpdateNewVersion(GameDataModel& game) {
    // A file without the world mode reads with none of its continents.
    if (game.ConquerTheWorldData.Continents.empty()) game.ConquerTheWorldData.InitContinents();
    for (auto& [id, capo] : game.Managers) {
        // Exactly -1 marks a ratio that was not set. A capo at 0 is left alone, so one without
        // health is not healed by loading.
        if (capo.CurRatioHP_ConquerTheWorld == -1.0f) capo.CurRatioHP_ConquerTheWorld = capo.Unlocked ? 1.0f : 0.0f;
    }
}

void UpdateCigarFight(GameDataModel& game, const tagCigarFightMap& campaign) {
    CigarFightModel& fight = game.CigarFight;
    if (fight.StateId > campaign.m_MaxState) return;
    const auto count = campaign.m_MaxFightIDMap.find(fight.StateId);
    // If a stage has 10 fights, a saved fight 12 becomes 10, while 7 stays. A stage without an
    // entry in the map is left as it is.
    if (count != campaign.m_MaxFightIDMap.end() && fight.FightId > count->second) fight.FightId = count->second;
}

void UpdateBlackMarket(GameDataModel& game, std::vector<tagItemInBlackMarket>& rows) {
    std::vector<int>& saved = game.ConquerTheWorldData.BlackMarketCapos;
    const auto offers =
        static_cast<std::size_t>(std::ranges::count(rows, BLACK_MARKET_CAPO, &tagItemInBlackMarket::TypeId));
    // An equal count keeps the saved capos, so the offers stay the same from one load to the next.
    // If the table grows from 3 offers to 4, all four are drawn anew.
    if (offers != saved.size()) {
        std::vector<int> legendary = ManagerCalculator::instance().GetListCapos(game.Managers, ConstValue::LEGENDARY);
        Util::Shuffle(legendary);
        saved.assign(legendary.begin(), legendary.begin() + std::min(offers, legendary.size()));
    }
    // With fewer legendary capos than offers the counts still differ, and the rows keep the
    // table's own items. Past this point each offer has one saved capo, so the iterator below
    // cannot run over the end.
    if (offers != saved.size()) return;
    auto next = saved.begin();
    for (tagItemInBlackMarket& row : rows) {
        if (row.TypeId == BLACK_MARKET_CAPO) row.ItemId = *next++;
    }
}

void UpdateConquerTheWorld(GameDataModel& game, const tagConquerTheWorldFightMap& world) {
    for (auto& [id, continent] : game.ConquerTheWorldData.Continents) {
        if (!continent.IsColony) continue;
        const auto cap = world.m_MapMaxIdleTimeInHourTribute.find(continent.Id);
        // Without a cap in the table the colony is skipped whole, its tribute level included.
        if (cap == world.m_MapMaxIdleTimeInHourTribute.end()) continue;
        // The table counts hours and the timer seconds: 2 hours become 7200.
        continent.MaxTimer = cap->second * 60.0f * 60.0f;
        if (const auto level = world.m_MapLevelIncomeTribute.find(continent.Id);
            level != world.m_MapLevelIncomeTribute.end())
            continent.LevelIncome = level->second;
    }
}

}  // namespace ostrel
