#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace ostrel {

// Music and effects through SDL2_mixer. Without a sound device the game plays on in silence: clips still have their
// lengths, read from the files themselves.
class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Why there is no sound; empty when there is.
    const std::string& Silence() const { return silence_; }

    std::optional<float> ClipLength(const std::string& clip) override;
    void PlayEffect(const std::string& clip, float volume) override;
    void StopEffect(const std::string& clip) override;
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

private:
    std::string silence_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::string, std::optional<float>> lengths_;
    _Mix_Music* music_ = nullptr;
    std::string musicClip_;
};

// The length in seconds of an Ogg Vorbis stream: the last page's sample position over the rate. None when the bytes
// are not one.
std::optional<float> OggVorbisLength(std::string_view bytes);

}  // namespace ostrel
