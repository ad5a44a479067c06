/*
 * Grants capo cards directly, without buying a safe, and checks the lists sent to listeners
 * against the roster in the saved game. It also covers the pools that cards are drawn from and the
 * safe costs that Init sets.
 */
#include "SafeGame.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Grants = SafeGame;

// The first card unlocks the capo and the other two are kept as spares, 3 - 1 = 2. The open list
// names him once per card, the fresh list only once.
TEST_F(Grants, ThreeCardsOfALockedCapoUnlockItWithTwoSpares) {
    int notified = 0;
    const Subscription counting = SafeController::OnHandleNotifyOpenSafe.Subscribe([&] { ++notified; });
    Safes().OpenRewardCapo(12, 3);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0].open, ElementsAre(12, 12, 12));
    EXPECT_THAT(heard[0].fresh, ElementsAre(12));
    EXPECT_FALSE(heard[0].fromShop);
    EXPECT_TRUE(Capo(12).Unlocked);
    EXPECT_EQ(Capo(12).CapoNumber, 2);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(GameHandler::instance().GetTotalNumberOpenSafe(), 0) << "a reward is no opening";
}

// A grant of nothing still sends its lists, empty, and its notice.
TEST_F(Grants, NoCardsStillAnnounce) {
    int notified = 0;
    const Subscription counting = SafeController::OnHandleNotifyOpenSafe.Subscribe([&] { ++notified; });
    Safes().OpenRewardCapo(12, 0);
    Safes().OpenLegendaryCapo(0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_THAT(heard[0].open, IsEmpty());
    EXPECT_THAT(heard[1].fresh, IsEmpty());
    EXPECT_EQ(notified, 2);
}

TEST_F(Grants, LegendaryShardsDrawAmongAllLegendaryCapos) {
    // A fixed seed makes the thirty draws repeatable, so that all three capos are sure to turn up
    // on every run.
    Seed(11);
    Safes().OpenLegendaryCapo(30);
    ASSERT_EQ(heard.size(), 1u);
    std::set<int> drawn(heard[0].open.begin(), heard[0].open.end());
    EXPECT_EQ(drawn, (std::set<int>{21, 22, 23}));
    int cards = 0;
    // Unlocked adds 1 for the card spent on unlocking, so the sum is 3 unlocks + 27 spares = 30
    // and no card is lost.
    for (const int id : {21, 22, 23}) cards += Capo(id).Unlocked + Capo(id).CapoNumber;
    EXPECT_EQ(cards, 30);
    EXPECT_EQ(heard[0].fresh.size(), 3u);
}

// Fault: the lists that a listener kept were the controller's, and the next grant rewrote them.
TEST_F(Grants, EachListenerKeepsItsOwnLists) {
    Safes().OpenCapo(11);
    const SafeController::CapoIds first = heard[0].open;
    Safes().OpenCapo(12);
    EXPECT_THAT(heard[0].open, ElementsAre(11));
    EXPECT_THAT(heard[1].open, ElementsAre(12));
}

TEST_F(Grants, PoolsReadTheLiveRoster) {
    Capo(3).Unlocked = true;
    EXPECT_THAT(Safes().GetListCapo(1), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    // The unlocked capo 3 leaves the locked pool but stays in the full one.
    EXPECT_THAT(Safes().GetListLockCapo(1), ElementsAre(1, 2, 4, 5, 6, 7, 8, 9));
    // A capo added later is in the next list without another Init.
    AddCapo(30, 3);
    EXPECT_THAT(Safes().GetListCapo(3), ElementsAre(21, 22, 23, 30));
}

TEST_F(Grants, InitForcesTheDiamondCosts) {
    // The 7 must not survive: Init overwrites the cost of safe 2 with 20.
    Safe(2).DiamondCost = 7;
    Safes().Init();
    EXPECT_EQ(Safe(1).DiamondCost, 0);
    EXPECT_EQ(Safe(2).DiamondCost, 20);
    EXPECT_EQ(Safe(3).DiamondCost, 50);
}

}  // namespace
}  // namespace ostrel
