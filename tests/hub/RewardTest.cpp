/*
 * Checks what a claimed reward pays into the player's counters, which items are shown flying
 * there, and how the amount of each item is worked out. The fixture records every
 * OnShowRewardEffect event, so a test can compare payment and display. ClaimReward is called with
 * a row's id, a bound parameter, a flag for the display and a multiplier, while GetRewardValue is
 * tried directly with single items. The sums are checked at their limits too, with amounts too
 * large for an int and rows that hold nothing.
 */
#include <climits>

#include "EconomyFixture.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/progress/MissionConfig.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// The defaulted comparison lets a whole list of effects be matched at once, with amounts compared
// exactly.
struct Effect {
    EItemType type;
    int itemId;
    double amount;
    int index;
    bool operator==(const Effect&) const = default;
};

class Reward : public EconomyFixture {
protected:
    // The handler writes into effects, which is declared before the subscription and so is
    // destroyed after it.
    Reward() {
        effects_ = GameHandler::OnShowRewardEffect.Subscribe(
            [this](EItemType type, int itemId, double amount, std::uint8_t index) {
                effects.push_back({type, itemId, amount, index});
            });
    }
    double Value(int rewardType, int itemId, double stored, double bindParam) {
        return Hub().GetRewardValue(rewardType, {itemId, stored}, bindParam);
    }

    std::vector<Effect> effects;

private:
    Subscription effects_;
};

TEST_F(Reward, AClaimPaysEveryItemByItsTypeAndFliesThoseThatHaveACounter) {
    // The effects carry the amounts before truncation: 2.5 diamonds are shown while 2 are paid,
    // and 1.9 of item 801 pays 1. The index counts only the items that fly, so it runs from 0 to 6
    // without gaps.
    Hub().ClaimReward(1, 0, true, 1);
    EXPECT_EQ(Hub().CurrentCash, 1000);
    EXPECT_EQ(Hub().CurrentCigar, 250.5);
    EXPECT_EQ(Hub().CurrentDiamond, 2);
    EXPECT_EQ(Stash(602), 2);
    // A key is counted twice, in the stash and in the safe it belongs to, and the two must agree.
    EXPECT_EQ(game->Safes.at(2).AccumulationKey, 2);
    EXPECT_EQ(Stash(701), 3);
    EXPECT_EQ(Stash(801), 1);
    EXPECT_EQ(Hub().GetBlitzCoin(), 40);
    EXPECT_TRUE(game->Managers.at(5).Unlocked) << "the capo is granted through the safes";
    // The income multiplier, the business and the unknown item pay nothing and fly nowhere; the capo is revealed
    // in place of a fly-in.
    EXPECT_THAT(effects,
                ElementsAre(Effect{IT_Cash, 100, 1000, 0}, Effect{IT_Cigar, 200, 250.5, 1},
                            Effect{IT_Diamond, 300, 2.5, 2}, Effect{IT_Key, 602, 2.5, 3}, Effect{IT_Shard, 701, 3, 4},
                            Effect{IT_Resource, 801, 1.9, 5}, Effect{IT_BlitzCoin, 900, 40, 6}));
}

TEST_F(Reward, AMultiplierScalesEveryAmountBeforeItIsTruncated) {
    Hub().ClaimReward(3, 0, false, 2);
    EXPECT_EQ(Hub().CurrentDiamond, 6);
    // An odd 5 from a multiplier of 2 needs a fraction in the stored amount, such as 2.5 * 2 = 5.
    // Truncating first would give 2 * 2 = 4.
    EXPECT_EQ(Stash(603), 5);
    EXPECT_EQ(game->Safes.at(3).AccumulationKey, 5);
    // With the display flag off, the items are paid but no effect is raised.
    EXPECT_TRUE(effects.empty());
}

TEST_F(Reward, AnAmountBeyondAnIntPaysTheMostThatFits) {
    Hub().ClaimReward(4, 0, false, 1);
    EXPECT_EQ(Hub().CurrentDiamond, INT_MAX);
    // The counter is already full, so the second claim must stay at the limit and not wrap round
    // to a negative number.
    Hub().ClaimReward(4, 0, false, 1);
    EXPECT_EQ(Hub().CurrentDiamond, INT_MAX);
    // A reward that would take more than is held takes nothing.
    Hub().ClaimReward(4, 0, false, -1);
    EXPECT_EQ(Hub().CurrentDiamond, INT_MAX);
}

