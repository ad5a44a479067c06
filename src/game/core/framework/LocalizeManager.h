#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"
#include "game/core/config/KeyConfigText.h"

namespace ostrel {

struct Language {
    int Code;  // As the device reports it; it also names the language's file.
    const char* Name;
};

inline constexpr int LANGUAGE_ENGLISH = 10, LANGUAGE_JAPANESE = 22;
inline constexpr std::array<Language, 10> LANGUAGES{{
    {10, "English"},
    {30, "Русский"},
    {34, "Español"},
    {22, "日本語"},
    {23, "한국어"},
    {14, "Français"},
    {21, "Italiano"},
    {28, "Português"},
    {20, "Bahasa Indonesia"},
    {36, "ไทย"},
}};

// Looks texts up in the player's language: the one chosen, else the device's, else English. Labels follow a change by
// themselves when they have a key attribute or were given their text by Text::SetBuilder.
class LocalizeManager : public SceneSingleton<LocalizeManager> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    // A text that the language lacks shows as its key.
    std::string GetTextLocalize(KeyConfigText k) { return GetTextLocalize(KeyName(k)); }
    std::string GetTextLocalize(std::string_view key);
    const Texts& GetTexts();

    const Language& CurrentLanguage();
    void ChangeLanguage(int nextLanguage);
    // Takes the language from the preferences anew.
    void Reload();

    Event<> eventChangeLanguage;

private:
    void LoadConfig(int language);

    std::optional<Texts> dictLocalize;
    const Language* currentLanguage = nullptr;
};

inline std::string Localize(KeyConfigText key) { return LocalizeManager::Instance().GetTextLocalize(key); }
// For a key that is put together: Localize("txt_item_name_" + std::to_string(id)).
inline std::string Localize(std::string_view key) { return LocalizeManager::Instance().GetTextLocalize(key); }

}  // namespace ostrel
