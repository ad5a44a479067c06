/*
 * Tests the shipped enemies and fights as rows of data, without playing a fight. The fixture
 * gathers the enemies of the rank slots, the campaign and the world into one list with readable
 * names, so that one set of rules covers them all. The other tests walk the campaign and world
 * maps in order, carry a counter and the last income or unlock rank from row to row, and follow
 * reward ids into the common tables.
 */
#include <cmath>
#include <set>

#include "ShippedTables.h"
#include "game/fights/EnemyCalculator.h"

namespace ostrel {
namespace {

// An enemy of a take-over, the campaign or the world, named by its fight.
struct Foe {
    std::string fight;
    const tagEnemy* row;
};

void NameFoe(std::ostream& out, const Foe& foe) { out << foe.fight << ", enemy " << foe.row->EnemyID; }

class Fights : public ShippedTables {
protected:
    // The loops must bind by reference: the address kept in a foe is that of the table's own row,
    // and a copied loop variable would leave it dangling. A foe is usable while the config tables
    // stay loaded and unchanged.
    static std::vector<Foe> AllEnemies() {
        std::vector<Foe> foes;
        for (const auto& [rank, slots] : Ranks().m_Ranks)
            for (const tagBusinessInRankConfig& slot : slots)
                for (const tagEnemy& enemy : slot.EnemyVec)
                    foes.push_back({"rank " + std::to_string(rank) + ", slot " + std::to_string(slot.Id), &enemy});
        for (const auto& [stage, fights] : Campaign().m_CigarFightMap)
            for (const auto& [id, fight] : fights)
                for (const tagEnemy& enemy : fight.EnemyVec)
                    foes.push_back({"campaign " + std::to_string(stage) + "-" + std::to_string(id), &enemy});
        for (const auto& [continent, fights] : World().m_FightMap)
            for (const auto& [id, fight] : fights)
                for (const tagEnemy& enemy : fight.EnemyVec)
                    foes.push_back(
                        {"continent " + std::to_string(continent) + ", fight " + std::to_string(id), &enemy});
        return foes;
    }
    // The items that the campaign pays, in the order in which they first appear.
    static std::vector<int> CampaignItems() {
        // A linear search keeps the order of first appearance, which a set would lose: rewards
        // that pay 3, 1, 3 give 3, 1.
        std::vector<int> items;
        for (const auto& [stage, fights] : Campaign().m_CigarFightMap)
            for (const auto& [id, fight] : fights)
                for (const tagItemOnce& item : RewardItems(fight.RewardId))
                    if (std::find(items.begin(), items.end(), item.ItemID) == items.end()) items.push_back(item.ItemID);
        return items;
    }
};

TEST_F(Fights, EveryEnemyCanBeDrawnAndItsStrengthCounted) {
    const EnemyCalculator& calculator = EnemyCalculator::instance();
    Check<Foe>(
        AllEnemies(), NameFoe,
        {
            {"has a level above 0 and below 1489",
             [](const Foe& f) { return f.row->Level > 0 && f.row->Level < 1489; }},
            {"is rare, epic or legendary", [](const Foe& f) { return f.row->Rarity >= 1 && f.row->Rarity <= 3; }},
            {"has a star within its rarity's range",
             [](const Foe& f) {
                 // Rarity 1 allows stars 1 to 2, rarity 2 allows 3 to 5, and anything else falls
                 // to 5 to 20; a rarity outside 1 to 3 is reported by the rule before. Star 5
                 // suits both rarity 2 and 3.
                 const int low = f.row->Rarity == 1 ? 1 : f.row->Rarity == 2 ? 3 : 5;
                 const int high = f.row->Rarity == 1 ? 2 : f.row->Rarity == 2 ? 5 : 20;
                 return f.row->Star >= low && f.row->Star <= high;
             }},
            {"has a strength that does not overflow",
             [&](const Foe& f) {
                 // The power must be positive and the health must agree with it: a power of 250
                 // needs a health of 2501.
                 const int power = calculator.GetFightPower(*f.row);
                 return power > 0 && calculator.GetHP(*f.row) == 10 * power + 1;
             }},
            {"has a figure, Prefabs/Capo/CapoFightFront_ID",
             [](const Foe& f) { return HasPrefab("Prefabs/Capo/CapoFightFront_" + std::to_string(f.row->EnemyID)); }},
            {"has a portrait, avatar_ID",
             [](const Foe& f) { return HasSprite("avatar_" + std::to_string(f.row->EnemyID)); }},
        });
}

TEST_F(Fights, TheCampaignRunsWithoutGapsAndItsIncomeOnlyRises) {
    const tagCigarFightMap& campaign = Campaign();
    ASSERT_FALSE(campaign.m_CigarFightMap.empty());
    EXPECT_EQ(campaign.m_MaxState, static_cast<int>(campaign.m_CigarFightMap.size()));
    std::size_t total = 0;
    // Lives outside the stage loop, so that the first fight of a stage is measured against the
    // last one of the stage before. Equal incomes pass: 10, 10, 12 is accepted, 10, 9 is not.
    float income = 0;
    int stageNumber = 0;
    for (const auto& [stage, fights] : campaign.m_CigarFightMap) {
        // The counter rises before the comparison, so stages must read 1, 2, 3; with 1, 2, 4 the
        // third step expects 3 and fails. With the size check above, m_MaxState is then the number
        // of the last stage.
        EXPECT_EQ(stage, ++stageNumber) << "the stages have a gap";
        EXPECT_EQ(campaign.m_MaxFightIDMap.at(stage), static_cast<int>(fights.size())) << "stage " << stage;
        int fightNumber = 0;
        for (const auto& [id, fight] : fights) {
            const std::string where = "campaign " + std::to_string(stage) + "-" + std::to_string(id);
            EXPECT_EQ(id, ++fightNumber) << where << " leaves a gap";
            EXPECT_TRUE(!fight.EnemyVec.empty() && fight.EnemyVec.size() <= 5) << where;
            // Infinity is above 0 too, so the sign alone would let it pass.
            EXPECT_TRUE(std::isfinite(fight.LevelCigarIncome) && fight.LevelCigarIncome > 0) << where;
            EXPECT_GE(fight.LevelCigarIncome, income) << where << " lowers the cigar income";
            income = fight.LevelCigarIncome;
            ASSERT_TRUE(RewardExists(fight.RewardId)) << where;
            EXPECT_EQ(RewardType(fight.RewardId), RT_CigarFight) << where;
            // GetBoss gives an index into EnemyVec or NO_BOSS, so the marker has to be ruled out
            // before the vector is indexed.
            const std::uint8_t boss = CigarFightConfig::instance().GetBoss(&fight);
            if (boss != CigarFightConfig::NO_BOSS) {
                EXPECT_TRUE(HasSprite("avatar_" + std::to_string(fight.EnemyVec[boss].EnemyID))) << where;
            }
        }
        total += fights.size();
    }
    EXPECT_GE(total, 400u);
}

// An instant fight pays its own cigars in the first slot, then adds up what each campaign fight of the run paid.
TEST_F(Fights, TheInstantFightHasASlotForEverythingThatTheCampaignPays) {
    const tagRewardConfig* instant = Common().FindReward(ConstValueReward::REWARD_ID_INSTANT_FIGHT);
    ASSERT_TRUE(instant);
    const std::vector<tagItemOnce>& slots = instant->RewardItemVec;
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(slots[0].ItemID, II_Cigar);
    for (int item : CampaignItems()) {
        bool found = false;
        // Starts at 1 because slot 0 is for the instant fight's own cigars; if the campaign pays
        // cigars as well, they need a second slot further on.
        for (std::size_t i = 1; i < slots.size(); ++i) found = found || slots[i].ItemID == item;
        EXPECT_TRUE(found) << "no slot after the first for item " << item;
    }
    for (const tagItemOnce& slot : slots) {
        EXPECT_EQ(slot.ItemNum, 0) << "item " << slot.ItemID;
        EXPECT_TRUE(Common().FindItem(slot.ItemID)) << "item " << slot.ItemID;
    }
}

TEST_F(Fights, SevenContinentsOpenInTurnWithTheirFights) {
    const tagConquerTheWorldFightMap& world = World();
    ASSERT_EQ(world.m_FightMap.size(), 7u);
    EXPECT_EQ(world.m_MaxConteinent, 7);
    int previous = 0;
    for (const auto& [continent, fights] : world.m_FightMap) {
        const std::string where = "continent " + std::to_string(continent);
        // Seven distinct keys, all from 1 to 7, leave no continent out, so no counter is needed
        // here.
        EXPECT_TRUE(continent >= 1 && continent <= 7) << where;
        EXPECT_TRUE(fights.size() >= 8 && fights.size() <= 16) << where;
        EXPECT_EQ(world.m_MaxFightIDMap.at(continent), static_cast<int>(fights.size())) << where;
        EXPECT_FALSE(world.m_MapContinentName.at(continent).empty()) << where;
        EXPECT_GT(world.m_MapLevelIncomeTribute.at(continent), 0) << where;
        EXPECT_GT(world.m_MapMaxIdleTimeInHourTribute.at(continent), 0) << where;
        const int rank = world.m_MapRankUnlock.at(continent);
        EXPECT_GE(rank, Common().m_SystemConfig.RankActiveConquerTheWorld) << where << " opens before the world";
        EXPECT_LE(rank, Ranks().m_MaxRank) << where << " never opens";
        // Equal ranks pass, so two continents may open together: 9, 9, 12 is in order, 9, 8 is
        // not.
        EXPECT_GE(rank, previous) << where << " opens before the one before it";
        previous = rank;
        int number = 0;
        for (const auto& [id, fight] : fights) {
            const std::string at = where + ", fight " + std::to_string(id);
            EXPECT_EQ(id, ++number) << at << " leaves a gap";
            EXPECT_TRUE(!fight.EnemyVec.empty() && fight.EnemyVec.size() <= 5) << at;
            EXPECT_TRUE(std::isfinite(fight.LevelCigarIncome) && fight.LevelCigarIncome > 0) << at;
            ASSERT_TRUE(RewardExists(fight.RewardId)) << at;
            EXPECT_EQ(RewardType(fight.RewardId), RT_ConquerTheWorldFight) << at;
            // RewardItems gives an empty list for a missing row as well, but the assert above has
            // ruled that out.
            EXPECT_FALSE(RewardItems(fight.RewardId).empty()) << at << " pays nothing";
        }
    }
}

}  // namespace
}  // namespace ostrel
