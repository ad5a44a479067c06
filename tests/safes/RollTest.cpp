/*
 * Checks what the safes give: the scripted first openings, the drop rates, the guaranteed tenth
 * openings, and payment. BuySafe takes the price and begins an opening, and OpenSafeInShop rolls
 * its capo and announces it to the fixture's list of heard grants. OwedGrant::PayAll may come
 * between the two, and then the capo is granted early and the later call only shows it. Most tests
 * set NumberOpened first, because the script and the guarantees both depend on it.
 */
#include <cmath>

#include "SafeGame.h"
#include "game/core/state/OwedGrant.h"

namespace ostrel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;

using Rolls = SafeGame;

// The id must be in the roster, since at() throws for any other.
int RarityOf(int capoId) { return SavedGame().Managers.at(capoId).RarityType; }

// The first four openings of a game, from the free or the golden safe, give the capos of the first streets.
TEST_F(Rolls, FirstOpeningsFollowTheScript) {
    for (const std::uint8_t safe : {ConstValue::SAFE_FREE, ConstValue::SAFE_GOLDEN}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            // The script goes by the openings of the safes together, so each seed starts with all
            // counters at 0. The capos are locked again so that the fourth opening finds a rare
            // one not yet owned.
            for (auto& [id, opened] : SavedGame().Safes) opened.NumberOpened = 0;
            for (auto& [id, capo] : SavedGame().Managers) capo.Unlocked = false;
            Seed(seed);
            EXPECT_THAT(Open(safe), AnyOf(Eq(4), Eq(7)));
            EXPECT_THAT(Open(safe), AnyOf(Eq(2), Eq(5)));
            EXPECT_EQ(Open(safe), 3);
            const int fourth = Open(safe);
            EXPECT_EQ(RarityOf(fourth), 1);
            EXPECT_EQ(heard.back().fresh, std::vector{fourth}) << "the fourth is a rare capo not owned before";
        }
    }
}

TEST_F(Rolls, TheScriptCountsOpeningsOfEverySafe) {
    // One opening of each of two other safes makes two, so the golden safe's first opening is the
    // third of the script and gives capo 3.
    Safe(ConstValue::SAFE_FREE).NumberOpened = 1;
    Safe(ConstValue::SAFE_MYSTERY).NumberOpened = 1;
    EXPECT_EQ(Open(ConstValue::SAFE_GOLDEN), 3);
}

// Fault: with every rare capo owned, the fourth opening had nothing to draw from.
TEST_F(Rolls, TheFourthOpeningDrawsAmongAllRareCaposWhenAllAreOwned) {
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        for (int id = 1; id <= 9; ++id) Capo(id).Unlocked = true;
        // Three openings behind it make each run's opening the fourth. The count is set back every
        // time because Open raises it.
        Safe(ConstValue::SAFE_FREE).NumberOpened = 3;
        Seed(seed);
        const int capo = Open(ConstValue::SAFE_FREE);
        EXPECT_EQ(RarityOf(capo), 1);
        EXPECT_THAT(heard.back().fresh, IsEmpty());
        drawn.insert(capo);
    }
    EXPECT_GE(drawn.size(), 6u) << "the draw is spread over the rare capos, capo 1 is no fallback";
}

TEST_F(Rolls, TheMysterySafeRollsItsOwnListFromTheFirstOpening) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Seed(seed);
        // With both counters at 0 the script would be due for another safe, yet this one must not
        // give a rare capo.
        Safe(ConstValue::SAFE_MYSTERY).NumberOpened = 0;
        Safe(ConstValue::SAFE_FREE).NumberOpened = 0;
        EXPECT_NE(RarityOf(Open(ConstValue::SAFE_MYSTERY)), 1);
    }
}

// Many openings meet the drop rates within five standard deviations, and every guaranteed opening gives its rarity.
TEST_F(Rolls, ManyOpeningsMeetTheRatesAndNeverMissAGuarantee) {
    struct Case {
        std::uint8_t safe;
        std::array<double, 3> rates;
        int guaranteed;  // 0 for none
    };
    for (const Case& c :
         {Case{ConstValue::SAFE_FREE, {.90, .09, .01}, 0}, Case{ConstValue::SAFE_GOLDEN, {.88, .11, .01}, 2},
          Case{ConstValue::SAFE_MYSTERY, {0, .89, .11}, 3}}) {
        // Each safe has a fixed seed of its own, so a failure can be repeated.
        Seed(c.safe * 7919);
        // Past the script.
        Safe(ConstValue::SAFE_FREE).NumberOpened = 4;
        // A safe other than the free one starts at 0. The free safe's 4 openings already put the
        // game past the script.
        Safe(c.safe).NumberOpened = c.safe == ConstValue::SAFE_FREE ? 4 : 0;
        std::array<int, 3> counts{};
        int rolled = 0;
        for (int opening = 0; opening < 20000; ++opening) {
            const int rarity = RarityOf(Open(c.safe));
            // NumberOpened already includes the opening just made, so 10, 20 and so on are the
            // guaranteed ones. They are kept out of the counts, because they would push the
            // measured rates up.
            if (c.guaranteed && Safe(c.safe).NumberOpened % 10 == 0) {
                ASSERT_EQ(rarity, c.guaranteed) << "opening " << Safe(c.safe).NumberOpened;
                continue;
            }
            ++counts[rarity - 1];
            ++rolled;
        }
        for (int rarity = 0; rarity < 3; ++rarity) {
            const double expected = rolled * c.rates[rarity];
            // The golden safe has 2000 guaranteed openings among its 20000, which leaves 18000
            // rolls. At .01 it should give 180 legendary capos, with a spread of about 68.
            const double spread = 5 * std::sqrt(expected * (1 - c.rates[rarity])) + 1;
            EXPECT_NEAR(counts[rarity], expected, spread) << "safe " << int(c.safe) << " rarity " << rarity + 1;
        }
    }
}

