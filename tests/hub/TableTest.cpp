/*
 * Checks how XML tables are loaded into Config and how a faulty one is reported. CommonTable
 * builds a valid document whose pieces can be swapped, so each fault differs from a good table in
 * one place. A test sets the table on the fake disk, and LoadFailure then runs Init and returns
 * either the error text or "loaded". Other tests read every kind of row back, load under a locale
 * that writes decimal commas, and use TableRow directly on a small sample.
 */
#include <clocale>
#include <iostream>
#include <locale>

#include "HubFixture.h"
#include "game/core/config/Config.h"
#include "game/core/config/Table.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The text with the first of that piece replaced.
std::string Replaced(std::string text, std::string_view piece, std::string_view by) {
    // A piece that is not found leaves the text as it was, so it must be spelled exactly as in the
    // table.
    const std::size_t at = text.find(piece);
    return at == std::string::npos ? text : text.replace(at, piece.size(), by);
}

// A common table with one row of each kind. Each case of a fault replaces one piece of it.
std::string CommonTable(const std::string& systems = R"(RankActiveOffice="4")", const std::string& itemNum = "0.5",
                        const std::string& secondDay = "2", const std::string& rewards = "") {
    // The defaults give a table that loads. The arguments are pasted in without escaping: the
    // first is a whole attribute, the next two are bare values that get their quotes here, and the
    // last is a run of complete elements.
    return R"(<CommonConfig>
  <Systems RankActiveInstantFight="5" )" +
           systems + R"( RankActiveExchangeCapo="7" RankActiveExclusiveContract="5"
           RankActiveFreeGift="4" RankActiveCollectCash="4" RankActiveLuckySpin="5" RankActiveCleanTheStreetPack="7"
           RankActiveConquerTheWorld="6" RankActivePiggyBank="255"/>
  <Stashs><Item ID="1" StashID="1" ItemID="602" ItemRarity="2"/><Item ID="2" StashID="2" ItemID="701" ItemRarity="3"/></Stashs>
  <BlackMarket><Item ID="1" TypeID="1" ItemID="28" ItemNum="1" BlitzCoinCost="9000"/></BlackMarket>
  <LoginCalendar><Day ID="1" RewardID="3201"/><Day ID=")" +
           secondDay + R"(" RewardID="3202"/></LoginCalendar>
  <Items>
    <Item ID="100" Name="Cash" ItemIcon="icon_cash" ItemDec="" TypeID="1"/>
    <Item ID="300" Name="Diamond" ItemIcon="icon_diamond" ItemDec="Shiny" TypeID="3"/>
  </Items>
  <Rewards>
    <Reward RewardID="1" RewardType="7"><Item ItemID="300" ItemNum=")" +
           itemNum + R"("/><Item ItemID="100" ItemNum="12"/></Reward>
    <Reward RewardID="2" RewardType="0"/>)" +
           rewards + R"(
  </Rewards>
</CommonConfig>)";
}

class Table : public HubFixture {
protected:
    // The one line that ends the game.
    std::string LoadFailure() {
        // Only a TableError becomes text. Any other exception leaves the function and fails the
        // test that called it.
        try {
            Config::instance().Init();
        } catch (const TableError& error) {
            return error.what();
        }
        return "loaded";
    }
};

