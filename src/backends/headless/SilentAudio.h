#pragma once

#include <functional>
#include <vector>

#include "platform/Audio.h"

namespace ostrel {

// Remembers what would be heard. Every clip exists and lasts a second, unless LengthOf says otherwise.
class SilentAudio : public Audio {
public:
    static constexpr size_t EFFECTS_KEPT = 256;

    std::optional<float> ClipLength(const std::string& clip) override { return LengthOf(clip); }
    void PlayEffect(const std::string& clip, float) override {
        if (Effects.size() == EFFECTS_KEPT) Effects.erase(Effects.begin());
        Effects.push_back(clip);
    }
    void StopEffect(const std::string& clip) override { Stopped.push_back(clip); }
    void PlayMusic(const std::string& clip) override { Music = clip; }
    void StopMusic() override { Music.clear(); }
    void SetMusicVolume(float volume) override { MusicVolume = volume; }

    std::function<std::optional<float>(const std::string&)> LengthOf = [](const std::string&) { return 1.f; };
    std::vector<std::string> Effects;  // The latest, oldest first.
    std::vector<std::string> Stopped;  // Effects cut short, in order.
    std::string Music;
    float MusicVolume = 1;
};

}  // namespace ostrel
