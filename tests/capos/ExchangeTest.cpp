/*
 * Checks the card picker on its own, without drawing a capo: which capos it lists, how picks add
 * up to points, and which cards the automatic choice takes. A rare card is worth 1 point, an epic
 * 10 and a legendary 25, against goals of 20 for an epic capo and 100 for a legendary one. The
 * target is chosen before picking, because choosing one clears the picks.
 */
#include <gmock/gmock.h>

#include "Roster.h"
#include "game/capos/ExchangePicks.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

constexpr std::uint8_t RARE = 1, EPIC = 2, LEGENDARY = 3;

class Exchange : public testing::Test {
protected:
    // One capo of each rarity with that many spare cards; 0 leaves it out of the list.
    ExchangePicks Picks(int rare, int epic, int legendary, std::uint8_t target) {
        // Added from legendary down to rare, so the cheapest-first list cannot owe its order to
        // the order of adding.
        roster.Add(3, LEGENDARY, 1, 1, legendary);
        roster.Add(2, EPIC, 1, 1, epic);
        roster.Add(1, RARE, 1, 1, rare);
        ExchangePicks picks(roster.Managers());
        picks.ChooseTarget(target);
        return picks;
    }
    static std::vector<int> Picked(const ExchangePicks& picks) {
        std::vector<int> picked;
        for (const auto& pick : picks.Picks()) picked.push_back(pick.CurNum);
        return picked;
    }

    Roster roster;
};

TEST_F(Exchange, ListsOwnedCaposWithSpareCardsCheapestFirst) {
    // Neither of these two may be listed: capo 4 has cards but is not owned, and capo 5 is owned
    // but has no cards.
    roster.Add(4, RARE, 1, 1, 5, false);
    roster.Add(5, EPIC, 1, 1, 0);
    ExchangePicks picks = Picks(2, 1, 1, ExchangePicks::TARGET_EPIC);
    ASSERT_EQ(picks.Picks().size(), 3u);
    EXPECT_EQ(picks.Picks()[0].CapoId, 1);
    EXPECT_EQ(picks.Picks()[1].CapoId, 2);
    EXPECT_EQ(picks.Picks()[2].CapoId, 3);
    EXPECT_EQ(picks.Picks()[2].CapoFactor, 25);
    EXPECT_EQ(picks.Goal(), 20);
    EXPECT_EQ(ExchangePicks::GetMaxCapoNum(ExchangePicks::TARGET_LEGENDARY), 100);
    // An unknown target gets a goal that picks cannot reach in practice, instead of 0, which would
    // be met at once.
    EXPECT_EQ(ExchangePicks::GetMaxCapoNum(7), std::numeric_limits<int>::max());
    EXPECT_EQ(ExchangePicks::TargetRarity(ExchangePicks::TARGET_LEGENDARY), LEGENDARY);
}

TEST_F(Exchange, PicksStayWithinTheSpareCardsAndMayPassTheGoal) {
    ExchangePicks picks = Picks(1, 3, 0, ExchangePicks::TARGET_EPIC);
    EXPECT_FALSE(picks.Minus(0));
    EXPECT_TRUE(picks.Add(0));
    EXPECT_FALSE(picks.Add(0));
    // The points run 1, 11, 21, 31. The last card is accepted although 21 already meets the goal.
    EXPECT_TRUE(picks.Add(1));
    EXPECT_FALSE(picks.IsEnough());
    EXPECT_TRUE(picks.Add(1));
    EXPECT_TRUE(picks.Add(1));
    EXPECT_EQ(picks.Points(), 31);
    EXPECT_TRUE(picks.IsEnough());
    // Another target puts the cards back.
    picks.ChooseTarget(ExchangePicks::TARGET_LEGENDARY);
    EXPECT_EQ(picks.Points(), 0);
    EXPECT_EQ(picks.Goal(), 100);
}

TEST_F(Exchange, WithoutSpareCardsNothingCanBeExchanged) {
    ExchangePicks picks = Picks(0, 0, 0, ExchangePicks::TARGET_EPIC);
    // Must cope with an empty list, which leaves 0 points against a goal of 20.
    picks.AutoSelect();
    EXPECT_TRUE(picks.Picks().empty());
    EXPECT_FALSE(picks.IsEnough());
}

TEST_F(Exchange, AutomaticChoiceTakesTheCheapestCardsThatReachTheGoal) {
    struct Case {
        int rare, epic, legendary;
        std::uint8_t target;
        std::vector<int> picked;  // rare, epic, legendary, of the rarities that have cards
        int points;
    };
    // Cards that the goal does not need are left out: 5 rare and 2 epic would make 25, but the
    // epics alone make 20. In the fourth case 30 + 20 + 50 = 100 hits the goal exactly. When all
    // cards together fall short, as with 3 rare ones, they are all picked anyway. In the fifth
    // case the epic capo has no cards, so the second number is the legendary pick.
    for (const Case& c : {Case{5, 2, 0, ExchangePicks::TARGET_EPIC, {0, 2}, 20},
                          {0, 1, 1, ExchangePicks::TARGET_EPIC, {0, 1}, 25},
                          {3, 0, 0, ExchangePicks::TARGET_EPIC, {3}, 3},
                          {30, 2, 3, ExchangePicks::TARGET_LEGENDARY, {30, 2, 2}, 100},
                          {15, 0, 1, ExchangePicks::TARGET_EPIC, {0, 1}, 25},
                          {25, 3, 0, ExchangePicks::TARGET_EPIC, {20, 0}, 20}}) {
        Roster fresh;
        // Drops the capos of the previous case before Picks adds new ones.
        roster = fresh;
        ExchangePicks picks = Picks(c.rare, c.epic, c.legendary, c.target);
        picks.AutoSelect();
        EXPECT_EQ(Picked(picks), c.picked) << c.rare << ' ' << c.epic << ' ' << c.legendary;
        EXPECT_EQ(picks.Points(), c.points);
    }
}

}  // namespace
}  // namespace ostrel
