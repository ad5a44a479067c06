/*
 * Holds the common tables together by their ids: items, rewards, stash, black market, login
 * calendar, contract and packs. Most checks follow an id from one table into another, so that a
 * reward, an offer or a pack leads to a row of the item catalogue and a day or contract level
 * leads to a reward of the right type. Amounts are judged by the reward's type as well as by the
 * number, because some claims work them out. Two tests also change shared state: one switches the
 * language, and the other initialises the pack controllers before it reads them.
 */
#include <cmath>
#include <set>

#include "ShippedTables.h"
#include "game/shop/CleanTheStreetPackController.h"
#include "game/shop/WeekendPackController.h"

namespace ostrel {
namespace {

// A reward row and the item of it that a rule looks at.
struct Paid {
    // Points at the row inside the reward map, which keeps ownership, so a Paid is good only while
    // that table stays loaded and unchanged. The item beside it is a copy.
    const tagRewardConfig* reward;
    tagItemOnce item;
};

void NamePaid(std::ostream& out, const Paid& p) {
    out << "reward " << p.reward->RewardID << ", item " << p.item.ItemID;
}

// The rows that their users write before they claim them.
bool IsTemplate(int rewardId) { return (rewardId > 3100 && rewardId < 3200) || (rewardId > 3500 && rewardId <= 4000); }

// Whether the claim works the amount out, so that a 0 in the table is no fault.
bool Computed(int rewardType, EItemType item) {
    // The answer depends on the pair, not on the type alone: a mission may store 0 cash, but 0
    // diamonds in the same mission is a fault. A type that isn't listed pays what the table says,
    // so a new type whose claim computes amounts needs a case here.
    switch (rewardType) {
        case RT_Mission: return item == IT_Cash || item == IT_Cigar;
        case RT_CigarFight: return item == IT_Cigar;
        case RT_NewRank: return item == IT_IncomeMultiplier;
        case RT_CigarIncome: return true;
        case RT_ConquerTheWorldFight: return item == IT_Cigar || item == IT_BlitzCoin;
        default: return false;
    }
}

class CommonTable : public ShippedTables {
protected:
    // Flattens the rewards into one entry per item, so a row that pays three items gives three
    // entries with the same reward. A row without items gives none and is passed over by the item
    // rules; the tests that need a payment check for emptiness themselves.
    static std::vector<Paid> AllPaidItems() {
        std::vector<Paid> paid;
        for (const auto& [id, reward] : Config::instance().m_RewardConfig.m_RewardMap)
            for (const tagItemOnce& item : reward.RewardItemVec) paid.push_back({&reward, item});
        return paid;
    }
};

TEST_F(CommonTable, EveryItemThatTheCodeNamesHasItsRowAndType) {
    const std::pair<int, EItemType> named[] = {
        {II_Cash, IT_Cash},           {II_Cigar, IT_Cigar},     {II_Diamond, IT_Diamond},
        {II_Key_Golden, IT_Key},      {II_Key_Mystery, IT_Key}, {II_Shard_Legendary_Capo, IT_Shard},
        {II_BlitzCoin, IT_BlitzCoin},
    };
    for (const auto& [id, type] : named) EXPECT_EQ(ItemType(id), type) << "item " << id;
    // Walks the ids from the first to the last inclusive, so an item placed between these two must
    // be a resource as well.
    for (int id = II_Cash_1Hour; id <= II_Cigar_30Minute; ++id) EXPECT_EQ(ItemType(id), IT_Resource) << "item " << id;
    for (const auto& [id, item] : Config::instance().m_ItemInfo.m_ItemMap) {
        EXPECT_TRUE(HasSprite(item.ItemIcon)) << "item " << id << " shows " << item.ItemIcon;
        EXPECT_FALSE(item.ItemName.empty()) << "item " << id;
        // The type must lie after IT_Null and no later than IT_BlitzCoin, so a type added behind
        // IT_BlitzCoin fails until this bound is moved.
        EXPECT_TRUE(item.ItemTypeID > IT_Null && item.ItemTypeID <= IT_BlitzCoin) << "item " << id;
        // A capo card pays the capo of its id.
        EXPECT_EQ(item.ItemTypeID == IT_Capo, ManagerConfig::instance().GetManager(id) != nullptr) << "item " << id;
    }
}

TEST_F(CommonTable, EveryRewardPaysItemsThatExistInAmountsThatMeanSomething) {
    Check<Paid>(AllPaidItems(), NamePaid,
                {
                    {"names an item of the catalogue",
                     [](const Paid& p) { return Config::instance().FindItem(p.item.ItemID); }},
                    {"has an amount that is a finite number, not below 0",
                     [](const Paid& p) { return std::isfinite(p.item.ItemNum) && p.item.ItemNum >= 0; }},
                    {"pays more than 0, unless the claim works the amount out",
                     [](const Paid& p) {
                         // Any one of the three is enough. An amount of 0 passes in reward 3150,
                         // whose number makes it a template, and for cigars in a cigar fight, but
                         // not for a key in that same fight.
                         return p.item.ItemNum > 0 || IsTemplate(p.reward->RewardID) ||
                                Computed(p.reward->RewardType, ItemType(p.item.ItemID));
                     }},
                    {"pays whole cards, keys, shards, coins, boxes and diamonds",
                     [](const Paid& p) {
                         const EItemType type = ItemType(p.item.ItemID);
                         // Reads as an implication: a type outside the list passes at once, and
                         // one inside it must equal its own floor. Cash of 1.5 is accepted, while
                         // 1.5 keys fail because the floor is 1.
                         return (type != IT_Capo && type != IT_Key && type != IT_Shard && type != IT_BlitzCoin &&
                                 type != IT_Resource && type != IT_Diamond) ||
                                p.item.ItemNum == std::floor(p.item.ItemNum);
                     }},
                });
    for (const auto& [id, reward] : Config::instance().m_RewardConfig.m_RewardMap) {
        // Both ends matter: RT_Null counts as no type, and RT_ItemInBlackMarket is the highest
        // value accepted, so a type added after it needs a new bound.
        EXPECT_TRUE(reward.RewardType > RT_Null && reward.RewardType <= RT_ItemInBlackMarket) << "reward " << id;
        // At most 255 items, a count that still fits in one byte.
        EXPECT_LT(reward.RewardItemVec.size(), 256u) << "reward " << id;
    }
}

// The rows that the code fills in before it claims them, with the first item that each one writes.
TEST_F(CommonTable, EveryRewardThatTheCodeNamesHasItsShape) {
    using namespace ConstValueReward;
    // The sign of first picks the check: above 0 the first item must be that one, 0 asks only for
    // at least one item, and -1 leaves the items unchecked, so the two pack rows may be stored
    // empty.
    const struct {
        int id;
        int type;   // RT_Null: any type that pays the stored amount.
        int first;  // 0: any item.
    } named[] = {
        {REWARD_ID_CIGAR_INCOME, RT_CigarIncome, II_Cigar},
        {REWARD_ID_INSTANT_FIGHT, RT_Null, II_Cigar},
        {REWARD_ID_1HOUR_CASH, RT_Null, II_Cash},
        {REWARD_ID_2HOUR_CASH, RT_Null, II_Cash},
        {REWARD_ID_4HOUR_CASH, RT_Null, II_Cash},
        {REWARD_ID_6HOUR_CASH, RT_Null, II_Cash},
        {REWARD_ID_12HOUR_CASH, RT_Null, II_Cash},
        {REWARD_ID_24HOUR_CASH, RT_Null, II_Cash},
        {REWARD_ID_30MINUTE_CASH, RT_Null, II_Cash},
        {REWARD_ID_1HOUR_CIGAR, RT_Null, II_Cigar},
        {REWARD_ID_2HOUR_CIGAR, RT_Null, II_Cigar},
        {REWARD_ID_4HOUR_CIGAR, RT_Null, II_Cigar},
        {REWARD_ID_6HOUR_CIGAR, RT_Null, II_Cigar},
        {REWARD_ID_12HOUR_CIGAR, RT_Null, II_Cigar},
        {REWARD_ID_24HOUR_CIGAR, RT_Null, II_Cigar},
        {REWARD_ID_30MINUTE_CIGAR, RT_Null, II_Cigar},
        {REWARD_ID_FREE_GIFT, RT_Null, 0},
        {REWARD_ID_LUCKY_SPIN, RT_Null, 0},
        {REWARD_ID_BONUS_LUCKY_SPIN, RT_Null, II_Shard_Legendary_Capo},
        {REWARD_ID_CLEAN_THE_STREET_PACK, RT_Null, -1},
        {REWARD_ID_WEEKEND_SALE_PACK, RT_Null, -1},
        {REWARD_ID_BUY_ITEM_IN_BLACK_MARKET, RT_Null, 0},
    };
    for (const auto& row : named) {
        const tagRewardConfig* reward = Config::instance().FindReward(row.id);
        // An assertion, since the lines after it read through the pointer. One missing row
        // therefore ends the test, and the rows behind it go unchecked in that run.
        ASSERT_TRUE(reward) << "reward " << row.id;
        if (row.type == RT_Null) {
            // These are the types accepted for a row marked RT_Null. With another type the claim
            // could replace the amount that was written into the row just before.
            EXPECT_TRUE(reward->RewardType == RT_Business ||
                        (reward->RewardType >= RT_InstantFight && reward->RewardType <= RT_InAppPurchasePack) ||
                        reward->RewardType == RT_ItemInBlackMarket)
                << "reward " << row.id << " works out amounts that its user writes";
        } else {
            EXPECT_EQ(reward->RewardType, row.type) << "reward " << row.id;
        }
        if (row.first < 0) continue;
        // Must stop the test and not merely report, because the next check reads element 0.
        ASSERT_FALSE(reward->RewardItemVec.empty()) << "reward " << row.id;
        if (row.first > 0) {
            EXPECT_EQ(reward->RewardItemVec[0].ItemID, row.first) << "reward " << row.id;
        }
    }
}

TEST_F(CommonTable, TheStashTheBlackMarketAndTheCalendarHoldWhatTheyShow) {
    // Collects the ids to find repeats and then to compare the whole set below, which catches both
    // a missing item and one that doesn't belong.
    std::set<int> stashed;
    for (const tagItemInStash& row : Config::instance().m_Stashs) {
        EXPECT_TRUE(stashed.insert(row.ItemId).second) << "stash row " << row.Id << " repeats item " << row.ItemId;
        EXPECT_TRUE(row.StashId == SI_Resource || row.StashId == SI_Capo) << "stash row " << row.Id;
        EXPECT_LE(row.ItemRarity, 3) << "stash row " << row.Id;
        EXPECT_TRUE(Config::instance().FindItem(row.ItemId)) << "stash row " << row.Id;
        EXPECT_TRUE(HasText("txt_item_name_" + std::to_string(row.ItemId))) << "stash row " << row.Id;
    }
    // The stash must list exactly the two keys, the shard, the coin and the range of timed cash
    // and cigar items. Plain cash, cigars and diamonds are not in the set, so a stash row for one
    // of them fails.
    std::set<int> expected{II_Key_Golden, II_Key_Mystery, II_Shard_Legendary_Capo, II_BlitzCoin};
    for (int id = II_Cash_1Hour; id <= II_Cigar_30Minute; ++id) expected.insert(id);
    EXPECT_EQ(stashed, expected);

    std::set<int> kinds;
    for (const tagItemInBlackMarket& offer : Config::instance().m_BlackMarkets) {
        kinds.insert(offer.TypeId);
        const std::string where = "black-market offer " + std::to_string(offer.Id);
        EXPECT_TRUE(offer.TypeId == BMIT_LegendaryCapo || offer.TypeId == BMIT_Normal) << where;
        EXPECT_GT(offer.BlitzCoinCost, 0) << where;
        EXPECT_GT(offer.ItemNum, 0) << where;
        // Only normal offers have to name an item of the catalogue. For a legendary offer the item
        // id is not looked at.
        EXPECT_TRUE(offer.TypeId != BMIT_Normal || Config::instance().FindItem(offer.ItemId)) << where;
    }
    // Tests more than the check on single offers: it fails when one of the two kinds has no offer
    // at all.
    EXPECT_EQ(kinds, (std::set<int>{BMIT_LegendaryCapo, BMIT_Normal}));
    // Both lists are walked with byte counters.
    EXPECT_LT(Config::instance().m_Stashs.size(), 256u);
    EXPECT_LT(Config::instance().m_BlackMarkets.size(), 256u);

    const auto& days = Config::instance().m_LoginCalendarConfig.m_RewardMap;
    EXPECT_EQ(days.size(), 28u);
    int number = 0;
    for (const auto& [day, reward] : days) {
        // The counter goes up with each row whatever the day is, so after a gap the later days
        // fail too: days 1, 2, 4, 5 are compared with 1, 2, 3, 4 and give two failures. The first
        // message shows where the gap is.
        EXPECT_EQ(day, ++number) << "the calendar has a gap";
        EXPECT_FALSE(RewardItems(reward).empty()) << "day " << +day << " pays nothing";
        EXPECT_EQ(RewardType(reward), RT_LoginCalendar) << "day " << +day;
    }
}

TEST_F(CommonTable, TheContractHasEveryTaskAndTwoFullTracks) {
    const ExclusiveContractConfig& contract = ExclusiveContractConfig::instance();
    // Guards the at(1) below, which would throw if the first day were absent.
    ASSERT_TRUE(contract.m_MapDailyTask.contains(1));
    std::set<int> kinds, ids;
    for (const tagDailyTask& task : contract.m_MapDailyTask.at(1)) {
        const std::string where = "day 1, task " + std::to_string(task.TaskID);
        EXPECT_TRUE(kinds.insert(task.EventID).second) << where << " repeats a kind";
        EXPECT_TRUE(ids.insert(task.TaskID).second) << where << " repeats an id";
        EXPECT_GT(task.FinishValue, 0) << where;
        EXPECT_GT(task.ContractPoint, 0) << where;
    }
    // Together with the check for repeats this means exactly nine tasks, one of each kind from 1
    // to 9.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    EXPECT_GE(contract.MaxContractLevel, 20);
    // 127 is the largest value that a signed byte holds.
    EXPECT_LE(contract.MaxContractLevel, 127);
    // Shared by both tracks and not cleared between them, so a row id may not come back within a
    // track or in the other one. Level numbers, in contrast, start again at 1 in each.
    std::set<int> rowIds;
    const std::pair<const char*, const ContractTrack*> tracks[] = {{"basic", &contract.m_BasicContract},
                                                                   {"premium", &contract.m_PremiumContract}};
    for (const auto& [name, track] : tracks) {
        // Buying the premium track pays its first rows by position, so both run from level 1 without gaps.
        ASSERT_EQ(track->size(), contract.MaxContractLevel) << name;
        // Position and level must agree: index 0 holds level 1 and index 19 holds level 20. Rows
        // in another order fail even when no level is missing.
        for (std::size_t i = 0; i < track->size(); ++i) {
            const tagContractLevel& row = (*track)[i];
            const std::string where = std::string(name) + " level " + std::to_string(row.LevelId);
            EXPECT_EQ(row.LevelId, i + 1) << where;
            EXPECT_TRUE(rowIds.insert(row.Id).second) << where << " repeats the id " << +row.Id;
            EXPECT_FALSE(RewardItems(row.RewardId).empty()) << where << " pays nothing";
            EXPECT_EQ(RewardType(row.RewardId), RT_ExclusiveContract) << where;
        }
    }
}

// The texts built from ids of the tables, in every language that the game ships; one without a file is no table's
// fault.
TEST_F(CommonTable, EveryLanguageNamesTheBusinessesAndStashItemsOfTheTables) {
    // The keys come from the tables and not from a language file, so a new business or stash item
    // is asked for in all shipped languages without a change here.
    std::vector<std::string> keys;
    for (const auto& [id, kind] : BusinessConfig::instance().m_BusinessMap)
        keys.push_back("txt_business_name_" + std::to_string(id));
    for (const tagItemInStash& row : Config::instance().m_Stashs)
        keys.push_back("txt_item_name_" + std::to_string(row.ItemId));
    int shipped = 0;
    for (const Language& language : LANGUAGES) {
        if (!platform.Disk.ReadResource("XmlConfigs/Language" + std::to_string(language.Code) + ".xml")) continue;
        ++shipped;
        // Has to come before the lookups, which are meant for this language. The manager is
        // shared, so the switch outlasts the loop pass, and the last shipped language stays set
        // when the loop ends.
        LocalizeManager::Instance().ChangeLanguage(language.Code);
        for (const std::string& key : keys) EXPECT_TRUE(HasText(key)) << language.Name << " has no text " << key;
    }
    // Keeps the test from passing on nothing: if no language file were found, the loop would skip
    // them all and check no text.
    EXPECT_GT(shipped, 1);
}

// The two packs fill their reward rows with contents of their own, which the claim pays only when the catalogue has
// them.
TEST_F(CommonTable, EveryPackPaysItemsOfTheCatalogue) {
    // Both packs are initialised before their items are read, since the contents come from the
    // controllers and not from the reward rows.
    CleanTheStreetPackController::instance().Init();
    WeekendPackController::instance().Init();
    const std::pair<const char*, const PackController*> packs[] = {
        {"clean-the-street pack", &CleanTheStreetPackController::instance()},
        {"weekend pack", &WeekendPackController::instance()},
    };
    for (const auto& [name, pack] : packs) {
        // An empty pack would slip through the loop below without a single check, so emptiness is
        // tested on its own.
        EXPECT_FALSE(pack->PackItems.empty()) << name;
        for (const tagResourceItem& item : pack->PackItems) {
            EXPECT_TRUE(Config::instance().FindItem(item.ItemId)) << name << " pays item " << item.ItemId;
            EXPECT_GT(item.ItemNum, 0) << name << ", item " << item.ItemId;
        }
    }
}

}  // namespace
}  // namespace ostrel
