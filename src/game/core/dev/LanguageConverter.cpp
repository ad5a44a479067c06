/*
 * Turns spreadsheet exports into pairs of key and text, and from these writes the XML language
 * file or a CSV of the texts still missing. Read parses and checks for both, so a faulty export
 * throws before a file is touched. WriteUntranslated runs Convert first, then reads the same
 * exports again to compare their keys with the texts held by LocalizeManager.
 */
#include "game/core/dev/LanguageConverter.h"

#include <set>

#include "engine/runtime/Application.h"
#include "platform/Files.h"

namespace ostrel::LanguageConverter {

namespace {

// Works one character at a time, so the ampersand of an entity just added is not escaped again.
// Tabs and line breaks become character references because an XML parser turns raw ones in an
// attribute into spaces.
std::string Attribute(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            case '\t': escaped += "&#9;"; break;
            case '\n': escaped += "&#10;"; break;
            case '\r': escaped += "&#13;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

Pairs Read(std::initializer_list<std::string_view> exports) {
    Pairs texts;
    // Shared by all the exports, so a key in the second that the first already gave throws too.
    std::set<std::string, std::less<>> keys;
    int exportNumber = 0;
    for (std::string_view text : exports) {
        ++exportNumber;
        int lineNumber = 0;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            ++lineNumber;
            if (line.ends_with('\r')) line.remove_suffix(1);
            // Blank lines are skipped but counted, so the number in an error matches the line in
            // the export.
            if (line.empty()) continue;
            const std::string where =
                "export " + std::to_string(exportNumber) + ", line " + std::to_string(lineNumber) + ": ";
            const std::size_t comma = line.find(',');
            if (comma == std::string_view::npos) throw ConvertError(where + "no comma after the key");
            std::string key(line.substr(0, comma));
            if (!keys.insert(key).second) throw ConvertError(where + "the key " + key + " again");
            // Later commas belong to the text: "a,b,c" gives the key a and the text "b,c", and
            // "a," gives an empty text.
            texts.emplace_back(std::move(key), std::string(line.substr(comma + 1)));
        }
    }
    return texts;
}

std::string WriteXml(const Pairs& texts) {
    std::string xml = "<LocalizationConfig>\n<config>\n";
    for (const auto& [key, value] : texts)
        xml += "<add key=\"" + Attribute(key) + "\" value=\"" + Attribute(value) + "\"/>\n";
    return xml + "</config>\n</LocalizationConfig>\n";
}

std::string Convert(Files& files, std::initializer_list<std::string_view> exports, int languageCode) {
    const std::string path = files.ResourceFolder() + "/XmlConfigs/Language" + std::to_string(languageCode) + ".xml";
    ReplaceFile(files, path, WriteXml(Read(exports)));
    return path;
}

std::string Untranslated(const Pairs& converted, const LocalizeManager::Texts& table) {
    // Holds views into the keys of converted, so that must outlive the set.
    std::set<std::string_view> translated;
    for (const auto& pair : converted) translated.insert(pair.first);
    std::string csv = "id,us\n";
    for (const auto& [key, text] : table) {
        if (translated.contains(key)) continue;
        std::string line = key + "," + text;
        // The search goes on from the replaced spot; ":n" holds no line break, so the loop ends.
        for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at))
            line.replace(at, 1, ":n");
        csv += line + "\n";
    }
    return csv;
}

std::string WriteUntranslated(Files& files, std::initializer_list<std::string_view> exports, int languageCode) {
    LocalizeManager& texts = LocalizeManager::Instance();
    // Named with English's code, as its header "id,us" says, whatever the language in use.
    const std::string path = files.DataFolder() + "/10.csv";
    Log::Developer(path);
    Convert(files, exports, languageCode);
    const std::string csv = Untranslated(Read(exports), texts.GetTexts());
    // An earlier run left its list read-only, so that one is removed first instead of being
    // written over.
    files.Remove(path);
    files.Write(path, csv);
    // A list to read: a change made in it would be lost with the next one.
    files.MakeReadOnly(path);
    return path;
}

}  // namespace ostrel::LanguageConverter
