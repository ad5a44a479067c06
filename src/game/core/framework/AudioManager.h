#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/core/config/ConstAudio.h"

namespace ostrel {

// Plays the effects and the music, as far as the player has them switched on. It is silent until Init.
class AudioManager : public Singleton<AudioManager> {
public:
    void Init();

    void PlaySound(const std::string& audioName, float volume = 1) const;
    // Cuts that effect short where it still plays.
    void StopSound(const std::string& audioName) const;
    // 0 for a name that is not an effect's.
    float GetLengthInSecond(const std::string& audioName) const;
    void PlayMusicFight() const;
    void PlayMusicStreet() const;
    void StopMusic() const;

    bool IsSoundOn() const { return bSoundOn; }
    bool IsMusicOn() const { return bMusicOn; }
    void TurnSound(bool bTurnOn);
    void TurnMusic(bool bTurnOn);

private:
    void PlayMusic(const std::string& clip) const;

    // Each clip's length in seconds; none for one that is missing.
    std::map<std::string, std::optional<float>, std::less<>> m_ListSounds, m_ListMusicFights, m_ListMusicStreets;
    bool m_LoadDone = false;
    bool bSoundOn = false, bMusicOn = false;
    Subscription closeClicks_;
};

inline void PlayClick() { AudioManager::instance().PlaySound(ConstAudio::SOUND_CLICK); }

}  // namespace ostrel
