/*
 * Checks how the kinds and ranks are read from XML, first with small tables made up here and then
 * with the ones that ship. Tables() puts its XML on the fixture's disk, blanks both singletons and
 * loads them again, so a test that calls it sees only its own data. The loader refuses a malformed
 * table with TableError, while the last test holds the shipped data to stricter rules that the
 * loader does not enforce, such as a rank having at least one slot.
 */
#include <set>

#include "CityFixture.h"
#include "game/city/RankConfig.h"
#include "game/core/config/Table.h"
#include "game/core/framework/LocalizeManager.h"

namespace ostrel {
namespace {

class TablesTest : public CityFixture {
protected:
    void Tables(const std::string& ranks) {
        platform.Disk.SetResource("XmlConfigs/BusinessConfig.xml", R"(<Kinds>
            <Business ID="2" Type="3" Name="Barber" ImageName="barber" ProfitPosX="-1.5" ProfitPosY="3"/>
            <Business ID="5" Type="1" Name="Gym" ImageName="gym" ProfitPosX="1" ProfitPosY="2.5"/></Kinds>)");
        platform.Disk.SetResource("XmlConfigs/RankConfig.xml", ranks);
        // Fresh objects drop whatever an earlier load left, which matters when one test loads
        // several tables in turn.
        BusinessConfig::instance() = BusinessConfig();
        RankConfig::instance() = RankConfig();
        // The kinds go first: a rank's slots look theirs up by BusinessId, and an unknown one
        // stops the load.
        BusinessConfig::instance().Init();
        RankConfig::instance().Init();
    }
};

TEST_F(TablesTest, ARankListsItsSlotsWithTheDefendersOfItsFirstFight) {
    Tables(R"(<Ranks MaxRank="2">
        <Rank ID="1" RewardId="1001" MapWidth="1300" MapHeight="2100">
          <Business Id="1" BusinessId="2" RewardId="11" BuyCost="50" BuyOption="1" AutoReqManagerLevel="3" PosX="-2" PosY="1.5">
            <Fight/></Business>
          <Business Id="2" BusinessId="5" RewardId="12" BuyCost="0" BuyOption="3" AutoReqManagerLevel="4" PosX="3" PosY="0">
            <Fight><Enemy ID="101" Level="2.5" Star="1" Rarity="2"/><Enemy ID="102" Level="3" Star="2" Rarity="1"/></Fight>
            <Fight><Enemy ID="109" Level="9" Star="9" Rarity="3"/></Fight></Business>
        </Rank>
        <Rank ID="2" RewardId="1002" MapWidth="1400" MapHeight="4000"/></Ranks>)");
    const RankConfig& ranks = RankConfig::instance();
    EXPECT_EQ(ranks.m_MaxRank, 2);
    EXPECT_EQ(ranks.m_MapSizes.at(2), (Vec2{1400, 4000}));
    EXPECT_EQ(ranks.GetPrestigeRewardId(2), 1002);
    // A rank that is not in the table has reward 0, not an error.
    EXPECT_EQ(ranks.GetPrestigeRewardId(3), 0);
    // A rank without slots still gets its entry, or at() would throw here.
    EXPECT_TRUE(ranks.m_Ranks.at(2).empty());

    // The second argument is the kind, not the slot's Id: kind 2 stands in slot 1.
    const tagBusinessInRankConfig* barber = ranks.GetBusiness(1, 2);
    ASSERT_TRUE(barber);
    EXPECT_EQ(barber->Id, 1);
    EXPECT_EQ(barber->businessConfig.Name, "Barber");
    // ProfitPosX comes from the kind's entry, while PosY is the slot's own.
    EXPECT_EQ(barber->ProfitPosX, -1.5f);
    EXPECT_EQ(barber->PosY, 1.5f);
    // An empty Fight is valid and leaves the slot without defenders.
    EXPECT_TRUE(barber->EnemyVec.empty());

    const tagBusinessInRankConfig* gym = ranks.GetBusiness(1, 5);
    ASSERT_TRUE(gym);
    EXPECT_EQ(gym->BuyCost, 0);
    EXPECT_EQ(gym->BuyOption, BO_All);
    // Only the first Fight is kept, so 101 and 102 are here and 109 from the second is not.
    ASSERT_EQ(gym->EnemyVec.size(), 2u);
    EXPECT_EQ(gym->EnemyVec[0].EnemyID, 101);
    EXPECT_EQ(gym->EnemyVec[0].Level, 2.5f);
    EXPECT_EQ(gym->EnemyVec[1].Star, 2);
    // The XML gives no Boss attribute, and a missing one reads as 0.
    EXPECT_EQ(gym->EnemyVec[1].Boss, 0);
    // Null both for a rank that has no slots and for one that does not exist.
    EXPECT_FALSE(ranks.GetBusiness(2, 5));
    EXPECT_FALSE(ranks.GetBusiness(3, 5));
}

TEST_F(TablesTest, ABrokenTableStopsTheLoad) {
    // Each table has a single fault, so that no other one can cause the throw. The kinds on the
    // disk are 2 and 5.
    const char* broken[] = {
        // A kind that does not exist.
        R"(<R MaxRank="1"><Rank ID="1" RewardId="1" MapWidth="1" MapHeight="1"><Business Id="1" BusinessId="3"
           RewardId="1" BuyCost="1" BuyOption="1" AutoReqManagerLevel="1" PosX="0" PosY="0"><Fight/></Business></Rank></R>)",
        // A slot without a fight.
        R"(<R MaxRank="1"><Rank ID="1" RewardId="1" MapWidth="1" MapHeight="1"><Business Id="1" BusinessId="2"
           RewardId="1" BuyCost="1" BuyOption="1" AutoReqManagerLevel="1" PosX="0" PosY="0"/></Rank></R>)",
        // A rank twice.
        R"(<R MaxRank="1"><Rank ID="1" RewardId="1" MapWidth="1" MapHeight="1"/>
           <Rank ID="1" RewardId="2" MapWidth="1" MapHeight="1"/></R>)",
        // A number that is not one.
        R"(<R MaxRank="1"><Rank ID="1" RewardId="1" MapWidth="wide" MapHeight="1"/></R>)",
    };
    for (const char* ranks : broken) {
        EXPECT_THROW(Tables(ranks), TableError) << ranks;
    }
}

