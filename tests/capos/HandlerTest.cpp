/*
 * Checks what a level costs, what a level or a star changes and announces, which business a capo
 * runs, and how the owned capos are ordered. Each test adds capos to the saved game, points a
 * short-lived ManagerHandler at one or asks ManagerController, then checks the outcome. The
 * fixture listens to the upgrade event that all handlers share. Googletest makes a new fixture for
 * each test, so the list of events starts empty.
 */
#include "CapoGame.h"
#include "game/capos/ManagerHandler.h"
#include "game/capos/ui/ManagerController.h"

namespace ostrel {
namespace {

struct Raised {
    int managerId;
    bool level, star;
    bool operator==(const Raised&) const = default;
};

class Handler : public CapoGame {
protected:
    // The handler gets a pointer, not a copy: the capo must outlive it, and an upgrade changes the
    // saved record itself.
    ManagerHandler For(ManagerModel& capo) {
        ManagerHandler handler;
        handler.ManagerInfo = &capo;
        return handler;
    }

    std::vector<Raised> raised;
    // The event is static, so it is heard whichever handler raises it. The list is declared first
    // because members are built in order and destroyed in reverse.
    Subscription listener = ManagerHandler::OnHandleUpgradeManager.Subscribe([this](int id, bool level, bool star) {
        raised.push_back({id, level, star});
    });
};

TEST_F(Handler, ALevelCostsTheCigarsOfTheLevelItLeaves) {
    ManagerModel& capo = AddCapo(4, 1);
    Hub().SetCigar(30);
    int levelWhenPaid = 0;
    // Subscribed after the starting cigars are set, so only Upgrade can write the level; it must
    // already be 2 when the payment is announced.
    Subscription cigars = GameHandler::OnUpdateCigar.Subscribe([&] { levelWhenPaid = capo.Level; });
    For(capo).Upgrade();
    EXPECT_EQ(capo.Level, 2);
    EXPECT_EQ(Hub().CurrentCigar, 25);
    EXPECT_EQ(levelWhenPaid, 2);
    For(capo).Upgrade();
    // Leaving level 1 took 5 cigars, 30 to 25; leaving level 2 takes 20, 25 to 5.
    EXPECT_EQ(Hub().CurrentCigar, 5);
    EXPECT_EQ(raised, (std::vector<Raised>{{4, true, false}, {4, true, false}}));
}

TEST_F(Handler, TheStarCapsTheLevelAndOnlyTheStarRaisesTheCap) {
    ManagerModel& capo = AddCapo(4, 1);
    capo.Level = 20;
    Hub().SetCigar(1e9);
    EXPECT_FALSE(ManagerCalculator::instance().CanUpgrade(capo));
    For(capo).UpgradeStar();
    EXPECT_EQ(capo.Star, 2);
    EXPECT_EQ(capo.MaxLevel, 40);
    EXPECT_EQ(capo.Level, 20);
    EXPECT_TRUE(ManagerCalculator::instance().CanUpgrade(capo));
    EXPECT_EQ(raised, (std::vector<Raised>{{4, false, true}}));
    Hub().SetCigar(559);
    EXPECT_FALSE(ManagerCalculator::instance().CanUpgrade(capo));  // level 20 costs 560
}

TEST_F(Handler, NoStarPastTheTop) {
    ManagerModel& epic = AddCapo(9, 2);
    // Set by hand, so MaxLevel keeps the 60 of the first epic star; a refused star must leave it
    // so.
    epic.Star = 5;
    For(epic).UpgradeStar();
    EXPECT_EQ(epic.Star, 5);
    EXPECT_EQ(epic.MaxLevel, 60);
    EXPECT_TRUE(raised.empty());

    ManagerModel& legendary = AddCapo(30, 3);
    For(legendary).UpgradeStar();
    EXPECT_EQ(legendary.MaxLevel, 140);
}

TEST_F(Handler, AStarCountsForTheFamilyCollections) {
    for (int id = 1; id <= 3; ++id) AddCapo(id, 2).Star = 5;
    ManagerModel& fourth = AddCapo(4, 2);
    fourth.Star = 4;
    SavedGame().FamilyCollections.clear();  // made anew with these capos
    FamilyCollectionController::instance().Init();
    EXPECT_FALSE(FamilyCollectionController::instance().IsReady(FC_InstantFight));
    // The fourth capo at star 5 completes the collection, with no second Init.
    For(fourth).UpgradeStar();
    EXPECT_TRUE(FamilyCollectionController::instance().IsReady(FC_InstantFight));
}

TEST_F(Handler, ACapoRunsTheFirstBusinessThatNamesIt) {
    ManagerModel& capo = AddCapo(4, 1);
    EXPECT_EQ(For(capo).ManagerWorkingInBusiness(), 0);
    for (const auto& [business, manager] : {std::pair{7, 3}, {9, 4}, {11, 4}}) {
        BusinessModel& record = SavedGame().Businesses.emplace_back();
        record.BusinessId = business;
        record.ManagerId = manager;
    }
    // Businesses 9 and 11 both name capo 4, and the earlier record wins.
    EXPECT_EQ(For(capo).ManagerWorkingInBusiness(), 9);
}

TEST_F(Handler, TheTabShowsTheRarestCaposFirstThenTheHighestLevels) {
    AddCapo(1, 3).Level = 10;
    AddCapo(2, 2).Level = 50;
    AddCapo(3, 1, 0, false).Level = 90;
    AddCapo(4, 3).Level = 30;
    AddCapo(5, 3).Level = 10;
    std::vector<int> order;
    for (const ManagerModel* capo : ManagerController::OwnedInOrder()) order.push_back(capo->ManagerId);
    // Capo 3 is not owned, so his level 90 counts for nothing. Capos 1 and 5 tie on rarity and
    // level and come in id order.
    EXPECT_EQ(order, (std::vector<int>{4, 1, 5, 2}));
    // Both ends wrap: forward from the last, 2, to 4, and back from 4 to 2.
    EXPECT_EQ(ManagerController::NeighborCapo(2, true), 4);
    EXPECT_EQ(ManagerController::NeighborCapo(4, false), 2);
    EXPECT_EQ(ManagerController::NeighborCapo(1, true), 5);
}

TEST_F(Handler, WithOneOwnedCapoTheNeighbourIsItself) {
    AddCapo(7, 2);
    AddCapo(8, 2, 0, false);
    EXPECT_EQ(ManagerController::NeighborCapo(7, true), 7);
    EXPECT_EQ(ManagerController::NeighborCapo(7, false), 7);
    SavedGame().Managers.at(7).Unlocked = false;
    // With nobody owned the answer is 0, not his own id.
    EXPECT_EQ(ManagerController::NeighborCapo(7, true), 0);
}

}  // namespace
}  // namespace ostrel