TEST_F(Table, ReadsEveryContainerOfTheCommonTableInDocumentOrder) {
    SetTable("CommonConfig", CommonTable());
    Config& config = Config::instance();
    config.Init();

    EXPECT_EQ(config.m_SystemConfig.RankActiveOffice, 4);
    // 255 is the largest value a byte can hold, so it must still be accepted; 256 is among the
    // faults below.
    EXPECT_EQ(config.m_SystemConfig.RankActivePiggyBank, 255);
    EXPECT_EQ(config.m_SystemConfig.RankActiveCleanTheStreetPack, 7);
    ASSERT_EQ(config.m_Stashs.size(), 2u);
    EXPECT_EQ(config.m_Stashs[1].ItemId, 701);
    // The second row of the document must be the second entry, and its number must match the
    // enumerator.
    EXPECT_EQ(config.m_Stashs[1].StashId, SI_Capo);
    ASSERT_EQ(config.m_BlackMarkets.size(), 1u);
    EXPECT_EQ(config.m_BlackMarkets[0].BlitzCoinCost, 9000);
    EXPECT_EQ(config.m_LoginCalendarConfig.m_RewardMap.at(2), 3202);

    ASSERT_NE(config.FindItem(300), nullptr);
    EXPECT_EQ(config.FindItem(300)->ItemIcon, "icon_diamond");
    EXPECT_EQ(config.FindItem(300)->ItemDec, "Shiny");
    EXPECT_EQ(config.GetItemType(300), IT_Diamond);
    EXPECT_EQ(config.FindItem(301), nullptr);
    // An unknown item has a type of its own kind, so callers can ask for the type without looking
    // the item up first.
    EXPECT_EQ(config.GetItemType(301), IT_Null);

    const tagRewardConfig* reward = config.FindReward(1);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->RewardType, RT_ItemResource);
    ASSERT_EQ(reward->RewardItemVec.size(), 2u);
    // Item 300 stands before item 100 in the document, so finding it first shows that the items
    // are not sorted by id.
    EXPECT_EQ(reward->RewardItemVec[0].ItemID, 300);
    EXPECT_EQ(reward->RewardItemVec[0].ItemNum, 0.5);
    EXPECT_EQ(reward->RewardItemVec[1].ItemNum, 12.0);
    // A reward without items is still found, with an empty list, while an id that has no row gives
    // null.
    EXPECT_TRUE(config.FindReward(2)->RewardItemVec.empty());
    EXPECT_EQ(config.FindReward(3), nullptr);
}

// Writes and reads numbers with a decimal comma and a point between thousands.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds a character of value 3 and not the digit, which groups digits by threes:
    // 1234.5 is written as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

// Both kinds of locale are changed before the table is read, because number parsing may depend on
// either. The C++ locale owns the facet made with new and deletes it.
TEST_F(Table, NumbersReadWithAPointWhateverTheLocaleSays) {
    // Streams take the comma from the global locale, the C library from its own, where the machine has one.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    // A locale built with an added facet has no name, so making it global leaves the C library's
    // locale alone, and that one must be set separately. The call returns null where a locale is
    // not installed, and the second name is tried only then.
    const bool named = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    SetTable("CommonConfig", CommonTable(R"(RankActiveOffice="4")", "2.25"));
    const std::string failure = LoadFailure();
    // Both locales are put back before the first check, so that later output and tests are not
    // affected. LoadFailure returns a table error as text, so such an error cannot skip these
    // lines.
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
    EXPECT_EQ(failure, "loaded");
    // The point must be read as a decimal point: taken as a separator of thousands, it would turn
    // 2.25 into 225.
    EXPECT_EQ(Config::instance().FindReward(1)->RewardItemVec[0].ItemNum, 2.25);
    if (!named) std::cout << "[ NOTE     ] no C locale with a decimal comma is installed\n";
}

// An empty table stands for a file that is not there.
struct Fault {
    const char* name;
    std::string table;
    std::vector<std::string> named;  // What the line must say.
};

