#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ostrel {

class Files;

// Small ints and strings by key. They are held in memory and reach their file in the data folder only on Save.
class Preferences {
public:
    // Reads the file, or its backup when the file is missing or damaged.
    explicit Preferences(Files& files);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Throws FileError, leaving the old file whole.
    void Save();

private:
    Files& files_;
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace ostrel
