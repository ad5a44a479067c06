/*
 * Checks that the rule texts are looked up anew at each call, so that a change of language shows
 * at once. Two small language tables are placed on the fake disk and selected by number, 10 and
 * then 14.
 */
#include "HubFixture.h"
#include "game/core/config/ConstValueString.h"
#include "game/core/framework/LocalizeManager.h"

namespace ostrel {
namespace {

using RuleText = HubFixture;

// The contract rule is stored in two halves, because the game puts a number between them: "Earn "
// and " points a level." become "Earn 100 points a level."
std::string Language(const std::string& first, const std::string& second, const std::string& calendar) {
    return R"(<LocalizationConfig><config>
      <add key="RULE_EXCLUSIVE_CONTRACT_1" value=")" +
           first + R"("/><add key="RULE_EXCLUSIVE_CONTRACT_2" value=")" + second +
           R"("/><add key="RULE_LOGIN_CALENDAR" value=")" + calendar + R"("/>
    </config></LocalizationConfig>)";
}

// The rules follow the player's language, also after it changes.
TEST_F(RuleText, TheRulesAreWrittenInTheLanguageOfTheMoment) {
    platform.Disk.SetResource("XmlConfigs/Language10.xml", Language("Earn ", " points a level.", "Log in daily."));
    platform.Disk.SetResource("XmlConfigs/Language14.xml",
                              Language("Gagnez ", " points par niveau.", "Connectez-vous chaque jour."));
    LocalizeManager::Instance().ChangeLanguage(10);
    EXPECT_EQ(ConstValueString::RULE_EXCLUSIVE_CONTRACT(), "Earn 100 points a level.");
    EXPECT_EQ(ConstValueString::RULE_LOGIN_CALENDAR(), "Log in daily.");
    // Nothing is rebuilt between the two languages, so a text kept from the first call would still
    // be English here.
    LocalizeManager::Instance().ChangeLanguage(14);
    EXPECT_EQ(ConstValueString::RULE_EXCLUSIVE_CONTRACT(), "Gagnez 100 points par niveau.");
    EXPECT_EQ(ConstValueString::RULE_LOGIN_CALENDAR(), "Connectez-vous chaque jour.");
}

}  // namespace
}  // namespace ostrel
