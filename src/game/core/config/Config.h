#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Singleton.h"
#include "game/core/config/Enums.h"

namespace ostrel {

class TableRow;

// The rank from which each feature is available.
struct tagSystemConfig {
    std::uint8_t RankActiveInstantFight = 0, RankActiveOffice = 0, RankActiveExchangeCapo = 0;
    std::uint8_t RankActiveExclusiveContract = 0, RankActiveFreeGift = 0, RankActiveCollectCash = 0;
    std::uint8_t RankActiveLuckySpin = 0, RankActiveCleanTheStreetPack = 0, RankActiveConquerTheWorld = 0;
    std::uint8_t RankActivePiggyBank = 0;
};

struct tagItemConfig {
    int ItemID = 0;
    EItemType ItemTypeID = IT_Null;
    std::string ItemName, ItemIcon, ItemDec;
};

struct tagItemOnce {
    int ItemID = 0;
    double ItemNum = 0;
};

struct tagRewardConfig {
    int RewardID = 0;
    int RewardType = RT_Null;
    std::vector<tagItemOnce> RewardItemVec;
};

struct tagItemInStash {
    int Id = 0;
    std::uint8_t StashId = 0;
    int ItemId = 0;
    std::uint8_t ItemRarity = 0;
};

struct tagItemInBlackMarket {
    int Id = 0;
    std::uint8_t TypeId = 0;
    int ItemId = 0, ItemNum = 0, BlitzCoinCost = 0;
};

struct tagItemMap {
    std::map<int, tagItemConfig> m_ItemMap;
};

struct tagRewardMap {
    std::map<int, tagRewardConfig> m_RewardMap;
};

struct tagLoginCalendarConfig {
    std::map<std::uint8_t, int> m_RewardMap;  // Reward ids by day.
};

// The table that all subsystems share: feature ranks, items, rewards, the stash, the black market and the calendar.
class Config : public Singleton<Config> {
public:
    void Init();

    // Null when there is no such row.
    const tagItemConfig* FindItem(int itemId) const;
    tagRewardConfig* FindReward(int rewardId);
    // IT_Null for an unknown item.
    EItemType GetItemType(int itemId) const;

    tagSystemConfig m_SystemConfig;
    tagItemMap m_ItemInfo;
    tagRewardMap m_RewardConfig;
    std::vector<tagItemInStash> m_Stashs;
    tagLoginCalendarConfig m_LoginCalendarConfig;
    std::vector<tagItemInBlackMarket> m_BlackMarkets;

private:
    void LoadSystemConfig(const TableRow& root);
    void LoadStashConfig(const TableRow& root);
    void LoadBlackMarketConfig(const TableRow& root);
    void LoadLoginCalendarConfig(const TableRow& root);
    void LoadItemConfig(const TableRow& root);
    void LoadRewardConfig(const TableRow& root);
};

}  // namespace ostrel
