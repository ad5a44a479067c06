/*
 * Checks the safe rules on a loaded game that can be restarted: script, rates, guarantees,
 * rewards, openings cut short, and the free safe's waits. A listener copies the latest grant into
 * two lists, which the tests read right after the call that made it. Openings here mostly skip the
 * purchase, and the tests that buy first are about what a save or a restart does with an opening
 * already begun.
 */
#include "game/safes/SafeController.h"

#include <cmath>

#include "game/core/hub/GameHandler.h"
#include "game/safes/FreeSafeController.h"
#include "support/LoadedGame.h"

namespace ostrel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

constexpr std::uint8_t FREE = 1, GOLDEN = 2, MYSTERY = 3;

class SafeRules : public LoadedGame {
protected:
    static SafeController& Safes() { return SafeController::instance(); }
    static ManagerModel& Capo(int id) { return *PersistData::instance().GetManager(id); }

    // Opens one safe without paying and gives back the first capo announced. The listener has to
    // run within the call, or at(0) would read an old or an empty list.
    int Open(std::uint8_t safe) {
        Safes().OpenSafeInShop(safe, 1);
        return opened.at(0);
    }
    // Counts a capo's first card by Unlocked and his further ones by CapoNumber, so a grant of any
    // capo raises the sum by one a card.
    static int Cards() {
        int cards = 0;
        for (const auto& [id, capo] : SavedGame().Managers) cards += capo.Unlocked + capo.CapoNumber;
        return cards;
    }

    std::vector<int> opened, unlocked;
    // The subscription is declared after the two lists, so they are built before it and outlive
    // it.
    Subscription listener = SafeController::OnHandleOpenSafe.Subscribe([this](auto all, auto fresh, bool) {
        opened = all;
        unlocked = fresh;
    });
};

TEST_F(SafeRules, TheFirstFourOpeningsAreScripted) {
    EXPECT_THAT(Open(FREE), AnyOf(4, 6));
    EXPECT_THAT(Open(GOLDEN), AnyOf(2, 5));
    EXPECT_EQ(Open(FREE), 3);
    EXPECT_EQ(Capo(Open(GOLDEN)).RarityType, 1);
    // All that the fourth opening gave is newly unlocked, so its capo was not owned before.
    EXPECT_EQ(unlocked, opened);
}

TEST_F(SafeRules, TheFourthOpeningDrawsAmongAllRareCaposWhenAllAreOwned) {
    const std::vector<int> rare = Safes().GetListCapo(1);
    for (const int id : rare) Capo(id).Unlocked = true;
    std::set<int> drawn;
    for (int run = 0; run < 300; ++run) {
        // Setting the count back to 3 makes every run the fourth opening of the game.
        SavedGame().Safes.at(GOLDEN).NumberOpened = 3;
        drawn.insert(Open(GOLDEN));
    }
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(rare));
}

TEST_F(SafeRules, ManyOpeningsMeetTheRatesAndEveryGuarantee) {
    struct Case {
        std::uint8_t Safe;
        double Rates[3];
        int Guaranteed;
    };
    // These four use up the script, so that the openings below are all rolled or guaranteed.
    Safes().OpenSafeInShop(FREE, 4);
    for (const Case& c : {Case{FREE, {.9, .09, .01}, 0}, {GOLDEN, {.88, .11, .01}, 2}, {MYSTERY, {0, .89, .11}, 3}}) {
        // One call announces all 5000 capos in the order of their opening, so the index tells
        // which of them is a tenth.
        Safes().OpenSafeInShop(c.Safe, 5000);
        double counts[3] = {}, rolls = 0;
        for (std::size_t index = 0; index < opened.size(); ++index) {
            const int rarity = Capo(opened[index]).RarityType;
            // Indexes 9, 19 and so on are the 10th, 20th and later openings of a safe that starts
            // at none.
            if (c.Guaranteed && index % 10 == 9) {
                ASSERT_EQ(rarity, c.Guaranteed) << "opening " << index + 1;
            } else {
                ++counts[rarity - 1];
                ++rolls;
            }
        }
        for (int rarity = 0; rarity < 3; ++rarity) {
            const double p = c.Rates[rarity];
            // The golden safe rolls 4500 times, so 3960 rare capos are expected, give or take 87.
            // At a rate of 0 the margin is 0 too, and a single rare capo from the mystery safe
            // fails.
            EXPECT_NEAR(counts[rarity], rolls * p, 4 * std::sqrt(rolls * p * (1 - p))) << +c.Safe << ' ' << rarity;
        }
    }
}