TEST_F(Reward, AnUnknownOrEmptyRowPaysNothing) {
    int redrawn = 0;
    const Subscription cash = GameHandler::OnUpdateCash.Subscribe([&] { ++redrawn; });
    // The first row does not exist and the second exists without items. Neither may even raise the
    // cash event, which would redraw the counter for nothing.
    Hub().ClaimReward(12345, 0, true, 1);
    Hub().ClaimReward(2, 0, true, 1);
    EXPECT_EQ(redrawn, 0);
    EXPECT_TRUE(effects.empty());
}

TEST_F(Reward, TheIdleIncomeRowPaysWhatTheClaimBrings) {
    // The second argument is the bound parameter, and for this type of reward it is the sum
    // itself.
    Hub().ClaimReward(3101, 1234, false, 1);
    EXPECT_EQ(Hub().CurrentCigar, 1234);
}

TEST_F(Reward, EachTypeOfRewardWorksOutItsAmounts) {
    SetTable("MissionConfig", R"(<MissionConfig>
      <Rank ID="1" MaxJoinMissionSum="1" MinMissionID="1" MaxMissionID="1" MinCapoLevel="10" MaxCapoLevel="40"/>
    </MissionConfig>)");
    // The table must be set before Init, which reads it; the mission cases below depend on it.
    MissionConfig::instance().Init();
    Hub().SetProfitPerSecond(12.5);
    const CigarFightCalculator& cigars = CigarFightCalculator::instance();
    struct Case {
        const char* name;
        int rewardType, itemId;
        double stored, bindParam, amount;
    };
    // For a mission, a stored amount above zero is paid as it stands, and zero means that cash and
    // cigars are worked out: 10 * 12.5 = 125. Fight cigars ignore the stored 99 and follow the
    // bound parameter. A new rank's income takes that parameter as a byte, so 270.9 becomes 270 -
    // 256 = 14, whose multiplier is 3200. Types and items that are not known keep the stored
    // amount.
    const std::vector<Case> cases = {
        {"mission cash", RT_Mission, 100, 0, 0, 125},  // Ten seconds of income.
        {"mission cash, given", RT_Mission, 100, 500, 0, 500},
        {"mission cigars", RT_Mission, 200, 0, 0, cigars.GetCigarRewardInCigarFight(10, 20)},
        {"mission cigars, given", RT_Mission, 200, 70, 0, 70},
        {"mission diamonds", RT_Mission, 300, 0, 0, 0},
        {"fight cigars", RT_CigarFight, 200, 99, 5, cigars.GetCigarRewardInCigarFight(10, 5)},
        {"fight cigars, high level", RT_CigarFight, 200, 99, 33.7, cigars.GetCigarRewardInCigarFight(10, 33.7f)},
        {"fight keys", RT_CigarFight, 602, 2, 5, 2},
        {"new rank income", RT_NewRank, 400, 1, 15, 5772},
        {"new rank income, as a byte", RT_NewRank, 400, 1, 270.9, 3200},
        {"new rank diamonds", RT_NewRank, 300, 40, 15, 40},
        {"business", RT_Business, 500, 1, 7, 1},
        {"idle cigars", RT_CigarIncome, 200, 99, 1234, 1234},
        {"idle, any item", RT_CigarIncome, 300, 99, 1234, 1234},
        {"world blitz coins", RT_ConquerTheWorldFight, 900, 77, 5, 0},  // No fight has been shown.
        {"world cigars", RT_ConquerTheWorldFight, 200, 99, 5, cigars.GetCigarRewardInCigarFight(10, 5)},
        {"world diamonds", RT_ConquerTheWorldFight, 300, 9, 5, 9},
        {"none", RT_Null, 200, 8, 5, 8},
        {"instant fight", RT_InstantFight, 200, 0, 5, 0},
        {"pack", RT_InAppPurchasePack, 100, 3.5, 5, 3.5},
        {"black market", RT_ItemInBlackMarket, 5, 1, 5, 1},
        {"unknown type", 99, 200, 6, 5, 6},
        {"unknown item", RT_Mission, 999, 0, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Value(c.rewardType, c.itemId, c.stored, c.bindParam), c.amount) << c.name;
}

}  // namespace
}  // namespace ostrel
