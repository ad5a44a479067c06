#include <filesystem>
#include <functional>
#include <set>

#include "backends/host/HostFiles.h"
#include "backends/host/HostXml.h"
#include "backends/host/Resources.h"
#include "backends/sdl/SdlFonts.h"
#include "engine/ui/RichText.h"
#include "framework/FrameworkFixture.h"
#include "platform/Utf8.h"

namespace ostrel {
namespace {

// The shipped language files, read by the game itself: every text that a player of any of the ten languages can
// meet must be there, carry what its caller fills in, and be drawable with the fonts that the desktop uses.
class TextsTest : public FrameworkFixture {
protected:
    // The texts of one language as the game reads them; null, after a failure that says why, when it cannot be read.
    const LocalizeManager::Texts* Load(const Language& language) {
        const std::string name = "XmlConfigs/Language" + std::to_string(language.Code) + ".xml";
        platform.Disk.SetResource(name, Resources::Read(name));
        LocalizeManager& manager = LocalizeManager::Instance();
        manager.ChangeLanguage(language.Code);
        const LocalizeManager::Texts& texts = manager.GetTexts();
        const bool read = manager.CurrentLanguage().Code == language.Code && platform.DeveloperLines.empty() &&
                          platform.ContentFaults.empty();
        EXPECT_TRUE(read) << language.Name << ": " << testing::PrintToString(platform.DeveloperLines)
                          << testing::PrintToString(platform.ContentFaults);
        platform.DeveloperLines.clear();
        platform.ContentFaults.clear();
        return read ? &texts : nullptr;
    }
};

// The keys that a prefab names for a label or a board's title.
std::set<std::string> PrefabKeys() {
    std::set<std::string> keys;
    HostXml xml;
    const std::function<void(const XmlNode&)> walk = [&](const XmlNode& node) {
        for (const char* attribute : {"key", "title"}) {
            // Empty or "{key}": filled in by the prefab that instantiates this one.
            const std::string* key = node.Attribute(attribute);
            if (key && !key->empty() && key->find('{') == std::string::npos) keys.insert(*key);
        }
        for (const XmlNode& child : node.Children) walk(child);
    };
    const std::filesystem::path folder = std::filesystem::path(Resources::EditedFolder()) / "Prefabs";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") walk(xml.Parse(ReadFile(entry.path().string())));
    }
    return keys;
}

// The placeholders that Optimizer::Format fills: {0}, {1} and so on.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) break;
        const std::string inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && inside.find_first_not_of("0123456789") == inside.npos)
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

// The rich-text tags, in the order that they stand.
std::vector<std::string> Tags(const std::string& text) {
    std::vector<std::string> tags;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == text.npos) break;
        const std::string tag = text.substr(open, close - open + 1);
        const std::string name = tag.substr(tag[1] == '/' ? 2 : 1, tag.find_first_of("=>") - (tag[1] == '/' ? 2 : 1));
        if (name == "color" || name == "size" || name == "sprite") tags.push_back(tag);
    }
    return tags;
}

