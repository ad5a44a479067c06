/*
 * Checks who is marked as ready to evolve and how the player's own choice of payers is kept and
 * charged. Rows of conditions go into the shared evolution table under the star to be reached; the
 * calculator then marks capos by choosing payers itself, while an EvolvePlan lets a caller choose
 * them row by row. Both write their reservations into the same counter on each capo's record, and
 * the tests read that counter to see who would pay. Cards leave a capo when the plan takes them,
 * not when they are reserved.
 */
#include <gmock/gmock.h>

#include <random>

#include "Roster.h"
#include "game/capos/EvolveCalculator.h"
#include "game/capos/EvolvePlan.h"

namespace ostrel {
namespace {

constexpr std::uint8_t RARE = 1, EPIC = 2, LEGENDARY = 3;
constexpr std::uint8_t FORCE = 1, MAKER = 2, TRADER = 3;
constexpr std::uint8_t MAFIA = 1, YAKUZA = 2, GANGSTAR = 3;

// The first field is the kind of row. Each kind keeps its count in a field of its own, and the
// last field is the rarity a payer must have, left at 0 for own cards.
tagCondition Own(std::uint8_t n) { return {1, n, 0, 0, 0}; }
tagCondition SameManage(std::uint8_t n, std::uint8_t rarity) { return {2, 0, n, 0, rarity}; }
tagCondition SameCountry(std::uint8_t n, std::uint8_t rarity) { return {3, 0, 0, n, rarity}; }

class Evolution : public testing::Test {
protected:
    // The table belongs to a singleton that outlives the test, so it is emptied on both sides to
    // keep rows from leaking into other tests.
    Evolution() { Table().clear(); }
    ~Evolution() override { Table().clear(); }

    static std::map<std::uint8_t, tagEvolve>& Table() { return EvolveConfig::instance().MapEvolve; }
    static void Row(std::uint8_t star, std::vector<tagCondition> conditions) { Table()[star] = {star, conditions}; }
    // Evaluates the whole roster, not just this capo. Reservations read afterwards are those left
    // by the last evaluation, so a test that reads them must mind the order of adding.
    bool Marked(int id) {
        EvolveCalculator::instance().SetNotifyEvolve(roster.Managers());
        return roster[id].NotifyEvolve;
    }
    int Reserved(int id) { return roster[id].CapoEligibleSelectedNumber; }

