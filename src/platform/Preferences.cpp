/*
 * Keeps settings in a map that the constructor fills from a text file and that Save writes back
 * whole. Getters and setters touch only the map, so a change without a later Save is lost with the
 * object. Parse and Save must agree on the format: a kind, a quoted key, a value and the closing
 * `end`.
 */
#include "platform/Preferences.h"

#include <iomanip>
#include <optional>
#include <sstream>

#include "platform/Files.h"

// The file has one line for each value, `int "key" 7` or `string "key" "text"`, and closes with the line `end`, so
// that one that was cut short is known to be damaged.

namespace ostrel {
namespace {

using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

std::string PathIn(const Files& files) { return files.DataFolder() + "/preferences.txt"; }

// Gives values only on reaching `end`. An unknown kind, an unreadable number or text that runs out
// gives none, even if earlier lines were good. Empty text thus counts as damaged, while a lone
// `end` is a valid empty map.
std::optional<Values> Parse(const std::string& text) {
    std::istringstream in(text);
    Values values;
    for (std::string kind, key, word; in >> kind;) {
        if (kind == "end") return values;
        in >> std::quoted(key);
        if (int number = 0; kind == "int" && in >> number) {
            values[key] = number;
        } else if (kind == "string" && in >> std::quoted(word)) {
            values[key] = word;
        } else {
            break;
        }
    }
    return std::nullopt;
}

std::optional<Values> TryLoad(Files& files, const std::string& path) {
    return files.Exists(path) ? Parse(files.Read(path)) : std::nullopt;
}

// Null both for a missing key and for a value of the other type, so GetInt on a key stored as text
// returns the fallback.
template <class T>
const T* Lookup(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(Files& files) : files_(files) {
    const std::string path = PathIn(files);
    std::optional<Values> loaded = TryLoad(files, path);
    if (!loaded) {
        // Left in place, a damaged file would push the good backup out at the next save.
        if (files.Exists(path)) files.Rename(path, path + ".damaged");
        loaded = TryLoad(files, BackupPath(path));
    }
    // With neither file usable the map stays empty, and getters return their fallbacks.
    if (loaded) values_ = std::move(*loaded);
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Lookup<int>(values_, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Lookup<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void Preferences::DeleteKey(std::string_view key) { values_.erase(std::string(key)); }

void Preferences::DeleteAll() { values_.clear(); }

void Preferences::Save() {
    std::ostringstream out;
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            out << "int " << std::quoted(key) << ' ' << *number << '\n';
        } else {
            // std::quoted escapes quotes and backslashes, so text with spaces or line breaks reads
            // back unchanged.
            out << "string " << std::quoted(key) << ' ' << std::quoted(std::get<std::string>(value)) << '\n';
        }
    }
    out << "end\n";
    files_.CreateFolder(files_.DataFolder());
    ReplaceFile(files_, PathIn(files_), out.str());
}

}  // namespace ostrel
