/*
 * Trades picked cards for a random capo of the target rarity and checks that the saved game loses
 * exactly the picked cards and gains the capo once. Exchange takes the cards at once and returns
 * the drawn capo's id, or 0 when the picks fall short. The capo itself stays owed until Claim or
 * OwedGrant::PayAll hands it over, whichever comes first. The last test repeats this over random
 * rosters and picks.
 */
#include <map>
#include <random>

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
    // Rare cards count one point each, so 18 + 3 = 21 passes the goal of 20, and the extra card is
    // taken as well.
    for (int card = 0; card < 18; ++card) picks.Add(0);
    for (int card = 0; card < 3; ++card) picks.Add(1);
    // The 20 here is the id of the drawn capo, not the goal of the same size.
    EXPECT_EQ(CardExchange::instance().Exchange(picks), 20);
    EXPECT_EQ(SavedGame().Managers.at(1).CapoNumber, 12);
    EXPECT_EQ(SavedGame().Managers.at(2).CapoNumber, 1);
    EXPECT_EQ(SavedGame().Managers.at(3).CapoNumber, 9);
    EXPECT_FALSE(SavedGame().Managers.at(20).Unlocked);
    EXPECT_TRUE(CardExchange::instance().Claim());
    EXPECT_TRUE(SavedGame().Managers.at(20).Unlocked);
    EXPECT_FALSE(CardExchange::instance().Claim());
    // A capo already owned would come as one more card, so a count of 0 shows that the second
    // claim granted nothing.
    EXPECT_EQ(SavedGame().Managers.at(20).CapoNumber, 0);
}

TEST_F(ExchangeDeal, ASaveBeforeTheClaimGrantsTheCapoOnce) {
    ExchangePicks picks = Picks();
    picks.AutoSelect();
    ASSERT_EQ(CardExchange::instance().Exchange(picks), 20);
    OwedGrant::PayAll();  // as a save does first
    EXPECT_TRUE(SavedGame().Managers.at(20).Unlocked);
    // The save has paid the debt, so there is nothing left to claim, and paying again adds no card
    // either.
    EXPECT_FALSE(CardExchange::instance().Claim());
    OwedGrant::PayAll();
    EXPECT_EQ(SavedGame().Managers.at(20).CapoNumber, 0);
}

TEST_F(ExchangeDeal, PicksShortOfTheGoalTakeNothing) {
    ExchangePicks picks = Picks();
    for (int card = 0; card < 19; ++card) picks.Add(0);
    // 19 points against a goal of 20: no capo is drawn, no card is taken and nothing becomes owed.
    EXPECT_EQ(CardExchange::instance().Exchange(picks), 0);
    EXPECT_EQ(SavedGame().Managers.at(1).CapoNumber, 30);
    EXPECT_FALSE(CardExchange::instance().Claim());
}

TEST_F(ExchangeDeal, OverRandomPicksTheExchangeTakesExactlyWhatIsPicked) {
    std::mt19937 random(11);
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    int exchanged = 0;
    for (int round = 0; round < 200; ++round) {
        SavedGame().Managers.clear();
        for (int id = 1; id <= 12; ++id) {
            // At least one capo of each rarity to draw.
            const auto rarity = static_cast<std::uint8_t>(id <= 3 ? id : draw(1, 3));
            AddCapo(id, rarity, draw(0, 8), draw(0, 4) != 0);
        }
        std::map<int, ManagerModel> before;
        // Copies the records, since the exchange changes the saved ones in place.
        for (const auto& [id, capo] : SavedGame().Managers) before[id] = capo;
        ExchangePicks picks = Picks();
        picks.ChooseTarget(static_cast<std::uint8_t>(draw(0, 1)));
        // The list can be empty when no owned capo has cards, and then there is no row to draw.
        // Adds outnumber removals about three to one, so that picks build up.
        for (int tap = draw(0, 40); tap > 0 && !picks.Picks().empty(); --tap) {
            const std::size_t row = draw(0, static_cast<int>(picks.Picks().size()) - 1);
            if (draw(0, 3) == 0) {
                picks.Minus(row);
            } else {
                picks.Add(row);
            }
        }
        if (draw(0, 1) == 0) picks.AutoSelect();
        // Read before the exchange, as this decides whether any card may go.
        const bool enough = picks.IsEnough();
        exchanged += enough;
        const int drawn = CardExchange::instance().Exchange(picks);
        EXPECT_EQ(drawn != 0, enough);
        CardExchange::instance().Claim();
        for (const auto& [id, capo] : SavedGame().Managers) {
            int picked = 0;
            // Picks short of the goal count as 0, so in such a round each card count must be
            // unchanged.
            for (const auto& pick : picks.Picks()) picked += enough && pick.CapoId == id ? pick.CurNum : 0;
            // A drawn capo that was owned already comes as one more card.
            const int got = id == drawn && before[id].Unlocked ? 1 : 0;
            EXPECT_EQ(capo.CapoNumber, before[id].CapoNumber - picked + got) << "round " << round << " capo " << id;
        }
    }
    // Makes sure that enough rounds really exchanged something for the comparison to mean
    // anything.
    EXPECT_GT(exchanged, 30);
}

}  // namespace
}  // namespace ostrel