    Roster roster;
};

TEST_F(Evolution, NoMarkAtTheTopStarOrWithoutARowForTheNextStar) {
    // A rare capo starts at star 1 and looks for row 2; a legendary one starts at star 5 and looks
    // for row 6.
    Row(2, {});
    Row(6, {});
    roster.Add(1, RARE, FORCE, MAFIA, 50).Star = 2;
    roster.Add(2, EPIC, FORCE, MAFIA, 50).Star = 3;  // the table has no row for star 4
    roster.Add(3, LEGENDARY, FORCE, MAFIA, 0);
    roster.Add(4, RARE, FORCE, MAFIA);
    EXPECT_FALSE(Marked(1));
    EXPECT_FALSE(Marked(2));
    EXPECT_EQ(EvolveCalculator::instance().GetNextEvolve(roster[2]), nullptr);
    // A row that asks for nothing is met by anyone below the top.
    EXPECT_TRUE(Marked(3));
    EXPECT_TRUE(Marked(4));
}

TEST_F(Evolution, OwnCardsOfEveryOwnRowAreCountedTogether) {
    struct Case {
        std::vector<tagCondition> row;
        int cards;
        bool marked;
    };
    // The own rows are summed: 2 + 3 needs 5 cards, so 4 fail although either row alone would be
    // met. In the third case capo 2 could pay the type row, but the own row is still one card
    // short.
    for (const Case& c : {Case{{Own(3)}, 3, true},
                          {{Own(3)}, 2, false},
                          {{Own(3), SameManage(1, RARE)}, 2, false},
                          {{Own(2), Own(3)}, 4, false},
                          {{Own(3), Own(2)}, 4, false},
                          {{Own(2), Own(3)}, 5, true}}) {
        Row(2, c.row);
        // Adding an id again replaces its record, so each case starts from its own card count.
        roster.Add(1, RARE, FORCE, MAFIA, c.cards);
        roster.Add(2, RARE, FORCE, YAKUZA, 9);
        EXPECT_EQ(Marked(1), c.marked) << c.cards;
    }
}

TEST_F(Evolution, ACapoPaysItsOwnTypeRowOnlyFromCardsBeyondItsOwnRows) {
    // Whatever the order of the rows, the own cards are set aside first.
    for (const auto& row : {std::vector{SameManage(2, RARE), Own(2)}, std::vector{Own(2), SameManage(2, RARE)}}) {
        Row(2, row);
        roster.Add(1, RARE, FORCE, MAFIA, 3);
        // Of 3 cards the own row sets aside 2, and the 1 left cannot pay a row of 2. With 4 cards
        // the capo pays both, and both parts show in its reservation.
        EXPECT_FALSE(Marked(1));
        roster[1].CapoNumber = 4;
        EXPECT_TRUE(Marked(1));
        EXPECT_EQ(Reserved(1), 4);
    }
}

TEST_F(Evolution, ThePayerWithTheFewestSufficientCardsOfAnotherFamilyIsChosen) {
    Row(2, {SameManage(2, RARE)});
    // Capos 2 and 3 can both pay 2 cards from another family; capo 3 is taken because 3 cards are
    // fewer than 5. Capo 4 has fewer still but shares the family, so it waits until both others
    // are short.
    roster.Add(2, RARE, FORCE, YAKUZA, 5);
    roster.Add(3, RARE, FORCE, GANGSTAR, 3);
    roster.Add(4, RARE, FORCE, MAFIA, 2);          // shares the family: only when no other can pay
    roster.Add(5, RARE, MAKER, YAKUZA, 2);         // another type
    roster.Add(6, EPIC, FORCE, YAKUZA, 2);         // another rarity
    roster.Add(7, RARE, FORCE, YAKUZA, 2, false);  // not owned
    roster.Add(1, RARE, FORCE, MAFIA, 0);          // evaluated last, so its reservations stay
    EXPECT_TRUE(Marked(1));
    EXPECT_EQ(Reserved(3), 2);
    EXPECT_EQ(Reserved(2) + Reserved(4) + Reserved(5) + Reserved(6) + Reserved(7), 0);

    roster[3].CapoNumber = 5;  // equal: the earlier one
    EXPECT_TRUE(Marked(1));
    EXPECT_EQ(Reserved(2), 2);

    roster[2].CapoNumber = roster[3].CapoNumber = 1;  // only the same family is left
    EXPECT_TRUE(Marked(1));
    EXPECT_EQ(Reserved(4), 2);

    roster[4].CapoNumber = 1;
    EXPECT_FALSE(Marked(1));
}

TEST_F(Evolution, ACapoWithEnoughCardsPaysSeveralRows) {
    Row(2, {SameCountry(2, RARE), SameCountry(2, RARE)});
    roster.Add(2, RARE, MAKER, MAFIA, 4);
    roster.Add(1, RARE, FORCE, MAFIA, 0);
    EXPECT_TRUE(Marked(1));
    // One payer serves both rows, 2 + 2. With 3 cards it covers one row and has a single card
    // over, and a second payer is needed for the other.
    EXPECT_EQ(Reserved(2), 4);
    roster[2].CapoNumber = 3;
    EXPECT_FALSE(Marked(1));
    roster.Add(3, RARE, TRADER, MAFIA, 2);
    EXPECT_TRUE(Marked(1));
}

TEST_F(Evolution, TheMarkIsGreedyLargerRowsFirst) {
    // Another choice would meet all four rows: 3 + 3 from the first payer and 2 + 2 from the second.
    Row(2, {SameManage(2, RARE), SameManage(3, RARE), SameManage(2, RARE), SameManage(3, RARE)});
    // Rows are served as 3, 3, 2, 2. The first 3 goes to capo 3, which has the fewest sufficient
    // cards (4, leaving 1), the second to capo 2 (6, leaving 3). Capo 2 then pays a 2 and has 1
    // left, so nobody can pay the last row.
    roster.Add(2, RARE, FORCE, YAKUZA, 6);
    roster.Add(3, RARE, FORCE, YAKUZA, 4);
    roster.Add(1, RARE, FORCE, MAFIA, 0);
    EXPECT_FALSE(Marked(1));
}

TEST_F(Evolution, ThePlanOffersWhoCanPayAndKeepsOnePayerARow) {
    Row(4, {Own(1), SameManage(2, RARE), SameCountry(2, RARE)});
    // This reference is used after more capos are added, so the roster must not move its records
    // when it grows.
    ManagerModel& capo = roster.Add(1, EPIC, FORCE, MAFIA, 1);
    roster.Add(2, RARE, FORCE, YAKUZA, 2);
    roster.Add(3, RARE, FORCE, MAFIA, 3);  // both of the capo's type and family
    roster.Add(4, RARE, MAKER, MAFIA, 5);
    roster.Add(5, RARE, FORCE, GANGSTAR, 1);
    EvolvePlan plan(roster.Managers(), capo);
    ASSERT_EQ(plan.Count(), 3u);
    EXPECT_EQ(plan.Payer(0), 1);
    // Capo 5 is missing because its one card cannot pay a row of 2, and capo 1 because it is epic
    // while the rows ask for rare payers.
    EXPECT_THAT(plan.Candidates(1), testing::ElementsAre(3, 2));
    EXPECT_THAT(plan.Candidates(2), testing::ElementsAre(4, 3));
    EXPECT_FALSE(plan.IsMet());

    EXPECT_TRUE(plan.Toggle(1, 3));
    EXPECT_FALSE(plan.CanChoose(2, 3));  // one card left
    EXPECT_FALSE(plan.Toggle(2, 3));
    // Moving the row gives capo 3 its 2 cards back, which is why it can pay the other row three
    // lines on.
    EXPECT_TRUE(plan.Toggle(1, 2));  // moves the row to another payer
    EXPECT_EQ(Reserved(3), 0);
    EXPECT_EQ(Reserved(2), 2);
    EXPECT_TRUE(plan.Toggle(2, 3));
    EXPECT_TRUE(plan.IsMet());
    EXPECT_TRUE(plan.Toggle(2, 3));  // and back off
    EXPECT_FALSE(plan.IsMet());
    EXPECT_FALSE(plan.TakeCards());
    EXPECT_FALSE(plan.Toggle(0, 1));  // an own row is not chosen
    EXPECT_FALSE(plan.Toggle(1, 5));  // nor one who cannot pay
}

TEST_F(Evolution, ThePlanTakesExactlyTheCardsShownAndCancellingTakesNone) {
    std::mt19937 random(7);
    int evolved = 0;
    // Both ends are included and low must not exceed high. The callers therefore check for an
    // empty plan or candidate list before drawing an index up to its size less one.
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int round = 0; round < 300; ++round) {
        Roster fresh;
        for (int id = 1; id <= 12; ++id) {
            fresh.Add(id, draw(1, 3), draw(1, 3), draw(1, 3), draw(0, 6), draw(0, 5) != 0);
        }
        std::vector<tagCondition> conditions;
        for (int row = draw(0, 4); row > 0; --row) {
            const auto n = static_cast<std::uint8_t>(draw(1, 3));
            const int kind = draw(0, 2);
            conditions.push_back(kind == 0   ? Own(n)
                                 : kind == 1 ? SameManage(n, draw(1, 3))
                                             : SameCountry(n, draw(1, 3)));
        }
        // The capo may be of any rarity, so star and top star are set by hand to make row 2 the
        // one it needs.
        ManagerModel& capo = fresh[draw(1, 12)];
        capo.Star = 1;
        capo.MaxStar = 20;
        Row(2, conditions);

        // Counts are matched to capos by position, which holds because no capo is added or removed
        // during a round.
        std::vector<int> before;
        for (const auto& [id, record] : fresh.Managers()) before.push_back(record.CapoNumber);
        {
            // The plan lives in its own block, so that in a cancelled round it is gone before the
            // counts are compared.
            EvolvePlan plan(fresh.Managers(), capo);
            for (int tap = draw(0, 10); tap > 0 && plan.Count() > 0; --tap) {
                const std::size_t row = draw(0, static_cast<int>(plan.Count()) - 1);
                if (!plan.Candidates(row).empty()) {
                    plan.Toggle(row, plan.Candidates(row)[draw(0, static_cast<int>(plan.Candidates(row).size()) - 1)]);
                }
            }
            // Copied before the cards are taken, to compare the charge with what was on show at
            // that moment.
            std::vector<int> shown;
            for (const auto& [id, record] : fresh.Managers()) {
                ASSERT_LE(record.CapoEligibleSelectedNumber, record.CapoNumber) << "round " << round;
                shown.push_back(record.CapoEligibleSelectedNumber);
            }
            // Odd rounds never take the cards and stand for cancelling; an even round whose plan
            // is not met falls through to the same check.
            if (round % 2 == 0 && plan.TakeCards()) {
                ++evolved;
                std::size_t index = 0;
                for (const auto& [id, record] : fresh.Managers()) {
                    EXPECT_EQ(record.CapoNumber, before[index] - shown[index]) << "round " << round << " capo " << id;
                    ++index;
                }
                continue;
            }
        }
        std::size_t index = 0;
        for (const auto& [id, record] : fresh.Managers()) EXPECT_EQ(record.CapoNumber, before[index++]);
    }
    // Guards against a run in which hardly any plan was met and the comparison above proved
    // little.
    EXPECT_GT(evolved, 20);
}

}  // namespace
}  // namespace ostrel
