/*
 * Expands one list of names twice, first into the enumerators of KeyConfigText and then into an
 * array of the same names as strings. Because both come from the same list in the same order, an
 * enumerator's number is also the index of its name. Callers pass an enumerator, so a misspelt key
 * fails to compile, and KeyName turns it back into the spelling that the language files use. A new
 * text needs one more KEY entry in the list and no change to either expansion. Changing the
 * spelling of an entry changes the key that is looked up, so the language files have to change
 * with it.
 */
#pragma once

#include <string_view>

namespace ostrel {

// Every text of the game, by the name that it has in the language files.
// clang-format off
#define OSTREL_TEXT_KEYS(KEY) \
    KEY(lbl_capo) KEY(lbl_safe_shop) KEY(lbl_street) KEY(lbl_office) KEY(lbl_fight) KEY(txt_mission) \
    KEY(txt_detail_mission) KEY(txt_collect) KEY(txt_collect_cash) KEY(txt_cash) KEY(txt_energy) KEY(txt_spend) \
    KEY(txt_hint_energy) KEY(txt_upgrade) KEY(txt_to_level) KEY(txt_total_level_of_businesses) \
    KEY(txt_upgrade_bussinesses) KEY(txt_pass_a_fight) KEY(txt_pass_energy_fight) KEY(txt_open_free_safe) \
    KEY(txt_open_free_safe_SafeShop) KEY(txt_use_instant_fight) KEY(txt_use_instant_fight_function) KEY(txt_time) \
    KEY(txt_times) KEY(txt_take) KEY(txt_automate) KEY(txt_by_assigning_a_capo_to_it) KEY(txt_require_capo_lv) \
    KEY(txt_capos) KEY(txt_capo) KEY(txt_exchange) KEY(txt_card) KEY(txt_cards) KEY(txt_add_star_to_capo) \
    KEY(txt_add_star_to_capos) KEY(txt_own_capos) KEY(txt_own_capos_level) KEY(txt_collect_energy_fight_reward) \
    KEY(txt_take_new_business) KEY(txt_buy_it_with) KEY(txt_take_it_with) KEY(lbl_rare_upper) KEY(lbl_epic_upper) \
    KEY(lbl_legendary_upper) KEY(txt_cost_reduction) KEY(txt_automation) KEY(txt_rank_upper) KEY(txt_energy_fight) \
    KEY(lbl_end) KEY(txt_refreshes_in) KEY(txt_family_bonus) KEY(txt_income) KEY(txt_claim) KEY(txt_to_revival) \
    KEY(txt_tribute) KEY(txt_immediately_add) KEY(txt_contract_level) KEY(txt_own) KEY(txt_day) KEY(txt_cash_income) \
    KEY(txt_for) KEY(txt_hours) KEY(txt_acquire) KEY(txt_hour_worth_of_cash_instantly) \
    KEY(txt_minutes_worth_of_cash_instantly) KEY(txt_ends_in) KEY(txt_available) KEY(txt_current_street_and_cash) \
    KEY(txt_open) KEY(txt_you_need_to_finish) KEY(txt_chance_of_obtaining) KEY(txt_more_time_for_a_guaranteed) \
    KEY(txt_your) KEY(txt_reset_in) KEY(txt_max) KEY(lbl_daily_rewards) KEY(lbl_total_login_days) KEY(lbl_week1) \
    KEY(lbl_week2) KEY(lbl_week3) KEY(lbl_week4) KEY(lbl_available_rewards) KEY(lbl_collect) KEY(lbl_mystery_key) \
    KEY(lbl_item_details) KEY(lbl_collect_60_shards) KEY(lbl_select_amount) KEY(lbl_use) KEY(lbl_family) \
    KEY(lbl_the_merchant_of_venice) KEY(lbl_headshot_tier_III) KEY(lbl_capo_got_effect) KEY(lbl_pick) \
    KEY(lbl_free_boost) KEY(lbl_pick_a_boost_immediately) KEY(lbl_free_upper) KEY(lbl_attributes) \
    KEY(lbl_power_upper) KEY(lbl_booster) KEY(lbl_dodge) KEY(lbl_headshot) KEY(lbl_revival) KEY(lbl_heal) \
    KEY(lbl_safe_shop_upper) KEY(lbl_safe) KEY(lbl_package) KEY(lbl_cash) KEY(lbl_diamond) KEY(lbl_free_safe) \
    KEY(lbl_open_upper) KEY(lbl_golden_safe) KEY(lbl_mystery_safe) KEY(lbl_cash_for_1_hour) KEY(lbl_drop_rate) \
    KEY(lbl_rare) KEY(lbl_1_capo_idle_earning_limit) KEY(lbl_get_2_hours_energys) \
    KEY(lbl_1_capo_offline_earning_limit) KEY(lbl_fight_10_times_automatically) KEY(lbl_your_capos_20) \
    KEY(lbl_increase_the_income_by_3x) KEY(lbl_increase_the_income_by_x10) KEY(lbl_chance_of_obtaining_rare_epic) \
    KEY(lbl_get_free_spin_in) KEY(lbl_missions) KEY(lbl_rewards) KEY(lbl_resource) KEY(lbl_all) \
    KEY(lbl_acquire_24_hours_worth_of_cash) KEY(lbl_boosts_are_full) KEY(lbl_immediately_add_100_gold) \
    KEY(lbl_use_redundant_capo_cards_to_exchange) KEY(lbl_watch_a_video) KEY(lbl_nothing_comes_for_free_life) \
    KEY(lbl_refresh_capos) KEY(lbl_complete) KEY(lbl_active) KEY(lbl_while_you_were_away) KEY(lbl_pick_booster) \
    KEY(lbl_black_market) KEY(lbl_to_revival_walter) KEY(lbl_extra_energy_from_instant_fights) KEY(lbl_few_diamonds) \
    KEY(lbl_income_upper) KEY(lbl_skill_level_up) KEY(lbl_exchange_success) KEY(lbl_the_following_will_be_exchanged) \
    KEY(lbl_select_capos) KEY(lbl_exchange_upper) KEY(lbl_instant_fight_upper) KEY(lbl_sound) KEY(lbl_spin) \
    KEY(lbl_hide_tutorial) KEY(lbl_add_diamond) KEY(lbl_music) KEY(lbl_earnings) KEY(lbl_rank) KEY(lbl_information) \
    KEY(lbl_claim_x2) KEY(lbl_skip_waiting_spin) KEY(lbl_congratulations) KEY(lbl_claim_reward) KEY(lbl_video_boost) \
    KEY(lbl_conquer_the_world) KEY(lbl_battle) KEY(lbl_shuffle) KEY(lbl_begin_fight) KEY(lbl_instant_fight) \
    KEY(lbl_clean_the_streets) KEY(lbl_you_have_won) KEY(lbl_loading) KEY(lbl_get_premium) KEY(lbl_alert_upper) \
    KEY(lbl_failed_fights) KEY(lbl_passed_fights) KEY(lbl_unlock_premium_tasks) KEY(lbl_basic_tasks) \
    KEY(lbl_get_immediately) KEY(lbl_let_collect_cash_from_buildings) KEY(lbl_mission_refresh) KEY(lbl_you_will_get) \
    KEY(lbl_enemy) KEY(lbl_you_can_try) KEY(lbl_income_up) KEY(lbl_max_level) KEY(lbl_fight_power) \
    KEY(lbl_capos_needed) KEY(lbl_idle_time) KEY(lbl_skill) KEY(lbl_add_star_upper) KEY(lbl_new_capo_upper) \
    KEY(lbl_welcome_back) KEY(lbl_choose_target) KEY(lbl_manager) KEY(lbl_lucky_man) KEY(lbl_you_got_the_following) \
    KEY(lbl_choose_wisely_boos) KEY(lbl_go_to_a_new_street) KEY(lbl_offline_time) KEY(lbl_mission_upper) \
    KEY(ET_Story_1) KEY(ET_Story_2) KEY(ET_Mission_1_1) KEY(ET_Mission_1_2) KEY(ET_Mission_1_3) KEY(ET_Mission_2_1) \
    KEY(ET_Mission_2_2) KEY(ET_Mission_3) KEY(ET_Mission_4_1) KEY(ET_Mission_4_2) KEY(ET_Mission_4_3) \
    KEY(ET_Mission_5_1) KEY(ET_Mission_5_2) KEY(ET_Mission_6_1) KEY(ET_Mission_6_2) KEY(ET_End_Rank_1) \
    KEY(ET_Rank_2_Mission_1_1) KEY(ET_Rank_2_Mission_1_2) KEY(ET_Rank_2_Mission_2) KEY(ET_Rank_2_Mission_3_1) \
    KEY(ET_Rank_2_Mission_3_2) KEY(ET_Rank_2_Mission_4) KEY(ET_Rank_2_Mission_6) KEY(ET_Rank_2_Mission_9) \
    KEY(ET_Rank_2_Mission_10) KEY(ET_End_Rank_2) KEY(ET_Rank_3_Mission_1_1) KEY(ET_Rank_3_Mission_1_2) \
    KEY(ET_Rank_3_Mission_1_Lose) KEY(ET_Rank_3_Mission_4) KEY(ET_Rank_3_Mission_6_1) KEY(ET_Rank_3_Mission_6_2) \
    KEY(ET_Rank_3_Mission_6_Lose_1) KEY(ET_Rank_3_Mission_6_Lose_2) KEY(ET_Rank_3_Mission_7_1) \
    KEY(ET_Rank_3_Mission_7_2) KEY(ET_Rank_3_Mission_9_1) KEY(ET_Rank_3_Mission_9_2) KEY(ET_Rank_3_Mission_10) \
    KEY(ET_Rank_3_Mission_11) KEY(ET_Rank_3_Mission_12_1) KEY(ET_Rank_3_Mission_12_2) KEY(ET_Rank_3_Mission_13) \
    KEY(ET_End_Rank_3) KEY(ET_Rank_4_Mission_1_1) KEY(ET_Rank_4_Mission_1_2) KEY(ET_Rank_4_Mission_1_3) \
    KEY(ET_Rank_4_Mission_1_4) KEY(RULE_EXCLUSIVE_CONTRACT_1) KEY(RULE_EXCLUSIVE_CONTRACT_2) \
    KEY(RULE_LOGIN_CALENDAR) KEY(RULE_CONQUER_THE_WORLD) KEY(lbl_how_to_play) \
    KEY(lbl_exchange_duplicate_capos_for_a) KEY(none) KEY(lbl_hint_open_safe_in_shop) KEY(lbl_fight_upper) \
    KEY(lbl_get_it_now) KEY(lbl_language) KEY(txt_increase_the_income_by_x) KEY(txt_when_you_manage_the) \
    KEY(lbl_investor) KEY(txt_reduce_the_upgrade_cost) KEY(lbl_time_cruncher) KEY(txt_accelerate_the_production) \
    KEY(lbl_basic) KEY(lbl_capo_income) KEY(txt_capo_rank) KEY(txt_capo_skill) KEY(lbl_login_daily) \
    KEY(lbl_pass_1_fights_excluding) KEY(lbl_upgrade_capo) KEY(txt_upgrade_capos) KEY(lbl_couch_potato) \
    KEY(txt_watch) KEY(txt_video) KEY(txt_videos) KEY(txt_safe_cracker) KEY(txt_mafia_money) KEY(txt_make_an_in_app) \
    KEY(txt_hard_working) KEY(txt_complete_all_missions) KEY(txt_task) KEY(txt_detail_task) KEY(lbl_premium_tasks) \
    KEY(lbl_go) KEY(lbl_cash_for_10_minutes) KEY(lbl_cash_for_4_hours) KEY(lbl_cash_for_24_hours) \
    KEY(lbl_fistful_diamonds) KEY(lbl_many_diamonds) KEY(lbl_pouch_diamonds) KEY(lbl_box_diamonds) \
    KEY(lbl_safe_diamonds) KEY(lbl_improve_contract_level) KEY(lbl_auto_select) KEY(txt_auto_select) \
    KEY(txt_use_to_open_golden) KEY(txt_use_to_open_mystery) KEY(txt_use_to_buy_goods) \
    KEY(txt_shards_to_obtain_a_random) KEY(txt_get) KEY(txt_income_immediately) KEY(txt_cash_immediately) \
    KEY(txt_energy_immediately) KEY(txt_diamonds_can_be_used_to_open) KEY(txt_item_name_602) KEY(txt_item_name_603) \
    KEY(txt_item_name_701) KEY(txt_item_name_801) KEY(txt_item_name_802) KEY(txt_item_name_803) \
    KEY(txt_item_name_804) KEY(txt_item_name_805) KEY(txt_item_name_806) KEY(txt_item_name_807) \
    KEY(txt_item_name_808) KEY(txt_item_name_809) KEY(txt_item_name_810) KEY(txt_item_name_811) \
    KEY(txt_item_name_812) KEY(txt_item_name_813) KEY(txt_item_name_814) KEY(txt_item_name_900) \
    KEY(txt_item_name_300) KEY(txt_common) KEY(txt_rare) KEY(txt_epic) KEY(txt_legendary) KEY(txt_capo_upper) \
    KEY(lbl_while_you_were_away_you_earned) KEY(lbl_let_collect_cash_from_your_buildings) KEY(lbl_welcome_back_boss) \
    KEY(txt_claim_energy_everyday) KEY(txt_idle_energies_energy_fight) KEY(lbl_capos_of) KEY(lbl_defeat_upper) \
    KEY(lbl_get_more_powerful_capo) KEY(lbl_adjust_battle_formation) KEY(lbl_fight_power_tier1) \
    KEY(lbl_fight_power_tier2) KEY(lbl_fight_power_tier3) KEY(lbl_hp_tier1) KEY(lbl_hp_tier2) KEY(lbl_hp_tier3) \
    KEY(lbl_critical_tier1) KEY(lbl_critical_tier2) KEY(lbl_critical_tier3) KEY(lbl_dodge_tier_1) \
    KEY(lbl_dodge_tier_2) KEY(lbl_dodge_tier_3) KEY(lbl_increment_the_fight_power) KEY(lbl_increment_the_hp_of_all) \
    KEY(lbl_gain) KEY(lbl_headshot_change_for_all) KEY(lbl_dodge_change_for_all) KEY(lbl_capos_by) \
    KEY(lbl_headshot_deal_x2_damage) KEY(lbl_select_the_capos_who_enter) KEY(lbl_you_will_keep_the_following) \
    KEY(lbl_you_will_get_the_following) KEY(lbl_capo_info_upper) KEY(lbl_assign_a_capo_to_manage_the_bussiness) \
    KEY(lbl_auto) KEY(lbl_production_time) KEY(lbl_assign) KEY(lbl_working_upper) KEY(lbl_recall) \
    KEY(lbl_capo_suitable) KEY(lbl_are_you_sure) KEY(lbl_reassign_this_capo_to_new_bussiness) KEY(lbl_to_be_found) \
    KEY(lbl_new_street) KEY(lbl_confirm) KEY(lbl_get_for_free_in) KEY(lbl_skip_waiting_open_now) KEY(lbl_you_own) \
    KEY(lbl_tap_to_continue) KEY(lbl_press_back_again_to_exit) KEY(lbl_piggy_bank) \
    KEY(lbl_your_diamonds_stay_safe_till_you) KEY(lbl_the_piggy_bank_is_full) \
    KEY(lbl_completing_any_mission_will_get) KEY(lbl_break_now_for) KEY(lbl_play_more_save_more) \
    KEY(lbl_jp_collect_shards_to_obtain_random) KEY(lbl_jp_get_income_immediately) KEY(lbl_jp_get_cash_immediately) \
    KEY(lbl_jp_get_energy_immediately) KEY(lbl_jp_x2_cash_income_hour) KEY(lbl_jp_x2_cash_income) \
    KEY(lbl_jp_accquire_hour_worth) KEY(lbl_jp_accquire_hours_worth) KEY(lbl_jp_accquire_minutes_worth) \
    KEY(lbl_jp_completing_any_mission) KEY(lbl_jp_your_capos) KEY(lbl_jp_chance_of_obtaining_rare_epic_legendary) \
    KEY(lbl_jp_chance_of_obtaning_epic_legendary) KEY(lbl_jp_open_more_time_guaranteed_rare) \
    KEY(lbl_jp_open_more_time_guaranteed_epic) KEY(lbl_jp_open_more_time_guaranteed_legendary) \
    KEY(txt_business_name_1) KEY(txt_business_name_2) KEY(txt_business_name_4) KEY(txt_business_name_5) \
    KEY(txt_business_name_8) KEY(txt_business_name_9) KEY(txt_business_name_12) KEY(txt_business_name_13) \
    KEY(txt_business_name_15) KEY(txt_business_name_17) KEY(txt_business_name_19) KEY(txt_business_name_20) \
    KEY(lbl_jp_des_booster_power) KEY(lbl_jp_des_booster_hp) KEY(lbl_jp_des_booster_headshot) \
    KEY(lbl_jp_des_booster_dodge) KEY(lbl_jp_skill_increase_income) KEY(lbl_jp_skill_reduce_upgrade_cost) \
    KEY(lbl_jp_skill_accelerate_production_time) KEY(lbl_jp_ec_add_gold_point) KEY(lbl_jp_task_upgrade_capo) \
    KEY(lbl_jp_task_upgrade_capos) KEY(lbl_jp_task_watch_video) KEY(lbl_jp_task_watch_videos) \
    KEY(lbl_jp_task_open_free_safe) KEY(lbl_jp_task_evolve_capo) KEY(lbl_jp_task_evolve_capos) \
    KEY(lbl_jp_task_use_instant_fight) KEY(lbl_jp_task_use_instant_fights) KEY(lbl_jp_mission_collect_cash) \
    KEY(lbl_jp_mission_collect_energy) KEY(lbl_jp_mission_spend_energy) KEY(lbl_jp_mission_hint_spend_energy) \
    KEY(lbl_jp_mission_title_upgrade_business) KEY(lbl_jp_mission_upgrade_business) \
    KEY(lbl_jp_mission_use_instant_fight) KEY(lbl_jp_mission_use_instant_fights) KEY(lbl_jp_mission_auto_business) \
    KEY(lbl_jp_mission_upgrade_capo) KEY(lbl_jp_mission_upgrade_capos) KEY(lbl_jp_mission_title_exchange_capo_card) \
    KEY(lbl_jp_mission_exchange_capo) KEY(lbl_jp_mission_exchange_capos) KEY(lbl_jp_mission_evolve_capo) \
    KEY(lbl_jp_mission_evolve_capos) KEY(lbl_jp_mission_own_capo_level) \
    KEY(lbl_jp_mission_collect_energy_fight_reward) KEY(lbl_jp_mission_collect_energy_fight_rewards) \
    KEY(lbl_jp_own_capo_of) KEY(lbl_jp_bonus_extra_energy_from_fight) KEY(lbl_jp_bonus_idle_energy_from_fight) \
    KEY(lbl_victory) KEY(lbl_defeat) KEY(lbl_haveing_fun) KEY(lbl_please_give_5_star) KEY(lbl_you) \
    KEY(lbl_exclusive_contract)
// clang-format on

#define OSTREL_ENUMERATOR(name) name,
// Values count up from 0 in list order: lbl_capo is 0, lbl_safe_shop 1, lbl_street 2. An entry
// added or removed in the middle renumbers those after it, so the name, not the number, is what
// can be kept outside the program. The entry none is an ordinary one far down the list, so a
// zero-initialised KeyConfigText means lbl_capo and not none. A name listed twice does not
// compile. The enum is scoped, which lets a key such as RULE_LOGIN_CALENDAR share its name with
// the function in ConstValueString and keeps the ET_ keys apart from the enumerators of
// EventTargetType.
enum class KeyConfigText : int { OSTREL_TEXT_KEYS(OSTREL_ENUMERATOR) };
#undef OSTREL_ENUMERATOR

// The # operator makes a string literal of the argument exactly as it is spelled, so KEY(txt_cash)
// becomes "txt_cash" followed by a comma. It does not expand the argument first, whereas
// OSTREL_ENUMERATOR does: a macro that happened to be called like a key, none for instance, would
// change the enumerator but not the string. The comma after the last entry is allowed both in an
// enum and in an array initialiser, so the list needs no special last element. Both helper macros
// are undefined right after use, while OSTREL_TEXT_KEYS stays defined for whoever includes this
// header.
#define OSTREL_NAME(name) #name,
// The array takes its length from the initialisers, so it holds one string for each enumerator and
// there is no count to keep up to date. It must go on being built from OSTREL_TEXT_KEYS: sorting
// it or editing it by hand would pair keys with the names of others, and the compiler would not
// notice. Being inline, it is one array for the whole program, however many sources include the
// header. Its elements point to string literals, which live until the program ends.
inline constexpr const char* TEXT_KEY_NAMES[] = {OSTREL_TEXT_KEYS(OSTREL_NAME)};
#undef OSTREL_NAME

// Works by index alone: KeyName(KeyConfigText::lbl_street) casts the key to 2 and returns
// TEXT_KEY_NAMES[2], which is "lbl_street". The result is the name of the text, not the translated
// text. There is no range check, so the key must be one of the listed enumerators; a number cast
// to KeyConfigText has to be from 0 to below the length of the array. The view needs no allocation
// and may be kept for as long as the program runs, since it refers to a string literal. As the
// function is constexpr, it can also be used where a compile-time constant is needed.
constexpr std::string_view KeyName(KeyConfigText key) { return TEXT_KEY_NAMES[static_cast<int>(key)]; }

}  // namespace ostrel
