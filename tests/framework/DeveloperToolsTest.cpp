/*
 * Checks the tools that fill language files and hand out resources during development. Sheets of
 * "key,text" lines go through LanguageConverter to an XML file on the test's disk, and
 * LocalizeManager then reads that file as the game would. The Test component runs the same
 * conversion from its node's attributes, lists the keys without a translation and writes numbers
 * into its labels. The CheatInput parsers decide what the resource panel accepts, and the panel
 * tests follow a typed amount through a tap into the saved game. The last test ties TestFormular's
 * cost curve to its inverse.
 */
#include "FrameworkFixture.h"
#include "engine/ui/NumberField.h"
#include "game/core/dev/CheatInput.h"
#include "game/core/dev/CheatResourcePanelUI.h"
#include "game/core/dev/LanguageConverter.h"
#include "game/core/dev/Test.h"
#include "game/core/dev/TestFormular.h"
#include "game/core/hub/GameHandler.h"

namespace ostrel {
namespace {

using DeveloperToolsTest = FrameworkFixture;

// What a translator's spreadsheet holds: quotes, ampersands, tags and commas inside the texts.
constexpr const char* SHEET_ONE = "lbl_sound,Son \"fort\" & <b>clair</b>\r\nlbl_music,Musique, douce\r\n";
// Opens with a blank line and ends without a line break, both of which the converter has to
// accept. The ":n" is how a sheet writes a line break inside a text.
constexpr const char* SHEET_TWO = "\ntxt_for,Deux:nlignes";

TEST_F(DeveloperToolsTest, TheConverterWritesAFileThatTheGameReads) {
    const std::string path = LanguageConverter::Convert(platform.Disk, {SHEET_ONE, SHEET_TWO, ""}, 14);
    EXPECT_EQ(path, "/resources/XmlConfigs/Language14.xml");
    ASSERT_TRUE(platform.Disk.Contents().contains(path));

    // The game asks for resources by a name without the /resources/ prefix, so the written text is
    // handed back under that name before the language changes.
    platform.Disk.SetResource("XmlConfigs/Language14.xml", platform.Disk.Contents().at(path));
    LocalizeManager::Instance().ChangeLanguage(14);
    // The markup must come back unchanged after its trip through XML, and the carriage return that
    // ends the sheet's line must not stay on the text.
    EXPECT_EQ(Localize(KeyConfigText::lbl_sound), "Son \"fort\" & <b>clair</b>");
    // Only the first comma separates key from text, so "lbl_music,Musique, douce" keeps its second
    // comma in the value.
    EXPECT_EQ(Localize(KeyConfigText::lbl_music), "Musique, douce");
    EXPECT_EQ(Localize(KeyConfigText::txt_for), "Deux\nlignes");
    EXPECT_THAT(platform.DeveloperLines, testing::IsEmpty());
}

TEST_F(DeveloperToolsTest, TheConverterRefusesABrokenSheet) {
    using LanguageConverter::ConvertError;
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT(
        [] {
            LanguageConverter::Read({SHEET_ONE, "lbl_sound,again"});
        },
        ThrowsMessage<ConvertError>(HasSubstr("export 2, line 1: the key lbl_sound again")));
    EXPECT_THAT([] { LanguageConverter::Read({"lbl_sound,a\nno comma here"}); },
                ThrowsMessage<ConvertError>(HasSubstr("line 2: no comma")));
    // A broken sheet must stop the conversion before anything is written, or the game would find
    // half a language file.
    EXPECT_THROW(LanguageConverter::Convert(platform.Disk, {"broken"}, 14), ConvertError);
    EXPECT_FALSE(platform.Disk.Contents().contains("/resources/XmlConfigs/Language14.xml"));
}

// Whatever the language in use, the list is 10.csv in the data folder; it is made read-only, replaced by the next run,
// and opened half a second after it was written.
TEST_F(DeveloperToolsTest, TheUntranslatedKeysAreListedInTenCsvReadOnlyAndOpened) {
    // Four keys in the language against two in the sheet leave lbl_capo and txt_for for the list.
    SetLanguage(14, "lbl_sound=Son\nlbl_music=Musique\ntxt_for=Deux:nlignes\nlbl_capo=Capos, tous");
    LocalizeManager::Instance().ChangeLanguage(14);
    platform.Disk.SetResource("Sheets/a.csv", "lbl_sound,Son\nlbl_music,Musique");
    ostrel::Test& bench = Build(R"(<Node with="Test" exports="Sheets/a.csv" language="21"/>)").Get<ostrel::Test>();
    for (const std::size_t run : {1u, 2u}) {
        SCOPED_TRACE(run);
        EXPECT_EQ(bench.LoadlizeToCSV(), "/data/10.csv");
        EXPECT_TRUE(platform.Disk.Contents().contains("/resources/XmlConfigs/Language21.xml"));
        // The rows come in key order, not in the order of the language file, where txt_for stands
        // before lbl_capo. The text is the raw one: ":n" is not turned into a line break, and the
        // comma is not quoted.
        EXPECT_EQ(platform.Disk.Contents().at("/data/10.csv"), "id,us\nlbl_capo,Capos, tous\ntxt_for,Deux:nlignes\n");
        EXPECT_TRUE(platform.Disk.IsReadOnly("/data/10.csv"));
        // The file of this run is not opened yet; what is counted here comes from the run before.
        EXPECT_EQ(platform.Disk.Opened().size(), run - 1);
        Step(4);
        EXPECT_EQ(platform.Disk.Opened().size(), run - 1);
        // Four steps stay short of the half second, and these two pass it.
        Step(2);
        EXPECT_EQ(platform.Disk.Opened(), std::vector<std::string>(run, "/data/10.csv"));
    }
    // An ordinary write fails on the read-only file, so the second run above succeeded only
    // because LoadlizeToCSV gets past that mark itself.
    EXPECT_THROW(platform.Disk.Write("/data/10.csv", "edited"), FileError);
}

TEST_F(DeveloperToolsTest, TheBenchConvertsItsExportsAndLoadsItsLabels) {
    platform.Disk.SetResource("Sheets/a.csv", "lbl_sound,Son");
    platform.Disk.SetResource("Sheets/b.csv", "lbl_music,Musique");
    // The exports attribute is a list parted by spaces. One label sits a level deeper, to show
    // that nested labels are found too.
    Node& bench = Build(R"(<Node with="Test" exports="Sheets/a.csv Sheets/b.csv" language="14">
                             <Text name="A"/><Node><Text name="B"/></Node></Node>)");
    ostrel::Test& test = bench.Get<ostrel::Test>();
    EXPECT_EQ(test.Convert(), "/resources/XmlConfigs/Language14.xml");
    // The entries keep the order of the exports, and the whole file is compared so that a change
    // in its layout shows up.
    EXPECT_EQ(platform.Disk.Contents().at("/resources/XmlConfigs/Language14.xml"),
              "<LocalizationConfig>\n<config>\n<add key=\"lbl_sound\" value=\"Son\"/>\n"
              "<add key=\"lbl_music\" value=\"Musique\"/>\n</config>\n</LocalizationConfig>\n");

    test._Update();
    EXPECT_EQ(bench.Find<Text>("A").GetText(), "0");
    EXPECT_EQ(bench.Find<Text>("B").GetText(), "1");
    bench.Find<Text>("B").SetText("x");
    // The labels are written on the first call and then on every hundredth after it. These 99
    // calls make 100 with the one above, so "x" still stands, and call 101 writes "1" again.
    for (int call = 1; call < 100; ++call) test._Update();
    EXPECT_EQ(bench.Find<Text>("B").GetText(), "x");
    test._Update();
    EXPECT_EQ(bench.Find<Text>("B").GetText(), "1");
}

TEST_F(DeveloperToolsTest, TheResourcePanelTakesOnlyWhatItMayGive) {
    // A rank is accepted from 1 up to and including the given maximum, and only if the whole text
    // is a number: "3a" is refused, not read as 3. The twenty nines do not fit in 64 bits and must
    // be refused, not wrapped round.
    EXPECT_EQ(CheatInput::ParseRank("1", 20), 1);
    EXPECT_EQ(CheatInput::ParseRank("20", 20), 20);
    for (const char* text : {"0", "21", "", "x", "3a", "-1", "300", "99999999999999999999"})
        EXPECT_EQ(CheatInput::ParseRank(text, 20), std::nullopt) << text;

    // The largest amount is one below the largest 32-bit int, so 2147483647 is already refused. A
    // trailing space is enough to refuse a text.
    EXPECT_EQ(CheatInput::ParseAmount("1"), 1);
    EXPECT_EQ(CheatInput::ParseAmount("2147483646"), 2147483646);
    for (const char* text : {"0", "2147483647", "5000000000", "", "12 ", "-5"})
        EXPECT_EQ(CheatInput::ParseAmount(text), std::nullopt) << text;
}

// A capo not yet owned takes the first card as himself and the rest as spares; an owned one takes them all as spares.
TEST_F(DeveloperToolsTest, TheResourcePanelGivesCardsOfEveryCapoAndCigars) {
    PersistData& owner = AddSavedGame(2);
    owner.GameData.ListBottomUnlock = {1, 0, 1, 0, 0};
    owner.GameData.Managers[1].Unlocked = true;
    owner.GameData.Managers[1].CapoNumber = 2;
    owner.GameData.Managers[2].Unlocked = false;
    Node& panel = Build(R"(<Node><Canvas name="Boards"><Core.CheatResource/></Canvas></Node>)");
    Step();
    // Shows the panel each time, as an accepted amount has closed it. The frames before the tap
    // let the panel settle, so that the bounds read for the button are where the tap lands; those
    // after it let the result and the closing take effect.
    auto confirm = [&](const char* field, const char* text, const char* button) {
        CheatResourcePanelUI::instance().Show();
        for (int frame = 0; frame < 10; ++frame) Step();
        panel.Find<NumberField>(field).SetText(text);
        const Rect bounds = panel.Find(button).ScreenBounds();
        Tap(bounds.Centre());
        for (int frame = 0; frame < 10; ++frame) Step();
    };

    confirm("CardField", "0", "ConfirmCardButton");
    EXPECT_EQ(owner.GameData.Managers.at(1).CapoNumber, 2) << "nothing for a count that the panel refuses";
    EXPECT_FALSE(owner.GameData.Managers.at(2).Unlocked);

    confirm("CardField", "5", "ConfirmCardButton");
    // The owned capo goes from 2 to 2 + 5 = 7 spares, while the new one uses one card to unlock
    // and keeps 5 - 1 = 4.
    EXPECT_EQ(owner.GameData.Managers.at(1).CapoNumber, 7);
    EXPECT_TRUE(owner.GameData.Managers.at(2).Unlocked);
    EXPECT_EQ(owner.GameData.Managers.at(2).CapoNumber, 4);
    EXPECT_EQ(owner.GameData.ListBottomUnlock[BP_Capo], 0) << "the second capo owned opens nothing";
    EXPECT_FALSE(panel.Find("CheatResource").IsActive()) << "a given amount closes the panel";

    const double cigars = GameHandler::instance().CurrentCigar;
    confirm("CigarField", "x", "ConfirmCigarButton");
    // A text that is no number leaves the balance exactly as it was.
    EXPECT_EQ(GameHandler::instance().CurrentCigar, cigars);
    confirm("CigarField", "250", "ConfirmCigarButton");
    EXPECT_EQ(GameHandler::instance().CurrentCigar, cigars + 250);
}

// The item row gives that many of every stash item, shards, keys and each timed boost, and nothing for a bad count.
TEST_F(DeveloperToolsTest, TheResourcePanelGivesEveryStashItem) {
    PersistData& owner = AddSavedGame(2);
    std::vector<int> items = {II_Shard_Legendary_Capo, II_Key_Golden, II_Key_Mystery};
    // Walks the ids from first to last, both included, so the timed boosts have to stay
    // consecutive in the enum.
    for (int id = II_Cash_1Hour; id <= II_Cigar_30Minute; ++id) items.push_back(id);
    // The stash holds a row for every item, as the table fills it in at load; some already have a few.
    for (const int id : items) owner.GameData.Stashs[id] = {id, 1, id, 1, id % 3};
    Node& panel = Build(R"(<Node><Canvas name="Boards"><Core.CheatResource/></Canvas></Node>)");
    Step();
    std::vector<int> before;
    // The counts are read through GameHandler before any tap, so the checks compare differences
    // and do not depend on what each row started with.
    for (const int id : items) before.push_back(GameHandler::instance().GetItemCount(id));
    auto confirm = [&](const char* text) {
        CheatResourcePanelUI::instance().Show();
        for (int frame = 0; frame < 10; ++frame) Step();
        panel.Find<NumberField>("ItemField").SetText(text);
        Tap(panel.Find("ConfirmItemButton").ScreenBounds().Centre());
        for (int frame = 0; frame < 10; ++frame) Step();
    };

    confirm("0");
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(GameHandler::instance().GetItemCount(items[i]), before[i]) << items[i];
    // The next confirm therefore calls Show on a panel that is still open.
    EXPECT_TRUE(panel.Find("CheatResource").IsActive()) << "a refused count keeps the panel open";

    confirm("4");
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(GameHandler::instance().GetItemCount(items[i]), before[i] + 4) << items[i];
    EXPECT_FALSE(panel.Find("CheatResource").IsActive());
}

// The cost rises by 10 a level up to level 10 and doubles to 200 at level 11. It reaches 560 at
// level 20, doubles again at 21, and from there grows by about 4% a level with another doubling at
// 31.
TEST(TestFormularTest, TheTrialCostCurveAndItsInverse) {
    EXPECT_EQ(TestFormular::CapoUpgradeCost(1), 10);
    EXPECT_EQ(TestFormular::CapoUpgradeCost(10), 100);
    EXPECT_EQ(TestFormular::CapoUpgradeCost(11), 200);
    EXPECT_EQ(TestFormular::CapoUpgradeCost(20), 560);
    EXPECT_EQ(TestFormular::CapoUpgradeCost(21), 1120);
    // The factor is 1.04 in single precision, widened to double. Writing 1.04 here would miss the
    // expected value by far more than the comparison allows.
    EXPECT_DOUBLE_EQ(TestFormular::CapoUpgradeCost(22), 1120 * 1.0399999618530273);
    EXPECT_DOUBLE_EQ(TestFormular::CapoUpgradeCost(31), 2240 * std::pow(1.0399999618530273, 10));

    EXPECT_EQ(TestFormular::GetLevelFromCost(0), 0);
    // 4350 is what the first twenty levels cost together: 550 for levels 1 to 10 and 3800 for 11
    // to 20. The inverse still answers 0 at that sum, and level 21 needs the full 1120 on top.
    EXPECT_EQ(TestFormular::GetLevelFromCost(4350), 0);
    EXPECT_EQ(TestFormular::GetLevelFromCost(4350 + 1119), 20);
    EXPECT_EQ(TestFormular::GetLevelFromCost(4350 + 1120), 21);
    // Every level up to 80 is reached by exactly what the levels up to it cost together, and not by a little less.
    double total = 0;
    for (int level = 1; level <= 80; ++level) {
        total += TestFormular::CapoUpgradeCost(level);
        // The first twenty levels only add to the total, because the inverse does not tell them
        // apart.
        if (level <= 20) continue;
        // The tiny factor makes up for rounding in the running sum, which could otherwise fall
        // just short of the threshold.
        EXPECT_EQ(TestFormular::GetLevelFromCost(total * (1 + 1e-12)), level);
        EXPECT_EQ(TestFormular::GetLevelFromCost(total - 1), level - 1);
    }
}

}  // namespace
}  // namespace ostrel
