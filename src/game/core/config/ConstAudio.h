/*
 * Gives the sound clips constant names, so that a mistyped name fails to compile where a mistyped
 * string would not.
 */
#pragma once

// The names of the clips in Sounds/.
namespace ostrel::ConstAudio {

// The values must match the clips' names. A constant can be renamed freely along with its uses,
// but a changed value asks for another clip.
inline constexpr const char* SOUND_CLICK = "click";
inline constexpr const char* SOUND_OPEN_SAFE_START = "open_safe_start";
inline constexpr const char* SOUND_CONSTRUCT = "construct";
inline constexpr const char* SOUND_OPEN_SAFE_END = "open_safe_end";
inline constexpr const char* SOUND_CONSTRUCT_DONE = "construct_done";
inline constexpr const char* SOUND_OPEN_NEW_CAPO = "open_new_capo";
// The constant's spelling differs from the clip's: code must write UPGDARE, while the clip is
// named upgrade. The same goes for the xMAX one.
inline constexpr const char* SOUND_UPGDARE_x1 = "upgrade_x1";
inline constexpr const char* SOUND_OPEN_NEW_CAPO_END = "open_new_capo_end";
inline constexpr const char* SOUND_UPGDARE_xMAX = "upgrade_xMax";
inline constexpr const char* SOUND_FIGHT_WIN = "fight_win";
inline constexpr const char* SOUND_COLLECT_CASH = "collect_cash";
inline constexpr const char* SOUND_FIGHT_LOSE = "fight_lose";
inline constexpr const char* SOUND_CLAIM_REWARD_START = "claim_reward_start";
inline constexpr const char* SOUND_SHOOT = "shoot";
inline constexpr const char* SOUND_CLAIM_REWARD_END = "claim_reward_end";
// The clip is plain "die", without the fight prefix that the win and lose clips carry.
inline constexpr const char* SOUND_FIGHT_DIE = "die";
inline constexpr const char* SOUND_UNLOCK_SKILL = "unlock_skill";
inline constexpr const char* SOUND_SPIN_WHEEL = "spin_wheel";
inline constexpr const char* SOUND_NOTI_MISSION_DONE = "notify_mission_done";
inline constexpr const char* SOUND_WHEEL_RESULT = "wheel_result";
inline constexpr const char* SOUND_TYPEWRITER_1 = "typewriter_1";
inline constexpr const char* SOUND_TYPEWRITER_2 = "typewriter_2";
// Numbered variants are separate constants; adding one here doesn't by itself make any code play
// it.
inline constexpr const char* MUSIC_FIGHT_1 = "music_fight_1";
inline constexpr const char* MUSIC_FIGHT_2 = "music_fight_2";
inline constexpr const char* MUSIC_FIGHT_3 = "music_fight_3";
inline constexpr const char* MUSIC_FIGHT_4 = "music_fight_4";
inline constexpr const char* MUSIC_STREET_1 = "music_street_1";
inline constexpr const char* MUSIC_STREET_2 = "music_street_2";

}  // namespace ostrel::ConstAudio
