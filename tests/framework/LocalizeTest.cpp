/*
 * Checks which language the game reads and what a label shows when a text or a whole file is
 * missing. The fixture writes small language files to the test's disk; LocalizeManager picks one
 * from the stored choice or the device language, and Localize looks keys up in it. A failed lookup
 * shows the key's name instead of failing.
 */
#include "FrameworkFixture.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Text.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/Optimizer.h"
#include "platform/Preferences.h"

namespace ostrel {
namespace {

// Gives three languages a text for lbl_sound, so that this one key tells which file is in use.
// English has the most keys, among them the one with placeholders.
class LocalizeTest : public FrameworkFixture {
protected:
    LocalizeTest() {
        SetLanguage(10, "lbl_sound=Sound\nlbl_music=Music\ntxt_for=Two:nlines\nlbl_you_own=You own {0} of {1}");
        SetLanguage(14, "lbl_sound=Son\nlbl_music=Musique");
        SetLanguage(22, "lbl_sound=音");
        // Italian has no texts.
        platform.Disk.SetResource("XmlConfigs/Language21.xml", std::nullopt);
    }
    static std::string Sound() { return Localize(KeyConfigText::lbl_sound); }
};

TEST_F(LocalizeTest, TheDeviceLanguageHoldsUnlessThePlayerChoseOne) {
    struct Case {
        int device;
        std::optional<int> chosen;
        const char* text;
    };
    const Case cases[] = {
        {14, std::nullopt, "Son"},
        // German and Chinese have no texts: English stands in.
        {7, std::nullopt, "Sound"},
        {6, std::nullopt, "Sound"},
        {7, 22, "音"},
        {14, 10, "Sound"},
        // A stored code that the game does not know reads English too.
        {14, 99, "Sound"},
        // So does a device whose language has no texts yet; a player who chooses it sees the keys.
        {21, std::nullopt, "Sound"},
        {10, 21, "lbl_sound"},
    };
    // Each row clears the stored choice of the row before. The preference and the device language
    // have to be set before Reload, which is where the language is picked.
    for (const Case& c : cases) {
        Prefs().DeleteAll();
        if (c.chosen) Prefs().SetInt("language", *c.chosen);
        platform.deviceLanguage = c.device;
        LocalizeManager::Instance().Reload();
        EXPECT_EQ(Sound(), c.text) << "device " << c.device;
    }
}

TEST_F(LocalizeTest, AMissingKeyShowsItsNameAndIsReported) {
    EXPECT_EQ(Localize(KeyConfigText::lbl_capo), "lbl_capo");
    // Keys can also be plain strings, for names put together at run time.
    EXPECT_EQ(Localize("txt_item_name_602"), "txt_item_name_602");
    EXPECT_THAT(platform.ContentFaults, testing::Contains(testing::HasSubstr("lbl_capo")));
    // One missing key does not harm the others of the same file.
    EXPECT_EQ(Sound(), "Sound");
}

TEST_F(LocalizeTest, ALineBreakIsWrittenColonN) { EXPECT_EQ(Localize(KeyConfigText::txt_for), "Two\nlines"); }

TEST_F(LocalizeTest, AKeyFirstFillsItsPlaceholders) {
    // A KeyConfigText in front is looked up and its text used as the pattern. A string in front,
    // as in the next check, is simply the first piece to join.
    EXPECT_EQ(Optimizer::JoinString(KeyConfigText::lbl_you_own, 3, 12), "You own 3 of 12");
    EXPECT_EQ(Optimizer::JoinString(Localize(KeyConfigText::lbl_sound), " ", 5), "Sound 5");
}

TEST_F(LocalizeTest, ChangingTheLanguageRelabelsAndIsRemembered) {
    Node& root = Build(R"(<Node><Text name="On" key="lbl_sound"/><Text name="Off" key="lbl_music" active="false"/>
                          </Node>)");
    int changes = 0;
    const Subscription counting = LocalizeManager::Instance().eventChangeLanguage.Subscribe([&] { ++changes; });
    EXPECT_EQ(root.Find<Text>("On").GetText(), "Sound");

    LocalizeManager::Instance().ChangeLanguage(14);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Prefs().GetInt("language"), 14);
    EXPECT_EQ(root.Find<Text>("On").GetText(), "Son");
    // This label was inactive when the language changed, and has to show the new text once it is
    // switched on.
    root.Find("Off").SetActive(true);
    EXPECT_EQ(root.Find<Text>("Off").GetText(), "Musique");

    // Choosing the language already in use raises no event, so listeners do not relabel for
    // nothing.
    LocalizeManager::Instance().ChangeLanguage(14);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LocalizeManager::Instance().CurrentLanguage().Name, std::string("Français"));
}

TEST_F(LocalizeTest, AnUnreadableFileShowsKeyNamesUntilTheNextChange) {
    // In turn: no file at all, an entry without a value, a key given twice, and XML that breaks
    // off. A single bad entry makes the whole file unusable, so even the first value of the
    // doubled key is not shown.
    const std::pair<int, const char*> broken[] = {
        {21, nullptr},
        {23, "<LocalizationConfig><config><add key=\"lbl_sound\"/></config></LocalizationConfig>"},
        {28,
         "<LocalizationConfig><config><add key=\"lbl_sound\" value=\"a\"/><add key=\"lbl_sound\" value=\"b\"/>"
         "</config></LocalizationConfig>"},
        {30, "<LocalizationConfig><config>"},
    };
    for (const auto& [code, xml] : broken) {
        if (xml) platform.Disk.SetResource("XmlConfigs/Language" + std::to_string(code) + ".xml", xml);
        LocalizeManager::Instance().ChangeLanguage(code);
        EXPECT_EQ(Sound(), "lbl_sound") << code;
        // Going back to English shows that a failed load leaves nothing behind, and gives the next
        // row a working language to start from.
        LocalizeManager::Instance().ChangeLanguage(10);
        EXPECT_EQ(Sound(), "Sound") << code;
    }
    // Only English has to be there.
    EXPECT_THAT(platform.ContentFaults, testing::IsEmpty());
    // An unreadable file is reported by name to the developer and is not counted as a content
    // fault.
    EXPECT_THAT(platform.DeveloperLines, testing::Contains(testing::HasSubstr("Language28.xml")));
}

}  // namespace
}  // namespace ostrel
