/*
 * Names the entries of the saved preferences, one string for each value. The strings are what is
 * stored: changing one leaves the old value behind under the old key, and two equal ones would
 * overwrite each other.
 */
#pragma once

// The keys of the preferences. A TIMESTAMP key holds one of TimeUtil's stamps, SAVE_FINGERPRINT the save's fingerprint,
// every other an int.
namespace ostrel::ConstKeyPrefs {

inline constexpr const char* TIMESTAMP_FREE_SAFE = "ts_free_safe";
inline constexpr const char* TIMESTAMP_FREE_SPIN = "ts_free_spin";
inline constexpr const char* TIMESTAMP_FREE_INSTANT_FIGHT = "ts_free_if";
inline constexpr const char* TIMESTAMP_VIDEO_BOOST = "ts_vb";
inline constexpr const char* TIMESTAMP_REFRESH_DAILY_TASK = "ts_rdt";
inline constexpr const char* TIMESTAMP_REFRESH_EXCLUSIVE_CONTRACT = "ts_rec";
inline constexpr const char* TIMESTAMP_REFRESH_FREE_GIFT = "ts_rfg";
inline constexpr const char* TIMESTAMP_REFRESH_CLEAN_THE_STREET = "ts_cts";
inline constexpr const char* TIMESTAMP_REFRESH_WEEKEND_SALE_PACK = "ts_wsp";
// Stands among the stamps but is an int, as its lack of the ts_ prefix shows.
inline constexpr const char* ACTIVE_WEEKEND_SALE_PACK = "awsp";
inline constexpr const char* TIMESTAMP_REFRESH_CONQUER_THE_WORLD = "ts_ctw";
inline constexpr const char* COUNT_INSTANT_FIGHT_USED = "cifu";
// A day number comes round again each year, so it identifies a date only together with YEAR: day 5
// alone could be that of any year.
inline constexpr const char* DAY_OF_YEAR = "day_of_year";
inline constexpr const char* YEAR = "year";
inline constexpr const char* TOTAL_LOGIN_DAY = "tld";
inline constexpr const char* NUMBER_AVAILABLE_LOGIN_REWARD = "nalr";
inline constexpr const char* NUMBER_LOGIN_REWARD_RECEIVED = "nlrr";
// The daily counts from here on have their limits in ConstValue, for example
// MAX_ADS_FREE_SAFE_PER_DAY for this one.
inline constexpr const char* NUMBER_ADS_FREE_SAFE_PER_DAY = "nafspd";
// Spelled out in part because the bare initials would be nafspd, the key of the free safe's count
// just above.
inline constexpr const char* NUMBER_ADS_FREE_SPIN_PER_DAY = "naf_spin_pd";
inline constexpr const char* NUMBER_FREE_GIFT_PER_DAY = "nfgpd";
inline constexpr const char* NUMBER_PACK_CLEAN_STREET_PER_DAY = "npcspd";
inline constexpr const char* NUMBER_ADS_HEAL_CAPO_PER_DAY = "nahcpd";
inline constexpr const char* NUMBER_VIDEO_BOOSTER_CTW_PER_DAY = "nvbcpd";
inline constexpr const char* BUILDING_ACTIVE_ASSIGN_CAPO = "baac";
inline constexpr const char* TUTORIAL = "tutorial";
inline constexpr const char* STEP_UPGRADE_BUSINESS = "sub";
inline constexpr const char* ACTIVE_FREE_SAFE = "afs";
inline constexpr const char* SOUND = "sound";
inline constexpr const char* MUSIC = "music";
inline constexpr const char* PR_DAY_PLAY = "pr_dp";
// The save that the preferences were written with.
inline constexpr const char* SAVE_FINGERPRINT = "save_fp";

}  // namespace ostrel::ConstKeyPrefs
