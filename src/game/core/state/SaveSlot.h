#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/state/GameDataModel.h"

namespace ostrel {

class Files;

// A short text that tells one save's bytes from another's: what the preferences keep, so that a save and the
// preferences written with it are known to belong together.
std::string Fingerprint(std::string_view bytes);

// The save file on the disk, with its backup. Writing never damages the last good save; reading tries the backup when
// the save is missing or cannot be read, and sets every unreadable file aside under a name of its own, so that no
// later save overwrites it.
class SaveSlot {
public:
    // What makes no sense in a game that reads well, or nothing.
    using Check = std::function<std::optional<std::string>(const GameDataModel&)>;

    struct Loaded {
        std::optional<GameDataModel> game;  // None: a new player starts.
        // For the player, in English: what went wrong and what was done. Empty when all went well, and when there
        // was no save at all.
        std::string notice;
    };

    // Far more than the longest game writes, and little enough to read at once: a larger file is not read at all.
    static constexpr std::uintmax_t MAX_SAVE_BYTES = 16 << 20;

    SaveSlot(Files& files, std::string path) : files_(files), path_(std::move(path)) {}

    Loaded Load(const Check& check);
    // Throws FileError, leaving the previous save whole. Returns the Fingerprint of what it wrote.
    std::string Write(const GameDataModel& game);
    // The Fingerprint of the backup; empty when there is none that can be read, or one too large to be a save.
    std::string BackupFingerprint();

    const std::string& Path() const { return path_; }

private:
    struct Attempt;
    Attempt Try(const std::string& path, const Check& check);
    // The new name, or why there is none.
    std::string SetAside(const std::string& path);

    Files& files_;
    std::string path_;
    // A file that could not be read nor set aside stays where it is, and is not written over.
    std::string stuck_;
};

}  // namespace ostrel
