/*
 * Collects the constants that several parts of the game share, grouped in one namespace for each
 * area, and brings in the audio, preference and reward constants, so that including this header is
 * enough for them all. Some values are tied to others by arithmetic or by a matching colour, and
 * the compiler doesn't check those ties.
 */
#pragma once

#include <cstdint>

#include "engine/scene/Geometry.h"
#include "game/core/config/ConstAudio.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/config/ConstValueReward.h"

// The game's fixed numbers, by area.
namespace ostrel {

namespace ConstValue {
inline constexpr const char* GAME_NAME = "Ostrel";

inline constexpr std::uint8_t MANAGE_TYPE_FORCE = 1, MANAGE_TYPE_MAKER = 2, MANAGE_TYPE_TRADER = 3;
inline constexpr std::uint8_t MAFIA = 1, YAKUZA = 2, GANGSTAR = 3;
// Rarities count up from 0, while the capo and safe types around them start at 1, so 0 is a real
// rarity and can't stand for none.
inline constexpr std::uint8_t COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3;
inline constexpr std::uint8_t SAFE_FREE = 1, SAFE_GOLDEN = 2, SAFE_MYSTERY = 3;
// Each price belongs to the safe of the same name above; the free one costs 0.
inline constexpr int SAFE_FREE_DIAMOND_COST = 0, SAFE_GOLDEN_DIAMOND_COST = 20, SAFE_MYSTERY_DIAMOND_COST = 50;
// The upgrade board compares only with UPGRADE_x1 and treats any other value as xMax.
inline constexpr std::uint8_t UPGRADE_x1 = 0, UPGRADE_xMax = 1;

// BASE_RATIO is the width over the height, 1080 / 1920 = 0.5625; change the three together.
inline constexpr float SCREEN_WIDTH = 1080, SCREEN_HEIGHT = 1920, BASE_RATIO = 0.5625f;
inline constexpr Vec2 INIT_BIG_SCALE_POPUP{0.8f, 0.8f}, INIT_SCALE_POPUP{0.4f, 0.4f};
inline constexpr float DURATION_SCALE_POPUP = 0.3f;
inline constexpr int CAPO_PARENT_PANEL = 1, BUSI_PARENT_PANEL = 2;
inline constexpr float MIN_TIME_LOADING_PER_PART = 0.2f, MAX_TIME_LOADING_PER_PART = 0.4f;

// Each of these opens a colour tag, and the text after it must be closed with END_RICHTEXT or the
// colour runs on.
inline constexpr const char* GREEN_COLOR_RICHTEXT = "<color=#00FF00>";
inline constexpr const char* RED_COLOR_RICHTEXT = "<color=#FF0000>";
inline constexpr const char* YELLOW_COLOR_RICHTEXT = "<color=#FFFF00>";
inline constexpr const char* ORANGE_COLOR_RICHTEXT = "<color=#FFAA00>";
inline constexpr const char* END_RICHTEXT = "</color>";

inline constexpr std::uint8_t MAX_CAPO_FIGHT = 5;
inline constexpr std::uint8_t NUMBER_MAP_FIGHT = 3;
inline constexpr std::uint8_t INSTANT_NUMBER_FIGHT = 10;
// One step of the slanted grid on which fighters stand, in world units.
inline constexpr float TILEMAP_WIDTH = 1.73f, TILEMAP_HEIGHT = 0.84f;
inline constexpr float SHOOT_TIME_PER_SECOND = 0.64f;

inline constexpr std::uint8_t MAX_NUMBER_AVAILABLE_LOGIN_REWARD = 14;
inline constexpr int EXCLUSIVE_CONTRACT_TIME_IN_DAY = 7, EXCLUSIVE_CONTRACT_MAX_POINT_PER_LEVEL = 100;

// The hours and the seconds state the same length, 2 * 3600 = 7200, and must be changed together.
inline constexpr int ADD_VIDEO_BOOST_IN_HOUR = 2, ADD_VIDEO_BOOST_IN_SECOND = 7200, VIDEO_BOOST_MULTIPLIER = 2;
// Twelve hours, which is room for six boosts of 7200 seconds.
inline constexpr float MAX_TIME_VIDEO_BOOST_IN_SECOND = 43200;
// Three hours.
inline constexpr int TIMER_WAIT_FREE_SPIN_IN_SECOND = 10800;
// Four minutes and two minutes: the active time is half of the whole.
inline constexpr int FREE_GIFT_TIME_IN_SECOND = 240, FREE_GIFT_ACTIVE_TIME_IN_SECOND = 120;

inline constexpr std::uint8_t MAX_ADS_FREE_SAFE_PER_DAY = 8;
inline constexpr std::uint8_t MAX_ADS_FREE_SPIN_PER_DAY = 6;
inline constexpr std::uint8_t MAX_FREE_GIFT_CLAIM_PER_DAY = 10;
inline constexpr std::uint8_t MAX_ADS_HEAL_CAPO_CTW_PER_DAY = 6;
inline constexpr std::uint8_t MAX_ADS_VIDEO_BOOSTER_CTW_PER_DAY = 6;
// The largest value a std::uint8_t can hold, so a counter of that type can never pass it.
inline constexpr std::uint8_t MAX_PACK_CLEAN_THE_STREET_PER_DAY = 255;  // Counts as unlimited.

// In dollars, for when the store names no price.
inline constexpr float DEFAULT_PRICE_UNLOCK_PREMIUM_TASK = 10;
inline constexpr float DEFAULT_PRICE_CLEAN_THE_STREET_PACK = 10;
inline constexpr float DEFAULT_PRICE_WEEKEND_SALE_PACK = 20;
}  // namespace ConstValue

namespace ConstValueCapo {
inline constexpr float BASE_COST_UPGRADE = 1120, COST_MULTIPLIER_UPGRADE = 1.04f;
inline constexpr std::uint8_t MAX_NUMBER_SKILL = 3;
inline constexpr std::uint8_t TIME_IDLE_CAPO_IN_MINUTE = 30;  // Offline time that each owned capo covers.
inline constexpr int NUM_SHARD_OPEN_LEGENDARY_CAPO = 60;

// The same colours as the rich text tags below, as fractions of 255: 0x90 is 144, and 144 / 255 =
// 0.5647; 0xCC gives 0.8 and 0x80 gives 0.502. Change both forms together, or the text and the
// pictures of one rarity will differ.
inline constexpr Color RARE_COLOR{0, 0.5647059f, 1, 1}, EPIC_COLOR{0.8f, 0, 1, 1}, LEGENDARY_COLOR{1, 0.5019608f, 0, 1};
// A level the capo has is yellow; its outline is what makes it read on the tooltip's paper.
inline constexpr Color LEVEL_SKILL_UNLOCK_COLOR{1, 1, 0, 1};
inline constexpr Color LEVEL_SKILL_LOCK_COLOR{0.5019608f, 0.5019608f, 0.5019608f, 1};
inline constexpr const char* RARE_COLOR_RICHTEXT = "<color=#0090FF>";
inline constexpr const char* EPIC_COLOR_RICHTEXT = "<color=#CC00FF>";
inline constexpr const char* LEGENDARY_COLOR_RICHTEXT = "<color=#FF8000>";
inline constexpr const char* OPEN_REMAIN_COLOR_RICHTEXT = "<color=#00FF00>";
inline constexpr const char* BENEFIT_BUSI_COLOR = "<color=#0000FF>";
using ConstValue::END_RICHTEXT;
}  // namespace ConstValueCapo

namespace ConstValueBusiness {
// Seconds for the upgrade board's bar to fill. The floating gain there rises for four times as
// long, so this value sets the pace of both.
inline constexpr float TIME_EFFECT_UPGRADE = 0.12f;
inline constexpr float BOARD_UPGRADE_BUSINESS_HEIGHT = 750;
inline constexpr const char* FORCE_COLOR_RICHTEXT = "<color=#f47e02>";
inline constexpr const char* MAKER_COLOR_RICHTEXT = "<color=#0ba0ff>";
inline constexpr const char* TRADER_COLOR_RICHTEXT = "<color=#00e55c>";
using ConstValue::END_RICHTEXT;
// Plain labels without colour; the matching tag above and END_RICHTEXT go around them.
inline constexpr const char* FORCE_TEXT = "FORCE BIZ";
inline constexpr const char* MAKER_TEXT = "MAKER BIZ";
inline constexpr const char* TRADER_TEXT = "TRADER BIZ";
}  // namespace ConstValueBusiness

namespace ConstValueCigarFight {
inline constexpr float BASE_INCOME = 112, INCOME_MULTIPLIER = 1.04f, COEF_CONTROL_DIFF = 1.1288f;
inline constexpr float BASE_COEF_CIGAR_REWARD = 1.06f;
inline constexpr float COEF_CIGAR_ADS_REWARD_IN_CIGAR_FIGHT = 1.106f;
inline constexpr float COEF_CIGAR_REWARD_FREE_GIFT = 1.12f;
}  // namespace ConstValueCigarFight

namespace ConstValueCTW {
inline constexpr int REVIVAL_CAPO_CTW_DIAMOND_COST = 10, BLACK_MARKET_REFRESH_CAPOS_DIAMOND_COST = 10;
// The ids run from 1 to 7 inclusive, so the number must equal 7 - 1 + 1.
inline constexpr int MIN_CONTINENT_ID = 1, MAX_CONTINENT_ID = 7, NUMBER_CONTINENT = 7;
inline constexpr float MAX_CRIT_HIT_CHANGE = 0.6f, MAX_DODGE_CHANGE = 0.4f;
}  // namespace ConstValueCTW

namespace ConstValueCamera {
inline constexpr float ZOOM_TIME = 0.4f;
// The zoomed-in size is the smaller one, 0.8 of the normal 9.6.
inline constexpr float ZOOM_IN_SIZE = 7.68f, ZOOM_NORMAL_SIZE = 9.6f;
}  // namespace ConstValueCamera

}  // namespace ostrel
