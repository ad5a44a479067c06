/*
 * Defines plain integer ids for items, rewards, stash and shop entries, bottom tabs and task
 * targets. Most enumerators take their number from their position, so a new one belongs at the
 * end, or before the closing Max where there is one; put elsewhere, it would shift the ids after
 * it.
 */
#pragma once

// The ids that the tables, the saved game and several subsystems share.
namespace ostrel {

enum EItemType : int {
    IT_Null,
    IT_Cash,
    IT_Cigar,
    IT_Diamond,
    IT_IncomeMultiplier,
    IT_Capo,
    IT_Business,
    IT_Key,
    IT_Shard,
    IT_Resource,
    IT_BlitzCoin,
};

// The hundreds do not give the EItemType: II_Key_Golden is 602, while IT_Key is 7.
enum EItemId : int {
    II_Cash = 100,
    II_Cigar = 200,
    II_Diamond = 300,
    II_Key_Golden = 602,
    II_Key_Mystery = 603,
    II_Shard_Legendary_Capo = 701,
    // Numbered on from 801 in pairs, cash odd and cigar even: 2 hours is 803 and 804, 30 minutes
    // 813 and 814. CheatResourcePanelUI loops from the first to the last, so the run must stay
    // without gaps or foreign ids.
    II_Cash_1Hour = 801,
    II_Cigar_1Hour,
    II_Cash_2Hour,
    II_Cigar_2Hour,
    II_Cash_4Hour,
    II_Cigar_4Hour,
    II_Cash_6Hour,
    II_Cigar_6Hour,
    II_Cash_12Hour,
    II_Cigar_12Hour,
    II_Cash_24Hour,
    II_Cigar_24Hour,
    II_Cash_30Minute,
    II_Cigar_30Minute,
    II_BlitzCoin = 900,
};

enum ERewardType : int {
    RT_Null,
    RT_Mission,
    RT_CigarFight,
    RT_NewRank,
    RT_Business,
    RT_CigarIncome,
    RT_InstantFight,
    RT_ItemResource,
    RT_LoginCalendar,
    RT_ExclusiveContract,
    RT_FreeGift,
    RT_LuckySpin,
    RT_InAppPurchasePack,
    RT_ConquerTheWorldFight,
    RT_ItemInBlackMarket,
};

enum EStashId : int { SI_Resource = 1, SI_Capo };

enum EBlackMarketItemType : int { BMIT_LegendaryCapo = 1, BMIT_Normal };

// The tabs from left to right, and the index of GameDataModel::ListBottomUnlock.
enum EBottomPanel : int { BP_SafeShop, BP_Capo, BP_Street, BP_Office, BP_Fight, BP_Max };

// What a mission counts.
enum EventTargetType : int {
    ET_NULL,
    ET_Collect_Cash,
    ET_Collect_Cigar,
    ET_Spend_Cigar,
    ET_Upgrade_Busi,
    ET_Total_Level_Busi,
    ET_Pass_Fight,
    ET_Open_Safe,
    ET_Use_Instant_Fight,
    ET_Take_Business,
    ET_Automatic_Business,
    ET_Upgrade_Capo,
    ET_Exchange_Capo,
    ET_Own_Capo,
    ET_Evolve_Capo,
    ET_Collect_Cigar_Fight_Reward,
    ET_Open_FreeSafe,
    ET_Max,
};

// What a daily task counts.
enum DailyTaskEventTargetType : int {
    // Numbered apart from EventTargetType: passing a fight is 2 here and 6 there.
    DTET_NULL,
    DTET_Checkin,
    DTET_Pass_Fight,
    DTET_Upgrade_Capo,
    DTET_WatchVideos,
    DTET_Open_Free_Safe,
    DTET_Evolve_Capo,
    DTET_Use_Instant_Fight,
    DTET_Make_In_App_Purchase,
    DTET_Complete_All_Task,
    DTET_Max,
};

}  // namespace ostrel