TEST_F(Table, AMissingOrMalformedTableEndsTheLoadWithOneLineThatNamesThePlace) {
    const std::string file = "XmlConfigs/CommonConfig.xml";
    // Each entry lists the pieces its message must contain. The numbers sit just outside their
    // ranges: 256 and -1 for a byte, and 2147483648, one more than the largest 32-bit int. The
    // missing attribute is made by misspelling its name, and a repeated day by giving the second
    // day the id of the first.
    const std::vector<Fault> faults = {
        {"byte above 255",
         CommonTable(R"(RankActiveOffice="256")"),
         {file, "element Systems", "attribute RankActiveOffice", "\"256\""}},
        {"negative byte", CommonTable(R"(RankActiveOffice="-1")"), {file, "attribute RankActiveOffice"}},
        {"missing attribute",
         CommonTable(R"(RankActiveOfice="4")"),
         {file, "element Systems", "attribute RankActiveOffice", "is missing"}},
        {"decimal comma", CommonTable(R"(RankActiveOffice="4")", "0,5"), {file, "element Item", "attribute ItemNum"}},
        {"not a number", CommonTable(R"(RankActiveOffice="4")", "lots"), {file, "attribute ItemNum", "\"lots\""}},
        {"infinite amount", CommonTable(R"(RankActiveOffice="4")", "inf"), {file, "attribute ItemNum"}},
        {"empty amount", CommonTable(R"(RankActiveOffice="4")", ""), {file, "attribute ItemNum"}},
        {"trailing text", CommonTable(R"(RankActiveOffice="4")", "5x"), {file, "attribute ItemNum"}},
        {"repeated day",
         CommonTable(R"(RankActiveOffice="4")", "1", "1"),
         {file, "element Day", "attribute ID", "repeats"}},
        {"repeated reward",
         CommonTable(R"(RankActiveOffice="4")", "1", "2", R"(<Reward RewardID="1" RewardType="0"/>)"),
         {file, "element Reward", "attribute RewardID", "repeats"}},
        // The stash keeps one entry for each item.
        {"repeated stash item",
         Replaced(CommonTable(), R"(ItemID="701")", R"(ItemID="602")"),
         {file, "element Item", "attribute ItemID", "repeats"}},
        {"fraction in an id",
         CommonTable(R"(RankActiveOffice="4")", "1", "2", R"(<Reward RewardID="3.5" RewardType="0"/>)"),
         {file, "attribute RewardID", "\"3.5\""}},
        {"id beyond an int",
         CommonTable(R"(RankActiveOffice="4")", "1", "2", R"(<Reward RewardID="2147483648" RewardType="0"/>)"),
         {file, "attribute RewardID"}},
        {"missing element", "<CommonConfig/>", {file, "element CommonConfig", "Systems"}},
        {"malformed document", "<CommonConfig><Systems></CommonConfig>", {file, "line 1"}},
        {"missing file", "", {file, "no such resource"}},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        if (fault.table.empty()) {
            platform.Disk.SetResource(file, std::nullopt);
        } else {
            SetTable("CommonConfig", fault.table);
        }
        // A failed load may have filled part of the table; each case starts afresh.
        engine.reset();
        // The table was set on the platform, which the new engine is given, so it is still there
        // for the load that follows.
        engine.emplace(platform);
        const std::string line = LoadFailure();
        for (const std::string& part : fault.named) EXPECT_THAT(line, HasSubstr(part));
        // The message must fit on one line, even when the fault comes from the XML parser.
        EXPECT_THAT(line, Not(HasSubstr("\n")));
    }
}

TEST_F(Table, ARowOffersItsPathsItsChildrenAndItsOwnChecks) {
    // The line breaks matter: Group has to stand on the second line of the document, because the
    // message at the end names that line.
    SetTable("Sample", R"(<Sample Flag="TRUE" Off="0" Odd="yes" Rate="1.04">
      <Group><Row ID="1"/><Row ID="2"/><Other/></Group>
    </Sample>)");
    const TableRow root = LoadTable("Sample");
    EXPECT_TRUE(root.Bool("Flag"));
    EXPECT_FALSE(root.Bool("Off"));
    // A word that is neither true nor false is an error and is not quietly read as false.
    EXPECT_THROW(root.Bool("Odd"), TableError);
    EXPECT_FLOAT_EQ(root.Float("Rate"), 1.04f);
    EXPECT_TRUE(root.Has("Rate"));
    EXPECT_FALSE(root.Has("Missing"));

    EXPECT_TRUE(root.HasChild("Group/Row"));
    EXPECT_FALSE(root.HasChild("Group/Missing"));
    std::vector<int> ids;
    // The path leads through Group to its Row children only, in document order, and leaves out
    // Other.
    for (const TableRow& row : root.Rows("Group/Row")) ids.push_back(row.Int("ID"));
    EXPECT_THAT(ids, ElementsAre(1, 2));
    // Without a path every child counts, so the two Row elements and Other make 3. A path that
    // matches nothing gives an empty list and no error.
    EXPECT_EQ(root.Child("Group").Rows().size(), 3u);
    EXPECT_TRUE(root.Rows("Nothing").empty());

    try {
        // Fail is expected to throw, with the file, the element and its line put before the given
        // words. The FAIL after it is reached only if it returns.
        root.Child("Group").Fail("", "names no business");
        FAIL();
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(), "XmlConfigs/Sample.xml: element Group (line 2): names no business");
    }
}

}  // namespace
}  // namespace ostrel