// Empty when every colour and size is closed in the order it was opened; else what is wrong.
std::string Unbalanced(const std::vector<std::string>& tags) {
    std::vector<std::string> open;
    for (const std::string& tag : tags) {
        if (tag.starts_with("<sprite")) continue;
        const std::string name = tag.substr(tag[1] == '/' ? 2 : 1, tag.find_first_of("=>") - (tag[1] == '/' ? 2 : 1));
        if (tag[1] != '/') {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "a stray " + tag;
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? "" : "an unclosed <" + open.back() + ">";
}

TEST_F(TextsTest, EnglishHasEveryTextThatTheCodeAndThePrefabsName) {
    const LocalizeManager::Texts* english = Load(LANGUAGES[0]);
    ASSERT_TRUE(english);
    std::set<std::string> named(std::begin(TEXT_KEY_NAMES), std::end(TEXT_KEY_NAMES));
    const std::set<std::string> prefabKeys = PrefabKeys();
    EXPECT_GT(prefabKeys.size(), 50u) << "the prefabs were not found";
    named.insert(prefabKeys.begin(), prefabKeys.end());
    for (const std::string& key : named) {
        const auto found = english->find(key);
        if (found == english->end()) {
            ADD_FAILURE() << "English has no text for " << key;
        } else {
            EXPECT_FALSE(found->second.empty()) << key;
            EXPECT_EQ(Unbalanced(Tags(found->second)), "") << key;
        }
    }
}

TEST_F(TextsTest, EachLanguageHasEveryEnglishTextWithItsPlaceholdersAndTags) {
    const LocalizeManager::Texts* read = Load(LANGUAGES[0]);
    ASSERT_TRUE(read);
    // A copy: the table goes when the language changes.
    const LocalizeManager::Texts english = *read;
    for (const Language& language : LANGUAGES) {
        if (language.Code == LANGUAGE_ENGLISH) continue;
        const LocalizeManager::Texts* texts = Load(language);
        if (!texts) continue;
        for (const auto& [key, value] : english) {
            const auto found = texts->find(key);
            if (found == texts->end()) {
                ADD_FAILURE() << language.Name << " has no text for " << key;
                continue;
            }
            const std::string& translated = found->second;
            EXPECT_EQ(translated.empty(), value.empty()) << language.Name << " " << key;
            EXPECT_EQ(Placeholders(translated), Placeholders(value))
                << language.Name << " " << key << ": " << translated;
            EXPECT_EQ(Tags(translated), Tags(value)) << language.Name << " " << key << ": " << translated;
        }
        // A key that English lacks is a misspelt one: nothing would ever show it.
        for (const auto& [key, value] : *texts) EXPECT_TRUE(english.contains(key)) << language.Name << " " << key;
    }
}

TEST_F(TextsTest, EveryVisibleCharacterHasAGlyphInTheDesktopFonts) {
    SdlFonts fonts(nullptr);
    const auto check = [&](const std::string& where, const std::string& text) {
        for (const char32_t character : RichText(text).Characters) {
            // Breaks, spaces and the zero-width space that marks a Thai word's end draw nothing.
            if (character == U'\n' || character == U' ' || character == U'\u200B' || character == RichText::SPRITE)
                continue;
            for (const FontFace face : {FontFace::Display, FontFace::Body}) {
                EXPECT_TRUE(fonts.HasGlyph(face, character))
                    << where << ": no glyph for U+" << std::hex << static_cast<std::uint32_t>(character);
            }
        }
    };
    for (const Language& language : LANGUAGES) {
        check("the name of a language", language.Name);
        const LocalizeManager::Texts* texts = Load(language);
        if (!texts) continue;
        for (const auto& [key, value] : *texts) check(std::string(language.Name) + " " + key, value);
    }
}

// Thai leaves no space between words, and the line breaker knows a word's end only from a zero-width space.
// The language list names each language as its readers write it: a language whose texts are written mostly in
// another script than the Latin letters is not named in them.
TEST_F(TextsTest, EachLanguageIsNamedInTheScriptOfItsOwnTexts) {
    const auto latinShare = [](const std::u32string& text) {
        int latin = 0, other = 0;
        for (const char32_t c : text) {
            if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F)) {
                ++latin;
            } else if (c > 0x2FF && c != 0x200B && c != 0x2060 && c != 0xA0) {
                ++other;
            }
        }
        return latin + other == 0 ? 0.0 : static_cast<double>(latin) / (latin + other);
    };
    for (const Language& language : LANGUAGES) {
        const LocalizeManager::Texts* texts = Load(language);
        if (!texts) continue;
        std::u32string all;
        for (const auto& [key, text] : *texts) all += Utf8::Decode(text);
        const bool latinTexts = latinShare(all) > 0.5;
        EXPECT_EQ(latinShare(Utf8::Decode(language.Name)) > 0.5, latinTexts) << language.Name;
    }
}

TEST_F(TextsTest, ThaiTextsCanBreakBetweenWords) {
    constexpr std::size_t LONGEST_WORD = 20;
    const auto thai = std::ranges::find(LANGUAGES, 36, &Language::Code);
    const LocalizeManager::Texts* texts = Load(*thai);
    ASSERT_TRUE(texts);
    for (const auto& [key, value] : *texts) {
        std::size_t run = 0, longest = 0;
        for (const char32_t character : RichText(value).Characters) {
            run = character >= 0x0E00 && character <= 0x0E7F ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_LE(longest, LONGEST_WORD) << key << ": " << value;
    }
}

}  // namespace
}  // namespace ostrel
