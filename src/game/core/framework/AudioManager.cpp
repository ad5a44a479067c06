/*
 * Looks up the clips once in Init, then answers requests to play from those tables and from two
 * switches kept in the preferences. Effects and music have separate tables, and a name plays only
 * if its table holds a length for it. Music goes through PlayMusic, which replaces the tune that
 * is running. Until Init has run, both switches are off and the tables are empty.
 */
#include "game/core/framework/AudioManager.h"

#include <array>

#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/Board.h"
#include "game/core/state/PersistData.h"
#include "platform/Audio.h"
#include "platform/Preferences.h"

namespace ostrel {

namespace {

constexpr std::array SOUNDS{
    ConstAudio::SOUND_CLICK,
    ConstAudio::SOUND_CONSTRUCT,
    ConstAudio::SOUND_CONSTRUCT_DONE,
    ConstAudio::SOUND_UPGDARE_x1,
    ConstAudio::SOUND_UPGDARE_xMAX,
    ConstAudio::SOUND_COLLECT_CASH,
    ConstAudio::SOUND_CLAIM_REWARD_START,
    ConstAudio::SOUND_CLAIM_REWARD_END,
    ConstAudio::SOUND_TYPEWRITER_1,
    ConstAudio::SOUND_TYPEWRITER_2,
    ConstAudio::SOUND_OPEN_SAFE_START,
    ConstAudio::SOUND_OPEN_SAFE_END,
    ConstAudio::SOUND_OPEN_NEW_CAPO,
    ConstAudio::SOUND_OPEN_NEW_CAPO_END,
    ConstAudio::SOUND_NOTI_MISSION_DONE,
    ConstAudio::SOUND_UNLOCK_SKILL,
    ConstAudio::SOUND_FIGHT_WIN,
    ConstAudio::SOUND_FIGHT_LOSE,
    ConstAudio::SOUND_SHOOT,
    ConstAudio::SOUND_FIGHT_DIE,
    ConstAudio::SOUND_SPIN_WHEEL,
    ConstAudio::SOUND_WHEEL_RESULT,
};
constexpr std::array listMusicFights{ConstAudio::MUSIC_FIGHT_1, ConstAudio::MUSIC_FIGHT_2, ConstAudio::MUSIC_FIGHT_3,
                                     ConstAudio::MUSIC_FIGHT_4};
constexpr std::array listMusicStreets{ConstAudio::MUSIC_STREET_1, ConstAudio::MUSIC_STREET_2};

// From this rank on, the second street tune plays now and then.
constexpr int RANK_SECOND_STREET_TUNE = 3;
// Compared with a draw from 0 to 1: 0.7 picks the second tune, 0.5 the first.
constexpr float SECOND_STREET_TUNE_ABOVE = 0.66f;

Audio& Device() { return *Application::GetPlatform().audio; }

// A template because the name lists are arrays of different sizes, and so of different types.
template <class Names>
void Load(const Names& names, std::map<std::string, std::optional<float>, std::less<>>& clips) {
    for (const char* name : names) {
        const std::optional<float> length = Device().ClipLength(name);
        if (!length) Log::ContentFault(std::string("no sound clip Sounds/") + name);
        // A missing clip gets an entry too, with no length, so it is reported once here and later
        // requests for it stay silent.
        clips.emplace(name, length);
    }
}

}  // namespace

void AudioManager::Init() {
    // A second call changes nothing, so the clips are not looked up or reported again.
    if (m_LoadDone) return;
    Load(SOUNDS, m_ListSounds);
    Load(listMusicFights, m_ListMusicFights);
    Load(listMusicStreets, m_ListMusicStreets);
    // With nothing stored yet, sound and music are both on.
    bSoundOn = Prefs().GetInt(ConstKeyPrefs::SOUND, 1) != 0;
    bMusicOn = Prefs().GetInt(ConstKeyPrefs::MUSIC, 1) != 0;
    // Every board's close button clicks.
    closeClicks_ = Board::OnCloseClick.Subscribe([] { PlayClick(); });
    m_LoadDone = true;
}

void AudioManager::PlaySound(const std::string& audioName, float volume) const {
    if (!bSoundOn) return;
    const auto clip = m_ListSounds.find(audioName);
    // Only effects are looked up here, so the name of a music clip plays nothing.
    if (clip != m_ListSounds.end() && clip->second) Device().PlayEffect(audioName, volume);
}

void AudioManager::StopSound(const std::string& audioName) const { Device().StopEffect(audioName); }

float AudioManager::GetLengthInSecond(const std::string& audioName) const {
    const auto clip = m_ListSounds.find(audioName);
    // Gives 0 both for an unknown name and for an effect whose clip is missing.
    return clip != m_ListSounds.end() ? clip->second.value_or(0.f) : 0.f;
}

void AudioManager::PlayMusic(const std::string& clip) const {
    Device().StopMusic();
    Device().SetMusicVolume(1);
    Device().PlayMusic(clip);
}

void AudioManager::PlayMusicFight() const {
    if (!bMusicOn) return;
    // The bound is the size of the list, 4, so the index is valid only because Range leaves its
    // upper bound out.
    const char* name = listMusicFights[Random::Range(0, static_cast<int>(listMusicFights.size()))];
    if (const auto clip = m_ListMusicFights.find(name); clip != m_ListMusicFights.end() && clip->second)
        PlayMusic(name);
}

void AudioManager::PlayMusicStreet() const {
    if (!bMusicOn) return;
    // Below the rank no number is drawn and the first tune is chosen.
    const bool second =
        SavedGame().RankId >= RANK_SECOND_STREET_TUNE && Random::Range(0.f, 1.f) > SECOND_STREET_TUNE_ABOVE;
    const char* name = listMusicStreets[second ? 1 : 0];
    // If the chosen clip is missing, PlayMusic is not reached and the tune already running goes
    // on.
    if (const auto clip = m_ListMusicStreets.find(name); clip != m_ListMusicStreets.end() && clip->second)
        PlayMusic(name);
}

void AudioManager::StopMusic() const { Device().StopMusic(); }

void AudioManager::TurnSound(bool bTurnOn) {
    // An unchanged switch writes no preference. Switching off bars new effects but does not cut
    // short one that is playing.
    if (bTurnOn == bSoundOn) return;
    bSoundOn = bTurnOn;
    Prefs().SetInt(ConstKeyPrefs::SOUND, bTurnOn ? 1 : 0);
}

void AudioManager::TurnMusic(bool bTurnOn) {
    if (bTurnOn == bMusicOn) return;
    // Set before the call below, since PlayMusicStreet returns at once while this is false.
    bMusicOn = bTurnOn;
    Prefs().SetInt(ConstKeyPrefs::MUSIC, bTurnOn ? 1 : 0);
    if (bTurnOn) {
        PlayMusicStreet();
    } else {
        StopMusic();
    }
}

}  // namespace ostrel
