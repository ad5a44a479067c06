#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace ostrel {

// Its message is one line that names the cause.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The web site whose answers date the game's clock, so that setting the computer's date forwards skips no wait: a home
// page that has long been there, over a secure line.
inline constexpr char DEFAULT_CLOCK_URL[] = "https://www.wikipedia.org/";

// What the flags and the settings file decide for a desktop run. A flag wins over the file.
struct DesktopSettings {
    std::string DataFolder;                    // Empty: $XDG_DATA_HOME/ostrel.
    int Width = 0, Height = 0;                 // In window points; 0 fits the screen.
    std::string ClockUrl = DEFAULT_CLOCK_URL;  // Empty: offline, on the computer's clock.
    bool Developer = false;
    std::optional<std::string> AdsAppKey;  // None: the build's own.
    std::string DevServerAddress = "127.0.0.1";
    int DevServerPort = 8080;
};

// "540x960". Throws SettingsError.
std::pair<int, int> ParseWindowSize(const std::string& text);

// Reads `key = value` lines, with `#` comments, into the settings. Throws SettingsError naming the file and the line.
void ReadSettings(const std::string& path, const std::string& text, DesktopSettings& settings);
// The file that a first run writes: every key, commented out, with its default.
std::string DefaultSettingsText();

// $XDG_CONFIG_HOME/ostrel/settings.conf and $XDG_DATA_HOME/ostrel, or their places under the home folder.
std::string DefaultSettingsPath();
std::string DefaultDataFolder();

// The platform's number for a language: "th", "th_TH.UTF-8" or "36". None for one that the game does not know.
std::optional<int> LanguageNumber(const std::string& code);

}  // namespace ostrel