// The streets that ship: every slot is bought in order, names one kind once, and that kind has a name.
TEST_F(TablesTest, TheShippedStreetsKeepTheirRules) {
    BusinessConfig::instance().Init();
    RankConfig::instance().Init();
    const RankConfig& ranks = RankConfig::instance();
    ASSERT_EQ(ranks.m_Ranks.size(), static_cast<std::size_t>(ranks.m_MaxRank));
    for (const auto& [rank, slots] : ranks.m_Ranks) {
        SCOPED_TRACE(rank);
        // Checked by itself because at() on the next line throws for a missing rank.
        EXPECT_TRUE(ranks.m_MapSizes.contains(rank));
        EXPECT_GE(ranks.m_MapSizes.at(rank).y, 1920);
        ASSERT_FALSE(slots.empty());
        EXPECT_LT(slots.size(), 256u);
        std::set<int> kinds;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Ids count from 1 without gaps, so the slot at index 0 has Id 1.
            EXPECT_EQ(slots[i].Id, static_cast<int>(i) + 1);
            // insert() reports false in second when the kind already stands on this street.
            EXPECT_TRUE(kinds.insert(slots[i].BusinessId).second) << slots[i].BusinessId;
            // A fight is offered only where it can be won.
            if (slots[i].BuyOption == BO_TakeByFight) {
                // The loader accepts an empty Fight, so only this check catches a fight without
                // defenders in the shipped table.
                EXPECT_FALSE(slots[i].EnemyVec.empty()) << slots[i].Id;
            }
        }
    }
    const LocalizeManager::Texts& texts = LocalizeManager::Instance().GetTexts();
    // Goes over the kinds and not the slots, so a kind that no rank uses needs its text too. Kind
    // 2 looks for txt_business_name_2.
    for (const auto& [id, kind] : BusinessConfig::instance().m_BusinessMap)
        EXPECT_TRUE(texts.contains("txt_business_name_" + std::to_string(id))) << id;
}

}  // namespace
}  // namespace ostrel