TEST_F(SafeRules, ARewardOfSeveralCardsUnlocksOnceAndKeepsTheRest) {
    Safes().OpenRewardCapo(20, 3);
    EXPECT_THAT(opened, ElementsAre(20, 20, 20));
    EXPECT_THAT(unlocked, ElementsAre(20));
    // Of the three cards one unlocks the capo and two are kept. A reward does not count as an
    // opening.
    EXPECT_EQ(Capo(20).CapoNumber, 2);
    EXPECT_EQ(GameHandler::instance().GetTotalNumberOpenSafe(), 0);
}

TEST_F(SafeRules, AnOpeningCutOffByAQuitIsKept) {
    const int cards = Cards();
    EXPECT_FALSE(Safes().BuySafeWithKey(GOLDEN, 1));
    GameHandler::instance().AddKey(602, 1);
    EXPECT_TRUE(Safes().BuySafeWithKey(GOLDEN, 1));
    // The key is spent but no card is given yet. The restart has to grant it without giving the
    // key back.
    EXPECT_EQ(Cards(), cards);
    Restart();
    EXPECT_EQ(Cards(), cards + 1);
    EXPECT_EQ(SavedGame().Stashs.at(602).Value, 0);
}

TEST_F(SafeRules, AnOpeningThatASaveHasGrantedShowsThatCapoAndRollsNoOther) {
    const int cards = Cards();
    Safes().BuySafe(FREE, 1);
    PersistData::instance().Save();
    ASSERT_EQ(Cards(), cards + 1);
    // The script's first opening gives 4 or 6, so whichever is unlocked is the one that the save
    // granted.
    const int granted = Capo(4).Unlocked ? 4 : 6;
    // Another capo given in between must not take the place of the one still to be shown. The two
    // cards counted at the end are his and the saved one.
    Safes().OpenCapo(20);
    EXPECT_EQ(Open(FREE), granted);
    EXPECT_THAT(unlocked, ElementsAre(granted));
    EXPECT_EQ(Cards(), cards + 2);
}

TEST_F(SafeRules, TheFreeSafeWaitsBrieflyOnceAndThenThreeHours) {
    // Asks for the instance at each use, so that no reference is kept over a restart.
    const auto safe = []() -> FreeSafeController& { return FreeSafeController::instance(); };
    ASSERT_TRUE(safe().bFreeSafe);
    safe().SetTimerWaitFreeSafe();
    Run(89);
    EXPECT_FALSE(safe().bFreeSafe);
    Run(2);
    EXPECT_TRUE(safe().bFreeSafe);
    safe().SetTimerWaitFreeSafe();
    // Three hours are 10'800 s: after 10'700 the safe still waits, and the next 100 complete the
    // wait.
    Restart(10'700);
    EXPECT_FALSE(safe().bFreeSafe);
    Restart(100);
    EXPECT_TRUE(safe().bFreeSafe);

    for (int video = 1; video <= 9; ++video) {
        safe().SetTimerWaitFreeSafe();
        safe().SkipWaitingFreeSafe();
        // Eight videos a day end the wait at once. The ninth skip changes nothing, and the safe
        // goes on waiting.
        EXPECT_EQ(safe().bFreeSafe, video <= 8);
    }
    Restart();
    EXPECT_EQ(safe().numberAdsRemain, 0);
    Restart(DAY);
    EXPECT_EQ(safe().numberAdsRemain, 8);
}

TEST_F(SafeRules, UnlockingAReadyFreeSafeAnnouncesIt) {
    ASSERT_FALSE(FreeSafeController::instance().IsActiveFreeSafe());
    bool marked = false;
    const Subscription mark = FreeSafeController::OnNotifyFreeSafe.Subscribe(
        [&](bool ready) { marked = ready && FreeSafeController::instance().IsActiveFreeSafe(); });
    FreeSafeController::instance().SetActiveFreeSafe();
    EXPECT_TRUE(marked);
}

}  // namespace
}  // namespace ostrel
