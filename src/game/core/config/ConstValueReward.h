/*
 * Holds compile-time integers alone, with no lookup or check, so each value has to stay equal to
 * the id of its row in the reward table.
 */
#pragma once

// Rows of the reward table that code names. Most are templates, filled in just before they are claimed.
namespace ostrel::ConstValueReward {

inline constexpr int REWARD_ID_CIGAR_INCOME = 3101;
inline constexpr int REWARD_ID_INSTANT_FIGHT = 3102;
// The cash ids 3111 to 3117 and the cigar ids 3121 to 3127 list the durations in the same order,
// so a cigar id is its cash id plus 10: 4 hours is 3113 and 3123. The 30-minute row closes each
// block, so a larger id does not mean a longer time.
inline constexpr int REWARD_ID_1HOUR_CASH = 3111;
inline constexpr int REWARD_ID_2HOUR_CASH = 3112;
inline constexpr int REWARD_ID_4HOUR_CASH = 3113;
inline constexpr int REWARD_ID_6HOUR_CASH = 3114;
inline constexpr int REWARD_ID_12HOUR_CASH = 3115;
inline constexpr int REWARD_ID_24HOUR_CASH = 3116;
inline constexpr int REWARD_ID_30MINUTE_CASH = 3117;
inline constexpr int REWARD_ID_1HOUR_CIGAR = 3121;
inline constexpr int REWARD_ID_2HOUR_CIGAR = 3122;
inline constexpr int REWARD_ID_4HOUR_CIGAR = 3123;
inline constexpr int REWARD_ID_6HOUR_CIGAR = 3124;
inline constexpr int REWARD_ID_12HOUR_CIGAR = 3125;
inline constexpr int REWARD_ID_24HOUR_CIGAR = 3126;
inline constexpr int REWARD_ID_30MINUTE_CIGAR = 3127;
inline constexpr int REWARD_ID_FREE_GIFT = 3501;
inline constexpr int REWARD_ID_LUCKY_SPIN = 3502;
inline constexpr int REWARD_ID_BONUS_LUCKY_SPIN = 3503;
inline constexpr int REWARD_ID_CLEAN_THE_STREET_PACK = 3601;
inline constexpr int REWARD_ID_WEEKEND_SALE_PACK = 3602;
inline constexpr int REWARD_ID_BUY_ITEM_IN_BLACK_MARKET = 4000;

}  // namespace ostrel::ConstValueReward
