#include "game/core/framework/LocalizeManager.h"

#include <algorithm>
#include <set>

#include "engine/runtime/Application.h"
#include "engine/ui/Text.h"
#include "game/core/state/PersistData.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Xml.h"

namespace ostrel {

OSTREL_COMPONENT(LocalizeManager);

namespace {

constexpr const char* LANGUAGE_KEY = "language";

const Language* FindLanguage(int code) {
    const auto found = std::ranges::find(LANGUAGES, code, &Language::Code);
    return found == LANGUAGES.end() ? nullptr : &*found;
}

std::string FileName(int code) { return "XmlConfigs/Language" + std::to_string(code) + ".xml"; }

// In a text, ":n" stands for a line break.
std::string WithLineBreaks(std::string value) {
    for (std::size_t at = value.find(":n"); at != std::string::npos; at = value.find(":n", at + 1))
        value.replace(at, 2, "\n");
    return value;
}

// Reads "XmlConfigs/LanguageCODE": one element per text, with the attributes key and value, in the first config.
LocalizeManager::Texts ReadLanguageFile(int code) {
    const std::string file = FileName(code);
    const XmlNode root = Application::LoadXml(file.substr(0, file.size() - 4));
    const XmlNode* config = root.Name == "LocalizationConfig" ? root.SelectFirst("config") : nullptr;
    if (!config) throw XmlError(file + ": there is no LocalizationConfig/config");
    LocalizeManager::Texts texts;
    for (const XmlNode& child : config->Children) {
        const std::string *key = child.Attribute("key"), *value = child.Attribute("value");
        const std::string where = file + ":" + std::to_string(child.Line) + ": ";
        if (!key || !value) throw XmlError(where + "a text needs both key and value");
        if (!texts.emplace(*key, WithLineBreaks(*value)).second) throw XmlError(where + "the key " + *key + " twice");
    }
    return texts;
}

}  // namespace

std::string LocalizeManager::GetTextLocalize(std::string_view key) {
    const Texts& texts = GetTexts();
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    // Each missing key is reported once, and only for a table that was read: a failed read has been reported.
    static std::set<std::string, std::less<>> reported;
    if (!texts.empty() && reported.emplace(key).second)
        Log::ContentFault("no text for the key " + std::string(key) + " in " + CurrentLanguage().Name);
    return std::string(key);
}

const LocalizeManager::Texts& LocalizeManager::GetTexts() {
    if (!dictLocalize) LoadConfig(CurrentLanguage().Code);
    return *dictLocalize;
}

const Language& LocalizeManager::CurrentLanguage() {
    if (!currentLanguage) {
        Preferences& prefs = Prefs();
        if (prefs.HasKey(LANGUAGE_KEY)) {
            currentLanguage = FindLanguage(prefs.GetInt(LANGUAGE_KEY));
        } else {
            // The device's language counts only if the game has its texts: a stranger must be able to read the game.
            currentLanguage = FindLanguage(Application::GetPlatform().deviceLanguage);
            if (currentLanguage && !Application::GetPlatform().files->ReadResource(FileName(currentLanguage->Code)))
                currentLanguage = nullptr;
        }
        if (!currentLanguage) currentLanguage = FindLanguage(LANGUAGE_ENGLISH);
    }
    return *currentLanguage;
}

void LocalizeManager::ChangeLanguage(int nextLanguage) {
    if (nextLanguage == CurrentLanguage().Code) return;
    Prefs().SetInt(LANGUAGE_KEY, nextLanguage);
    // At once, so that a crash does not undo the player's choice; and with the game, since the preferences hold its
    // timers and allowances, which must not be paired with an older save. On the loading screen nothing is written
    // yet, and the choice goes with the first save.
    if (PersistData::Exists()) PersistData::instance().Save();
    Reload();
}

void LocalizeManager::Reload() {
    dictLocalize.reset();
    currentLanguage = nullptr;
    eventChangeLanguage();
    TextSource::instance().Refresh();
}

void LocalizeManager::LoadConfig(int language) {
    dictLocalize.emplace();
    try {
        *dictLocalize = ReadLanguageFile(language);
    } catch (const XmlError& error) {
        // Key names show until the language changes. English must always be there.
        if (language == LANGUAGE_ENGLISH) {
            Log::ContentFault(error.what());
        } else {
            Log::Developer(error.what());
        }
    }
}

}  // namespace ostrel
