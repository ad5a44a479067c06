/*
 * Turns the text of a settings file into DesktopSettings, writes the template that documents its
 * keys, and works out default paths and language numbers. ReadSettings goes through the text line
 * by line and changes only the fields whose keys appear, so what the caller already had stands for
 * the rest. The small parsers report bad input by returning nothing, and their callers turn that
 * into a SettingsError or an empty result. A new key needs a branch in ReadSettings and a
 * paragraph in DefaultSettingsText.
 */
#include "app/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>

namespace ostrel {
namespace {

// Carriage returns count as blanks, so files with Windows line ends read the same. Text that is
// all blanks gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == text.npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "960x2", "540 " and "" give none, as does a value too
    // large for an int. A minus sign is accepted, so callers check the range themselves.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> Truth(const std::string& text) {
    if (text == "true" || text == "yes" || text == "1") return true;
    if (text == "false" || text == "no" || text == "0") return false;
    return std::nullopt;
}

// As the advertising network hands them out: "c0ae53b9".
bool IsAppKey(const std::string& text) {
    // The characters are taken as unsigned because isxdigit is undefined for negative values,
    // which bytes beyond ASCII can have.
    return text.size() == 8 && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// A variable that is set but empty counts as unset. With HOME=/h and no XDG_CONFIG_HOME, the
// settings' folder is /h/.config/ostrel; without HOME either, it starts from the current folder.
std::string Home(const char* variable, const char* below) {
    if (const char* folder = std::getenv(variable); folder && *folder) return std::string(folder) + "/ostrel";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + below + "/ostrel";
}

}  // namespace

std::pair<int, int> ParseWindowSize(const std::string& text) {
    // Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because
    // "960x2" is not a number. Both limits are themselves allowed.
    const std::size_t x = text.find('x');
    const std::optional<int> width = x == text.npos ? std::nullopt : Number(text.substr(0, x));
    const std::optional<int> height = x == text.npos ? std::nullopt : Number(text.substr(x + 1));
    constexpr int SMALLEST = 90, LARGEST = 16384;
    if (!width || !height || *width < SMALLEST || *height < SMALLEST || *width > LARGEST || *height > LARGEST) {
        throw SettingsError("the window size \"" + text + "\" is not WIDTHxHEIGHT, such as 540x960, with each from " +
                            std::to_string(SMALLEST) + " to " + std::to_string(LARGEST));
    }
    return {*width, *height};
}

// Lines take effect as they are read: the last of two lines with the same key wins, and when a
// line throws, the settings from the lines before it stay changed.
void ReadSettings(const std::string& path, const std::string& text, DesktopSettings& settings) {
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == text.npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // When the last line has no newline, end is the text's size, so this steps past it and
        // ends the loop.
        start = end + 1;
        ++number;
        // The comment is cut off before the line is split, so no value can contain a #. Blank and
        // comment lines still count towards the line number.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;

        const std::string where = path + ":" + std::to_string(number) + ": ";
        const std::size_t equals = line.find('=');
        if (equals == line.npos) throw SettingsError(where + "\"" + line + "\" is not a line of the form key = value");
        // Only the first equals sign divides the line, so a value may contain more of them.
        const std::string key = Trim(line.substr(0, equals)), value = Trim(line.substr(equals + 1));
        const auto bad = [&](const char* expected) {
            return SettingsError(where + key + " must be " + expected + ", not \"" + value + "\"");
        };
        if (key == "data_dir") {
            // An empty value is stored as it is.
            settings.DataFolder = value;
        } else if (key == "window" && value.empty()) {
            // This must come before the general window branch, since ParseWindowSize refuses an
            // empty text.
            settings.Width = settings.Height = 0;
        } else if (key == "window") {
            try {
                std::tie(settings.Width, settings.Height) = ParseWindowSize(value);
            } catch (const SettingsError& error) {
                // ParseWindowSize knows nothing of the file, so the place is put in front of its
                // message here.
                throw SettingsError(where + error.what());
            }
        } else if (key == "clock_url") {
            settings.ClockUrl = value;
        } else if (key == "developer") {
            const std::optional<bool> on = Truth(value);
            if (!on) throw bad("true or false");
            settings.Developer = *on;
        } else if (key == "ads_app_key" && value.empty()) {
            settings.AdsAppKey.reset();
        } else if (key == "ads_app_key") {
            // The key is a secret, so the message does not repeat it.
            if (!IsAppKey(value)) throw SettingsError(where + "ads_app_key must be 8 hexadecimal characters");
            settings.AdsAppKey = value;
        } else if (key == "dev_server_address") {
            settings.DevServerAddress = value;
        } else if (key == "dev_server_port") {
            const std::optional<int> port = Number(value);
            if (!port || *port < 1 || *port > 65535) throw bad("a port from 1 to 65535");
            settings.DevServerPort = *port;
        } else {
            throw SettingsError(where + "there is no setting \"" + key + "\"");
        }
    }
}

std::string DefaultSettingsText() {
    // Fresh defaults supply the clock's URL and the server's address and port, so those follow the
    // struct. The other defaults are written out below and have to be kept in step by hand.
    const DesktopSettings defaults;
    return "# Ostrel's settings: one `key = value` a line. A flag on the command line wins over a line here.\n"
           "\n"
           "# Where the game keeps its save; empty for " +
           DefaultDataFolder() +
           ".\n"
           "# data_dir =\n"
           "\n"
           "# The window's size in points, such as 540x960; empty to fit the screen.\n"
           "# window =\n"
           "\n"
           "# The web site whose clock the game trusts over the computer's; empty to play offline.\n"
           "# clock_url = " +
           defaults.ClockUrl +
           "\n"
           "\n"
           "# Opens the developer tools.\n"
           "# developer = false\n"
           "\n"
           "# The advertising network's key, 8 hexadecimal characters; empty for the build's own.\n"
           "# ads_app_key =\n"
           "\n"
           "# Where the developer tools' server listens.\n"
           "# dev_server_address = " +
           defaults.DevServerAddress +
           "\n"
           "# dev_server_port = " +
           std::to_string(defaults.DevServerPort) + "\n";
}

std::string DefaultSettingsPath() { return Home("XDG_CONFIG_HOME", ".config") + "/settings.conf"; }
std::string DefaultDataFolder() { return Home("XDG_DATA_HOME", ".local/share"); }

std::optional<int> LanguageNumber(const std::string& code) {
    static const std::map<std::string, int> NUMBERS = {{"en", 10}, {"fr", 14}, {"id", 20}, {"it", 21}, {"ja", 22},
                                                       {"ko", 23}, {"pt", 28}, {"ru", 30}, {"es", 34}, {"th", 36}};
    // A number is accepted only if it is in the table, so "36" gives 36 and "99" gives none. The
    // map is keyed by name, hence the scan.
    if (const std::optional<int> number = Number(code)) {
        for (const auto& [name, known] : NUMBERS) {
            if (known == *number) return known;
        }
        return std::nullopt;
    }
    // Cuts off the region, encoding and variant: "th_TH.UTF-8" becomes "th" and gives 36. A code
    // without such a suffix is looked up whole, and case matters.
    const auto found = NUMBERS.find(code.substr(0, code.find_first_of("_.@-")));
    return found == NUMBERS.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace ostrel
