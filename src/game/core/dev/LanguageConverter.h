#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/framework/LocalizeManager.h"

namespace ostrel {

class Files;

// Builds a language file from a translator's spreadsheet, exported as lines of "key,text", and lists what the
// spreadsheet leaves untranslated. A developer's tool: the game never runs it.
namespace LanguageConverter {

// In the order of the exports and their lines.
using Pairs = std::vector<std::pair<std::string, std::string>>;

class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Each line is split at its first comma. A line without one, or a key given twice, throws ConvertError.
Pairs Read(std::initializer_list<std::string_view> exports);
// The language file's text: every key and text an attribute, escaped as XML needs.
std::string WriteXml(const Pairs& texts);
// Writes the file that the game reads for that language, XmlConfigs/LanguageCODE.xml among the resources, and
// returns its path.
std::string Convert(Files& files, std::initializer_list<std::string_view> exports, int languageCode);

// "id,us", then one "key,text" line for each text of the table that the spreadsheet lacks; a line break in a text
// is written ":n", as in the language files.
std::string Untranslated(const Pairs& converted, const LocalizeManager::Texts& table);
// Converts the exports as Convert does, then writes the texts of the language in use that they lack to 10.csv in
// the data folder, whatever the language, makes it read-only and returns its path.
std::string WriteUntranslated(Files& files, std::initializer_list<std::string_view> exports, int languageCode);

}  // namespace LanguageConverter

}  // namespace ostrel
