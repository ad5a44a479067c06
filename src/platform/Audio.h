#pragma once

#include <optional>
#include <string>

namespace ostrel {

// One looping music source and any number of one-shot effects. A clip is the resource "Sounds/NAME.ogg".
class Audio {
public:
    virtual ~Audio() = default;

    // In seconds; none when there is no such clip. Known with or without a sound device.
    virtual std::optional<float> ClipLength(const std::string& clip) = 0;
    virtual void PlayEffect(const std::string& clip, float volume) = 0;
    // Cuts short whatever is still playing of that clip.
    virtual void StopEffect(const std::string& clip) = 0;
    virtual void PlayMusic(const std::string& clip) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace ostrel
