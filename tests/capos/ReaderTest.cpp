/*
 * Feeds small XML tables to the two capo config readers and checks what they keep. Each test sets
 * the text as a resource on the test platform's disk before it calls Init, then looks at the
 * loaded rows. The catalogue accepts a repeated id, while the evolution table throws on a repeated
 * star.
 */
#include "CapoGame.h"
#include "game/capos/EvolveConfig.h"
#include "game/capos/ManagerConfig.h"
#include "game/core/config/Table.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class Readers : public CapoGame {};

TEST_F(Readers, TheCatalogueKeepsItsRowsAndTheirSkillsInOrder) {
    platform.Disk.SetResource("XmlConfigs/ManagerConfig.xml", R"(<Capos>
        <Manager ManagerID="7" Name="Roxy Wrench" ManagerType="1" Country="3" Unlocked="TRUE" RarityType="1" Level="1"
                 Star="1" BusinessTarget="0" CapoNumber="2"><Skill ID="2"/><Skill ID="1"/></Manager>
        <Manager ManagerID="31" Name="Don" ManagerType="3" Country="1" Unlocked="false" RarityType="3" Level="4"
                 Star="5" BusinessTarget="12" CapoNumber="0"/>
        <Manager ManagerID="7" Name="Twin" ManagerType="2" Country="2" Unlocked="False" RarityType="2" Level="1"
                 Star="3" BusinessTarget="0" CapoNumber="0"/></Capos>)");
    ManagerConfig& catalogue = ManagerConfig::instance();
    catalogue.Init();
    // Both rows with id 7 are kept, which makes 3, but GetManager(7) finds the first of them, Roxy
    // and not Twin.
    ASSERT_EQ(catalogue.m_Managers.size(), 3u);
    const tagManagerConfig* roxy = catalogue.GetManager(7);
    ASSERT_NE(roxy, nullptr);
    EXPECT_EQ(roxy->Name, "Roxy Wrench");
    // The flag is in capitals here and in small letters for Don; the reader must take both.
    EXPECT_TRUE(roxy->Unlocked);
    EXPECT_EQ(roxy->Country, 3);
    EXPECT_EQ(roxy->CapoNumber, 2);
    EXPECT_THAT(roxy->Skills, ElementsAre(2, 1));
    const tagManagerConfig* don = catalogue.GetManager(31);
    EXPECT_TRUE(don->Skills.empty());
    EXPECT_EQ(don->BusinessTarget, 12);
    EXPECT_FALSE(don->Unlocked);
    EXPECT_EQ(catalogue.GetManager(8), nullptr);
    EXPECT_EQ(ManagerCalculator::instance().GetBusinessTargetName(7), "Force Business");
    EXPECT_EQ(ManagerCalculator::instance().GetBusinessTargetName(8), "");
}

TEST_F(Readers, TheEvolutionTableKeepsItsConditionsInTheirOrder) {
    // The reader knows the element by the spelling Conditon, so the table text must keep it.
    platform.Disk.SetResource("XmlConfigs/EvolveConfig.xml", R"(<Evolves>
        <Evolve StarID="4"><Conditon ID="1" Own="1" SameManage="0" SameCountry="0" Rarity="2"/>
                           <Conditon ID="2" Own="0" SameManage="3" SameCountry="0" Rarity="1"/></Evolve>
        <Evolve StarID="9"/></Evolves>)");
    EvolveConfig& table = EvolveConfig::instance();
    table.Init();
    ASSERT_EQ(table.MapEvolve.size(), 2u);
    const std::vector<tagCondition>& four = table.MapEvolve.at(4).ArrConditions;
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[0].Own, 1);
    EXPECT_EQ(four[1].SameManage, 3);
    EXPECT_EQ(four[1].Rarity, 1);
    EXPECT_LT(four[0].CompareTo(four[1]), 0);
    // A star without conditions still gets its entry, with an empty list.
    EXPECT_TRUE(table.MapEvolve.at(9).ArrConditions.empty());

    platform.Disk.SetResource("XmlConfigs/EvolveConfig.xml",
                              R"(<Evolves><Evolve StarID="4"/><Evolve StarID="4"/></Evolves>)");
    // Init reads the replaced text, and two rows for star 4 make it fail instead of one silently
    // winning.
    EXPECT_THROW(table.Init(), TableError);
}

}  // namespace
}  // namespace ostrel
