/*
 * Reads, checks and writes one save file and its backup. Load tries the save and then the backup
 * through Try, which turns failures into an outcome with a cause; SetAside renames an unreadable
 * file, and its answer becomes part of the notice. When that renaming fails, stuck_ keeps the path
 * and Write refuses to run, so Load has to come before the first Write for this protection to
 * work.
 */
#include "game/core/state/SaveSlot.h"

#include <cstdint>
#include <cstdio>

#include "game/core/state/SaveFile.h"
#include "platform/Files.h"

namespace ostrel {

// FNV-1a, 64 bits, in hexadecimal: quick, and enough to tell two saves of one player apart.
std::string Fingerprint(std::string_view bytes) {
    // The hash starts from the offset basis, so empty input gives cbf29ce484222325.
    std::uint64_t hash = 0xCBF29CE484222325;
    // Without the cast a signed char of 0x80 or more would be sign-extended and change the upper
    // 56 bits too; the product wraps modulo 2^64, as the algorithm requires.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

struct SaveSlot::Attempt {
    enum class Outcome { Missing, Unreadable, Read } outcome = Outcome::Missing;
    std::optional<GameDataModel> game;
    std::string cause;
};

SaveSlot::Attempt SaveSlot::Try(const std::string& path, const Check& check) {
    Attempt attempt;
    try {
        if (!files_.Exists(path)) return attempt;
        // Set before the first read, so that a SaveError or an early return below leaves the file
        // counted as unreadable, not missing.
        attempt.outcome = Attempt::Outcome::Unreadable;
        if (const std::uintmax_t size = files_.Size(path); size > MAX_SAVE_BYTES) {
            attempt.cause = "it holds " + std::to_string(size) + " bytes, far more than a saved game";
            return attempt;
        }
        GameDataModel game = ReadSave(files_.Read(path));
        // An empty check passes the game; calling an empty std::function would throw.
        if (const std::optional<std::string> nonsense = check ? check(game) : std::nullopt) {
            attempt.cause = *nonsense;
            return attempt;
        }
        attempt.game = std::move(game);
        attempt.outcome = Attempt::Outcome::Read;
    } catch (const FileError& error) {
        // If Exists throws, the outcome is still Missing here, and a file that may be there must
        // not count as missing.
        attempt.outcome = Attempt::Outcome::Unreadable;
        attempt.cause = error.what();
    } catch (const SaveError& error) {
        attempt.cause = error.what();
    }
    return attempt;
}

std::string SaveSlot::SetAside(const std::string& path) {
    try {
        std::string aside = path + ".unreadable";
        // A second unreadable file gets -2 and a third -3, so earlier ones keep their names.
        for (int n = 2; files_.Exists(aside); ++n) aside = path + ".unreadable-" + std::to_string(n);
        files_.Rename(path, aside);
        return "it is kept as " + aside.substr(aside.rfind('/') + 1) + " in the save folder";
    } catch (const FileError& error) {
        stuck_ = path;
        return std::string("it could not be set aside (") + error.what() + "), so the game will not save over it";
    }
}

SaveSlot::Loaded SaveSlot::Load(const Check& check) {
    using Outcome = Attempt::Outcome;
    Loaded loaded;
    Attempt save = Try(path_, check);
    if (save.outcome == Outcome::Read) {
        loaded.game = std::move(save.game);
        return loaded;
    }
    std::string what;
    if (save.outcome == Outcome::Unreadable) {
        what = "The saved game could not be read (" + save.cause + "); " + SetAside(path_) + ".";
    } else {
        what = "The saved game was missing.";
    }

    const std::string backupPath = BackupPath(path_);
    Attempt backup = Try(backupPath, check);
    if (backup.outcome == Outcome::Read) {
        loaded.game = std::move(backup.game);
        loaded.notice = what + " The game goes on from the save before it.";
        return loaded;
    }
    // No file at all means a new player, not a loss, so the notice stays empty.
    if (backup.outcome == Outcome::Missing && save.outcome == Outcome::Missing) return loaded;
    if (backup.outcome == Outcome::Unreadable) {
        what += " Its backup could not be read either (" + backup.cause + "); " + SetAside(backupPath) + ".";
    }
    loaded.notice = what + " A new game has begun.";
    return loaded;
}

std::string SaveSlot::Write(const GameDataModel& game) {
    if (!stuck_.empty()) throw FileError("cannot write " + path_ + ": " + stuck_ + " is unreadable and kept as it is");
    const std::string bytes = WriteSave(game);
    ReplaceFile(files_, path_, bytes);
    return Fingerprint(bytes);
}

std::string SaveSlot::BackupFingerprint() {
    try {
        const std::string backup = BackupPath(path_);
        if (!files_.Exists(backup) || files_.Size(backup) > MAX_SAVE_BYTES) return "";
        return Fingerprint(files_.Read(backup));
    } catch (const FileError&) {
        return "";
    }
}

}  // namespace ostrel
