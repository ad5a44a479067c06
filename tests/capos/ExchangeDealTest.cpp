#include "CapoGame.h"
#include "game/capos/CardExchange.h"
#include "game/core/state/OwedGrant.h"

namespace ostrel {
namespace {

class ExchangeDeal : public CapoGame {
protected:
    ExchangeDeal() {
        AddCapo(1, 1, 30);
        AddCapo(2, 1, 4);
        AddCapo(3, 1, 9, false);   // its cards are not offered
        AddCapo(20, 2, 0, false);  // the only epic capo, to be drawn
    }
    ExchangePicks Picks() {
        ExchangePicks picks(SavedGame().Managers);
        picks.ChooseTarget(ExchangePicks::TARGET_EPIC);
        return picks;
    }
};

TEST_F(ExchangeDeal, TakesExactlyThePickedCardsAndOwesTheCapoUntilClaimed) {
    ExchangePicks picks = Picks();
    for (int card = 0; card < 18; ++card) picks.Add(0);
    for (int card = 0; card < 3; ++card) picks.Add(1);
    EXPECT_EQ(CardExchange::instance().Exchange(picks), 20);
    EXPECT_EQ(SavedGame().Managers.at(1).CapoNumber, 12);
    EXPECT_EQ(SavedGame().Managers.at(2).CapoNumber, 1);
    EXPECT_EQ(SavedGame().Managers.at(3).CapoNumber, 9);
    EXPECT_FALSE(SavedGame().Managers.at(20).Unlocked);
    EXPECT_TRUE(CardExchange::instance().Claim());
    EXPECT_TRUE(SavedGame().Managers.at(20).Unlocked);
    EXPECT_FALSE(CardExchange::instance().Claim());
    EXPECT_EQ(SavedGame().Managers.at(20).CapoNumber, 0);
}

TEST_F(ExchangeDeal, ASaveBeforeTheClaimGrantsTheCapoOnce) {
    ExchangePicks picks = Picks();
    picks.AutoSelect();
    ASSERT_EQ(CardExchange::instance().Exchange(picks), 20);
    OwedGrant::PayAll();  // as a save does first
    EXPECT_TRUE(SavedGame().Managers.at(20).Unlocked);
    EXPECT_FALSE(CardExchange::instance().Claim());
    OwedGrant::PayAll();
    EXPECT_EQ(SavedGame().Managers.at(20).CapoNumber, 0);
}

TEST_F(ExchangeDeal, PicksShortOfTheGoalTakeNothing) {
    ExchangePicks picks = Picks();
    for (int card = 0; card < 19; ++card) picks.Add(0);
    EXPECT_EQ(CardExchange::instance().Exchange(picks), 0);
    EXPECT_EQ(SavedGame().Managers.at(1).CapoNumber, 30);
    EXPECT_FALSE(CardExchange::instance().Claim());
}

}  // namespace
}  // namespace ostrel