TEST_F(Rolls, AGuaranteeOfNoRarityFallsBackToTheRoll) {
    Safe(ConstValue::SAFE_GOLDEN).NumberOpenGuaranteedCapoRarity = 0;
    Safe(ConstValue::SAFE_FREE).NumberOpened = 4;
    Seed(3);
    std::array<int, 3> counts{};
    // Rarities 1 to 3 are counted at indexes 0 to 2. At a rate of .88 about 264 of the 300 capos
    // are rare.
    for (int opening = 0; opening < 300; ++opening) ++counts[RarityOf(Open(ConstValue::SAFE_GOLDEN)) - 1];
    EXPECT_GT(counts[0], 200) << "the tenth openings are no longer all epic";
}

TEST_F(Rolls, SeveralSafesInOneCallCountEachBeforeItsRoll) {
    // After 8 openings the three made here are the 9th, 10th and 11th, so the guarantee falls on
    // the one in the middle. All three arrive in a single announcement.
    Safe(ConstValue::SAFE_GOLDEN).NumberOpened = 8;
    Safe(ConstValue::SAFE_FREE).NumberOpened = 4;
    Seed(5);
    Safes().BuySafe(ConstValue::SAFE_GOLDEN, 3);
    Safes().OpenSafeInShop(ConstValue::SAFE_GOLDEN, 3);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].open.size(), 3u);
    EXPECT_TRUE(heard[0].fromShop);
    EXPECT_EQ(RarityOf(heard[0].open[1]), 2) << "the second of the three is the tenth opening";
    EXPECT_EQ(Safe(ConstValue::SAFE_GOLDEN).NumberOpened, 11);
}

TEST_F(Rolls, PaymentTakesDiamondsOrKeys) {
    GameHandler::instance().SetDiamond(100);
    Safes().BuySafe(ConstValue::SAFE_MYSTERY, 1);
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, 50);
    Safes().OpenSafeInShop(ConstValue::SAFE_MYSTERY, 1);

    SavedGame().Stashs.at(II_Key_Golden).Value = 1;
    // One key does not pay for two safes, and the refusal must leave that key in the stash.
    EXPECT_FALSE(Safes().BuySafeWithKey(ConstValue::SAFE_GOLDEN, 2));
    EXPECT_EQ(SavedGame().Stashs.at(II_Key_Golden).Value, 1);
    EXPECT_TRUE(Safes().BuySafeWithKey(ConstValue::SAFE_GOLDEN, 1));
    EXPECT_EQ(SavedGame().Stashs.at(II_Key_Golden).Value, 0);
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, 50);

    // A diamond short opens nothing.
    GameHandler::instance().SetDiamond(49);
    // The golden safe bought with the key has not been opened yet. Paying it out here keeps it out
    // of the number compared below.
    OwedGrant::PayAll();
    const int opened = GameHandler::instance().GetTotalNumberOpenSafe();
    Safes().BuySafe(ConstValue::SAFE_MYSTERY, 1);
    // Had the refused purchase begun an opening, this would grant it and raise the total.
    OwedGrant::PayAll();
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, 49);
    EXPECT_EQ(GameHandler::instance().GetTotalNumberOpenSafe(), opened);
}

// Fault: an opening paid for and cut short by a save, a quit or a crash lost its capo.
TEST_F(Rolls, AnOpeningBegunIsGrantedBeforeASaveAndShownWithoutARollAgain) {
    GameHandler::instance().SetDiamond(1000);
    for (const std::uint8_t safe : {ConstValue::SAFE_FREE, ConstValue::SAFE_GOLDEN}) {
        heard.clear();
        const int before = GameHandler::instance().GetTotalNumberOpenSafe();
        Safes().BuySafe(safe, 1);
        EXPECT_EQ(GameHandler::instance().GetTotalNumberOpenSafe(), before) << "nothing is rolled while it plays";
        OwedGrant::PayAll();  // what a save does first
        EXPECT_EQ(GameHandler::instance().GetTotalNumberOpenSafe(), before + 1);
        EXPECT_THAT(heard, IsEmpty()) << "the reveal waits for the animation";
        int owned = 0;
        // A capo's first card unlocks him and further ones add to CapoNumber, so the sum is the
        // number of cards. It equals the number of openings, as the roster starts with none owned.
        for (const auto& [id, capo] : SavedGame().Managers) owned += capo.Unlocked + capo.CapoNumber;
        EXPECT_EQ(owned, before + 1) << "the capo is in the saved roster";

        Safes().OpenSafeInShop(safe, 1);
        EXPECT_EQ(GameHandler::instance().GetTotalNumberOpenSafe(), before + 1) << "no second roll";
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].open.size(), 1u);
        EXPECT_TRUE(heard[0].fromShop);
        OwedGrant::PayAll();
        EXPECT_EQ(GameHandler::instance().GetTotalNumberOpenSafe(), before + 1) << "nothing is owed twice";
    }
}

TEST_F(Rolls, AnOpeningNeverShownIsAnnouncedWhenTheNextBegins) {
    GameHandler::instance().SetDiamond(1000);
    Safes().BuySafe(ConstValue::SAFE_FREE, 1);
    // Beginning the golden opening announces the free one that was never shown, and not as one
    // from the shop. Opening the golden safe then gives the second announcement.
    Safes().BuySafe(ConstValue::SAFE_GOLDEN, 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].fromShop);
    Safes().OpenSafeInShop(ConstValue::SAFE_GOLDEN, 1);
    EXPECT_EQ(GameHandler::instance().GetTotalNumberOpenSafe(), 2);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace ostrel
