/*
 * Plays effects and looping music through SDL_mixer, and works out clip lengths by reading the Ogg
 * files directly. The constructor decides once whether there is sound: a reason left in silence_
 * turns the playing methods into no-ops, while ClipLength still answers. Effects and lengths are
 * cached by clip name, and one piece of music is held at a time.
 */
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "backends/host/Resources.h"

namespace ostrel {
namespace {

constexpr int RATE = 44100, CHANNELS = 2, BUFFER_FRAMES = 1024, EFFECT_CHANNELS = 16;

std::string ClipFile(const std::string& clip) { return "Sounds/" + clip + ".ogg"; }

// The first page of an Ogg stream lies in its first few kilobytes and its last page in the last 64 KiB, however long
// the music: a length needs only those two ends, not the megabytes between them.
constexpr std::streamoff HEAD_BYTES = 4096, TAIL_BYTES = 65536;

std::optional<std::string> ReadEnds(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    const auto read = [&file](std::streamoff from, std::streamoff count) {
        std::string bytes(static_cast<std::size_t>(count), '\0');
        file.seekg(from);
        file.read(bytes.data(), count);
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
        return bytes;
    };
    // Up to 69632 bytes the two ends would meet or overlap, so the file is read whole. At 1000000
    // bytes the tail starts at 934464.
    if (size <= HEAD_BYTES + TAIL_BYTES) return read(0, size);
    std::string head = read(0, HEAD_BYTES);
    return head + read(size - TAIL_BYTES, TAIL_BYTES);
}

// Reads a little-endian number from its highest byte down: 44 AC 00 00 in hex gives 44100. The
// caller checks that the bytes are there.
std::uint64_t Little(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<float> OggVorbisLength(std::string_view bytes) {
    // The identification header opens the first page: "OggS", 27 bytes of page header and its segment table, then
    // "\x01vorbis", the version (4 bytes), the channels (1) and the rate (4).
    if (bytes.size() < 28 || !bytes.starts_with("OggS")) return std::nullopt;
    // Byte 26 counts the one-byte entries of the segment table. With one entry the packet starts
    // at 28 and the rate at 40, so 44 bytes are needed.
    const std::size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    if (bytes.size() < packet + 16 || bytes.substr(packet, 7) != "\x01vorbis") return std::nullopt;
    const auto rate = Little(bytes, packet + 12, 4);
    // Searching from the back finds the last page even when the middle of the file was left out.
    const std::size_t last = bytes.rfind("OggS");
    if (rate == 0 || last + 14 > bytes.size()) return std::nullopt;
    const auto samples = static_cast<std::int64_t>(Little(bytes, last + 6, 8));
    // A position of -1 marks a page on which no packet ends, so it gives no length.
    if (samples < 0) return std::nullopt;
    // 441000 samples at 44100 give 10 seconds.
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

namespace {

// Whether a sound server or a sound card could be there. Asking the sound libraries when neither is fills the error
// output with their complaints.
bool MayHaveSound() {
    // A driver named in the environment is tried even without a device, since it may not need one.
    if (std::getenv("SDL_AUDIODRIVER")) return true;
    std::error_code ignored;
    if (std::filesystem::exists("/dev/snd", ignored)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    for (const char* server : {"/pulse/native", "/pipewire-0"}) {
        if (std::filesystem::exists(std::string(runtime) + server, ignored)) return true;
    }
    return false;
}

}  // namespace

SdlAudio::SdlAudio() {
    if (!MayHaveSound()) {
        silence_ = "no sound device";
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(RATE, AUDIO_S16SYS, CHANNELS, BUFFER_FRAMES) != 0) {
        silence_ = SDL_GetError();
        // An empty silence_ means that sound works, so a failure must leave some text here.
        if (silence_.empty()) silence_ = "no sound device";
        return;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
}

SdlAudio::~SdlAudio() {
    if (!silence_.empty()) return;
    // Playback stops before the chunks and music it reads are freed, and they are freed before the
    // mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (const auto& [clip, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<float> SdlAudio::ClipLength(const std::string& clip) {
    if (const auto found = lengths_.find(clip); found != lengths_.end()) return found->second;
    std::optional<float> length;
    if (const std::optional<std::string> path = Resources::Locate(ClipFile(clip))) {
        if (const std::optional<std::string> bytes = ReadEnds(*path)) length = OggVorbisLength(*bytes);
    }
    // A missing or unreadable clip is remembered as well, so its file is not looked for again.
    return lengths_[clip] = length;
}

void SdlAudio::PlayEffect(const std::string& clip, float volume) {
    if (!silence_.empty()) return;
    // The entry is added before loading, so a clip that fails stays null and is not tried again.
    auto [entry, added] = effects_.try_emplace(clip, nullptr);
    if (added) {
        if (const std::optional<std::string> path = Resources::Locate(ClipFile(clip)))
            entry->second = Mix_LoadWAV(path->c_str());
    }
    if (!entry->second) return;
    // The volume belongs to the chunk, so copies of this clip that are already playing change too.
    Mix_VolumeChunk(entry->second, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    // Takes a free channel; when all 16 are busy, the effect is not heard.
    Mix_PlayChannel(-1, entry->second, 0);
}

void SdlAudio::StopEffect(const std::string& clip) {
    if (!silence_.empty()) return;
    const auto entry = effects_.find(clip);
    if (entry == effects_.end() || !entry->second) return;
    for (int channel = 0; channel < EFFECT_CHANNELS; ++channel) {
        // A channel still names its last chunk after it has finished, hence the check that it is
        // playing.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == entry->second) Mix_HaltChannel(channel);
    }
}

void SdlAudio::PlayMusic(const std::string& clip) {
    // Asking for the music that is already playing lets it run on instead of starting over.
    if (!silence_.empty() || (clip == musicClip_ && Mix_PlayingMusic())) return;
    StopMusic();
    const std::optional<std::string> path = Resources::Locate(ClipFile(clip));
    music_ = path ? Mix_LoadMUS(path->c_str()) : nullptr;
    // StopMusic has cleared musicClip_, so after a failed load the next request tries again.
    if (!music_) return;
    musicClip_ = clip;
    Mix_PlayMusic(music_, -1);
}

void SdlAudio::StopMusic() {
    if (!silence_.empty()) return;
    Mix_HaltMusic();
    // Emptying music_ as it is freed keeps the destructor from freeing it twice.
    if (music_) Mix_FreeMusic(std::exchange(music_, nullptr));
    musicClip_.clear();
}

void SdlAudio::SetMusicVolume(float volume) {
    if (silence_.empty()) Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

}  // namespace ostrel
