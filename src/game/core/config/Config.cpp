/*
 * Reads the CommonConfig table once into Config's public containers, one loader for each section,
 * and then answers lookups by id from the maps. Until Init has run the containers are empty, so
 * FindItem and FindReward return null.
 */
#include "game/core/config/Config.h"

#include <set>

#include "game/core/config/Table.h"

namespace ostrel {

// Run it once: the stash and black market lists are appended to without being cleared. No loader
// reads what another has filled, so their order is free.
void Config::Init() {
    const TableRow root = LoadTable("CommonConfig");
    LoadSystemConfig(root);
    LoadStashConfig(root);
    LoadBlackMarketConfig(root);
    LoadLoginCalendarConfig(root);
    LoadItemConfig(root);
    LoadRewardConfig(root);
}

// The pointer leads into the map itself, and stays valid as long as the entry is not erased.
const tagItemConfig* Config::FindItem(int itemId) const {
    const auto item = m_ItemInfo.m_ItemMap.find(itemId);
    return item == m_ItemInfo.m_ItemMap.end() ? nullptr : &item->second;
}

// Unlike FindItem it gives write access, and a change made through it is seen by everyone who uses
// the shared table.
tagRewardConfig* Config::FindReward(int rewardId) {
    const auto reward = m_RewardConfig.m_RewardMap.find(rewardId);
    return reward == m_RewardConfig.m_RewardMap.end() ? nullptr : &reward->second;
}

EItemType Config::GetItemType(int itemId) const {
    const tagItemConfig* item = FindItem(itemId);
    return item ? item->ItemTypeID : IT_Null;
}

// The only section that is a single row of named columns, not a list of rows.
void Config::LoadSystemConfig(const TableRow& root) {
    const TableRow row = root.Child("Systems");
    tagSystemConfig& ranks = m_SystemConfig;
    ranks.RankActiveInstantFight = row.Byte("RankActiveInstantFight");
    ranks.RankActiveOffice = row.Byte("RankActiveOffice");
    ranks.RankActiveExchangeCapo = row.Byte("RankActiveExchangeCapo");
    ranks.RankActiveExclusiveContract = row.Byte("RankActiveExclusiveContract");
    ranks.RankActiveFreeGift = row.Byte("RankActiveFreeGift");
    ranks.RankActiveCollectCash = row.Byte("RankActiveCollectCash");
    ranks.RankActiveLuckySpin = row.Byte("RankActiveLuckySpin");
    ranks.RankActiveCleanTheStreetPack = row.Byte("RankActiveCleanTheStreetPack");
    ranks.RankActiveConquerTheWorld = row.Byte("RankActiveConquerTheWorld");
    ranks.RankActivePiggyBank = row.Byte("RankActivePiggyBank");
}

void Config::LoadStashConfig(const TableRow& root) {
    // The saved stash holds one entry for each item, so a second row of an item could never be filled in.
    std::set<int> items;
    for (const TableRow& row : root.Child("Stashs").Rows("Item")) {
        const int item = row.Int("ItemID");
        // insert gives false in second when the item was already there, which is how a repeat is
        // noticed.
        if (!items.insert(item).second) row.Fail("ItemID", "repeats that of an earlier row");
        // The values are matched to tagItemInStash by position, so their order must follow its
        // fields.
        m_Stashs.push_back({row.Int("ID"), row.Byte("StashID"), item, row.Byte("ItemRarity")});
    }
}

void Config::LoadBlackMarketConfig(const TableRow& root) {
    for (const TableRow& row : root.Child("BlackMarket").Rows("Item")) {
        // Filled by position too. Several of these fields are ints, so swapping two would still
        // compile.
        m_BlackMarkets.push_back(
            {row.Int("ID"), row.Byte("TypeID"), row.Int("ItemID"), row.Int("ItemNum"), row.Int("BlitzCoinCost")});
    }
}

// The row's ID is the day and serves as the map's key.
void Config::LoadLoginCalendarConfig(const TableRow& root) {
    for (const TableRow& row : root.Child("LoginCalendar").Rows("Day"))
        row.AddUnique(m_LoginCalendarConfig.m_RewardMap, "ID", row.Byte("ID"), row.Int("RewardID"));
}

void Config::LoadItemConfig(const TableRow& root) {
    for (const TableRow& row : root.Child("Items").Rows("Item")) {
        tagItemConfig item{row.Int("ID"), static_cast<EItemType>(row.Byte("TypeID")), row.String("Name"),
                           row.String("ItemIcon"), row.String("ItemDec")};
        // The id is read beside a move of the same item. That is sound in either order, since
        // moving the struct only copies its int.
        row.AddUnique(m_ItemInfo.m_ItemMap, "ID", item.ItemID, std::move(item));
    }
}

void Config::LoadRewardConfig(const TableRow& root) {
    // Rewards nest a second list: each Item row inside a reward adds one entry, and a reward
    // without such rows keeps an empty list.
    for (const TableRow& row : root.Child("Rewards").Rows("Reward")) {
        tagRewardConfig reward{row.Int("RewardID"), row.Int("RewardType"), {}};
        for (const TableRow& item : row.Rows("Item"))
            reward.RewardItemVec.push_back({item.Int("ItemID"), item.Double("ItemNum")});
        row.AddUnique(m_RewardConfig.m_RewardMap, "RewardID", reward.RewardID, std::move(reward));
    }
}

}  // namespace ostrel
