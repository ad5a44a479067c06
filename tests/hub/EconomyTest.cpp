/*
 * Checks how GameHandler changes the player's holdings and whom it tells. The tests call the hub,
 * then look at its current amounts, the saved model and the events heard through subscriptions.
 * Several record the order of events or a value at the moment of an event, because listeners
 * depend on what has been updated by then. Missions and daily tasks are set up from small tables
 * where a test needs to see events arrive there.
 */
#include <climits>
#include <cmath>
#include <functional>

#include "EconomyFixture.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class Economy : public EconomyFixture {
protected:
    // Missions that count cash collected, cigars collected and cigars spent, each up to a million.
    void StartMissions() {
        SetTable("MissionConfig", R"(<MissionConfig>
          <Rank ID="1" MaxJoinMissionSum="3" MinMissionID="1" MaxMissionID="3" MinCapoLevel="1" MaxCapoLevel="10">
            <Mission ID="1" RewardID="2" MissionIcon="" EventID="1" BindParam="0" FinishParam="1000000"/>
            <Mission ID="2" RewardID="2" MissionIcon="" EventID="2" BindParam="0" FinishParam="1000000"/>
            <Mission ID="3" RewardID="2" MissionIcon="" EventID="3" BindParam="0" FinishParam="1000000"/>
          </Rank>
        </MissionConfig>)");
        // The order matters: Init reads the table set above, the missions of rank 1 are then
        // created from it, and loading them comes last.
        MissionConfig::instance().Init();
        MissionManager::instance().CreateMissionFromFileConfig(1);
        MissionManager::instance().LoadMission(false);
    }
    // Needs StartMissions first, as the mission and its data are used without a check.
    double Counted(int missionId) const { return MissionManager::instance().GetMission(missionId)->missionData->Value; }

    // Names of the events in the order they came, for tests where that order matters.
    std::vector<std::string> heard;
};

TEST_F(Economy, GainsReachTheMissionsBeforeTheCountersRedrawAndSpendingOnlyCountsForCigars) {
    StartMissions();
    // Takes the mission's count at the moment of the redraw, so a hub that redrew before counting
    // would leave a 0 in front.
    std::vector<double> countedWhenRedrawn;
    const Subscription cash = GameHandler::OnUpdateCash.Subscribe([&] { countedWhenRedrawn.push_back(Counted(1)); });
    const Subscription cigars = GameHandler::OnUpdateCigar.Subscribe([&] { countedWhenRedrawn.push_back(Counted(2)); });

    Hub().AddCash(500);
    Hub().AddCash(0);
    // Cash taken away lowers the holding but not the count of cash collected, and SetCash does not
    // count at all: the mission stays at 500.
    Hub().AddCash(-200);
    Hub().SetCash(10);
    EXPECT_EQ(Hub().CurrentCash, 10);
    EXPECT_EQ(Counted(1), 500);

    Hub().AddCigar(300);
    // The 120 taken go to the spending mission as a positive amount, and the 300 already counted
    // as collected stay.
    Hub().AddCigar(-120);
    Hub().AddCigar(0);
    Hub().SetCigar(7);
    EXPECT_EQ(Hub().CurrentCigar, 7);
    EXPECT_EQ(Counted(2), 300);
    EXPECT_EQ(Counted(3), 120);
    // Every change redraws, a zero one too; the first had been counted by then.
    EXPECT_THAT(countedWhenRedrawn, ElementsAre(500, 500, 500, 500, 300, 300, 300, 300));
}

TEST_F(Economy, APriceThatIsExactlyWhatIsHeldCanBePaid) {
    Hub().SetCash(100);
    Hub().SetCigar(50);
    Hub().SetDiamond(20);
    EXPECT_TRUE(Hub().CanBuy(100));
    EXPECT_FALSE(Hub().CanBuy(100.01));
    EXPECT_TRUE(Hub().CanBuyCigar(50));
    EXPECT_FALSE(Hub().CanBuyCigar(51));
    EXPECT_TRUE(Hub().CanBuyDiamond(20));
    EXPECT_FALSE(Hub().CanBuyDiamond(21));
    // A price of zero can be paid with nothing held, as the comparison includes equality.
    Hub().SetDiamond(0);
    EXPECT_TRUE(Hub().CanBuyDiamond(0));
}

TEST_F(Economy, NoSpendingLeavesAnythingBelowZeroAndARefusalTakesNothing) {
    // Gives every kind of holding the same four operations, so that one loop can put them all
    // through the same rules. Amounts are doubles because cash and cigars are; the whole-number
    // kinds convert them.
    struct Holding {
        const char* what;
        std::function<void(int)> set;
        std::function<double()> held;
        std::function<bool(double)> spend;
        std::function<void(double)> add;
    };
    // The prices used for whole-number kinds are exact ints, INT_MIN included, so the cast loses
    // nothing.
    const auto count = [](double amount) { return static_cast<int>(amount); };
    // The inner function copies the capo's number, since the parameter is gone by the time the
    // function is called.
    const auto spares = [this](int capo) { return [this, capo] { return game->Managers.at(capo).CapoNumber; }; };
    const std::vector<Holding> holdings{
        {"cash", [&](int n) { Hub().SetCash(n); }, [&] { return Hub().CurrentCash; },
         [&](double price) { return Hub().SpendCash(price); }, [&](double amount) { Hub().AddCash(amount); }},
        {"cigars", [&](int n) { Hub().SetCigar(n); }, [&] { return Hub().CurrentCigar; },
         [&](double price) { return Hub().SpendCigar(price); }, [&](double amount) { Hub().AddCigar(amount); }},
        {"diamonds", [&](int n) { Hub().SetDiamond(n); }, [&] { return Hub().CurrentDiamond; },
         [&](double price) { return Hub().SpendDiamond(count(price)); },
         [&](double amount) { Hub().AddDiamond(count(amount)); }},
        {"blitz coins", [&](int n) { game->Stashs.at(900).Value = n; }, [&] { return Stash(900); },
         [&](double price) { return Hub().SpendItem(900, count(price)); },
         [&](double amount) { Hub().AddBlitzCoin(900, count(amount)); }},
        {"golden keys", [&](int n) { game->Stashs.at(602).Value = n; }, [&] { return Stash(602); },
         [&](double price) { return Hub().SpendItem(602, count(price)); },
         [&](double amount) { Hub().AddKey(602, count(amount)); }},
        {"shards", [&](int n) { game->Stashs.at(701).Value = n; }, [&] { return Stash(701); },
         [&](double price) { return Hub().SpendItem(701, count(price)); },
         [&](double amount) { Hub().AddCapoShard(701, count(amount)); }},
        {"spare cards", [&](int n) { game->Managers.at(6).CapoNumber = n; }, spares(6),
         [&](double price) { return Hub().SpendCards(6, count(price)); },
         [&](double amount) { Hub().AddCapo(6, count(amount)); }},
    };
    for (const Holding& holding : holdings) {
        SCOPED_TRACE(holding.what);
        holding.set(10);
        // Eleven is one more than is held. A negative price would raise the holding if it were
        // subtracted, and negating INT_MIN overflows an int.
        for (const double price : {11.0, -1.0, static_cast<double>(INT_MIN)}) {
            EXPECT_FALSE(holding.spend(price)) << price;
            EXPECT_EQ(holding.held(), 10) << price;
        }
        // A negative amount beyond what is held takes nothing either.
        holding.add(-11);
        EXPECT_EQ(holding.held(), 10);
        // From 10 the steps go to 6 and then to exactly 0, where a price of zero still succeeds
        // and a price of one is refused.
        EXPECT_TRUE(holding.spend(4));
        EXPECT_EQ(holding.held(), 6);
        EXPECT_TRUE(holding.spend(6));
        EXPECT_EQ(holding.held(), 0);
        EXPECT_TRUE(holding.spend(0));
        EXPECT_FALSE(holding.spend(1));
        EXPECT_EQ(holding.held(), 0);
    }

    // Cash and cigars are no whole numbers: a hair too much is refused, and so is no number, without a redraw.
    Hub().SetCash(100);
    Hub().SetCigar(100);
    int redrawn = 0;
    const Subscription cash = GameHandler::OnUpdateCash.Subscribe([&] { ++redrawn; });
    const Subscription cigars = GameHandler::OnUpdateCigar.Subscribe([&] { ++redrawn; });
    // The first price is the next double above 100. NaN makes every ordering comparison false, so
    // a check that merely refuses a price greater than the holding would let it through.
    // Subtracting minus infinity would make the holding infinite.
    for (const double price : {std::nextafter(100.0, 200.0), double{NAN}, -double{INFINITY}}) {
        EXPECT_FALSE(Hub().SpendCash(price)) << price;
        EXPECT_FALSE(Hub().SpendCigar(price)) << price;
    }
    EXPECT_EQ(redrawn, 0);
    EXPECT_EQ(Hub().CurrentCash, 100);
    // Cards of a capo who is not owned cannot be spent.
    game->Managers.at(5).CapoNumber = 3;
    // Capo 5 has three cards, so it is the missing ownership that refuses this.
    EXPECT_FALSE(Hub().SpendCards(5, 1));
    // A price of zero does not help where there is no such capo, and the same goes for an item
    // without a slot.
    EXPECT_FALSE(Hub().SpendCards(77, 0));
    EXPECT_FALSE(Hub().SpendItem(999, 0));
}

TEST_F(Economy, DiamondsStopAtTheEndsOfTheIntRange) {
    int redrawn = 0;
    const Subscription diamonds = GameHandler::OnUpdateDiamond.Subscribe([&] { ++redrawn; });
    Hub().SetDiamond(INT_MAX - 1);
    // The sum would be INT_MAX + 4, so it stops at INT_MAX instead of overflowing.
    Hub().AddDiamond(5);
    EXPECT_EQ(Hub().CurrentDiamond, INT_MAX);
    Hub().AddDiamond(-10);
    EXPECT_EQ(Hub().CurrentDiamond, INT_MAX - 10);
    // The most that can be taken is refused whole, and redraws nothing.
    Hub().SetDiamond(3);
    Hub().AddDiamond(INT_MIN);
    EXPECT_EQ(Hub().CurrentDiamond, 3);
    // The two calls of SetDiamond and the additions of 5 and -10 make four; the refused one adds
    // none.
    EXPECT_EQ(redrawn, 4);
}

TEST_F(Economy, TheFirstKeyOpensTheSafeShopAndEachKeyCountsForItsSafe) {
    const Subscription unlock = GameHandler::OnHandleBottomUnlock.Subscribe([&] { heard.push_back("unlock"); });
    const Subscription key = GameHandler::OnUpdateKey.Subscribe([&] { heard.push_back("key"); });
    Hub().AddKey(602, 1);
    Hub().AddKey(603, 2);
    Hub().AddKey(801, 4);  // Any other item counts for the free safe.
    Hub().AddKey(604, 9);  // Nothing in the stash holds it.
    // The unlock is heard before the first key's own event and not again. The key without a slot
    // is not heard at all.
    EXPECT_THAT(heard, ElementsAre("unlock", "key", "key", "key"));
    EXPECT_EQ(game->ListBottomUnlock[BP_SafeShop], 1);
    EXPECT_EQ(Stash(602), 1);
    EXPECT_EQ(Stash(603), 2);
    EXPECT_EQ(game->Safes.at(2).AccumulationKey, 1);
    EXPECT_EQ(game->Safes.at(3).AccumulationKey, 2);
    EXPECT_EQ(game->Safes.at(1).AccumulationKey, 4);
    // One golden key, two mystery keys and the four counted for the free safe.
    EXPECT_EQ(Hub().GetTotalAccumulationKey(), 7);
}

TEST_F(Economy, StashItemsAddWhereTheStashHoldsThemAndSixtyShardsLightTheBadge) {
    std::vector<bool> badge;
    const Subscription stash = GameHandler::OnNotifyStash.Subscribe([&](bool on) { badge.push_back(on); });
    // One short of the sixty that light the badge; the next single shard reaches it.
    Hub().AddCapoShard(701, 59);
    EXPECT_TRUE(badge.empty());
    Hub().AddCapoShard(701, 1);
    EXPECT_THAT(badge, ElementsAre(true));
    Hub().AddCapoShard(801, 80);  // Not the legendary shard.
    Hub().AddCapoShard(702, 80);  // Not in the stash.
    EXPECT_THAT(badge, ElementsAre(true));
    EXPECT_EQ(Stash(701), 60);

    Hub().AddBlitzCoin(900, 500);
    Hub().AddBlitzCoin(900, -120);
    Hub().AddResource(801, 3);
    Hub().AddResource(805, 3);
    EXPECT_EQ(Hub().GetBlitzCoin(), 380);
    // The 80 added as shards went into this slot although they lit no badge, and the 3 come on
    // top.
    EXPECT_EQ(Stash(801), 83);
    // Gains for an item without a slot are dropped and must not create one.
    EXPECT_FALSE(game->Stashs.contains(805));
    EXPECT_FALSE(game->Stashs.contains(702));
}

TEST_F(Economy, TheFirstCardUnlocksACapoAndTheRestAreSpares) {
    // Locks the fixture's owned capo, so that the player has none and the next one is the first.
    game->Managers.at(6).Unlocked = false;
    const Subscription unlock = GameHandler::OnHandleBottomUnlock.Subscribe([&] { heard.push_back("unlock"); });
    EXPECT_TRUE(Hub().AddCapo(5, 3));
    const ManagerModel& capo = game->Managers.at(5);
    EXPECT_TRUE(capo.Unlocked);
    // The call that unlocks leaves no spares, although it was given three cards.
    EXPECT_EQ(capo.CapoNumber, 0);
    EXPECT_EQ(capo.CurRatioHP_ConquerTheWorld, 1);
    EXPECT_EQ(game->ListBottomUnlock[BP_Capo], 1);
    EXPECT_THAT(heard, ElementsAre("unlock")) << "the player's first capo opens the capo tab";

    // The result tells whether the call unlocked the capo, not whether cards were added: these two
    // return false and still bring the spares to 0 + 3 - 2 = 1.
    EXPECT_FALSE(Hub().AddCapo(5, 3));
    EXPECT_FALSE(Hub().AddCapo(5, -2));
    EXPECT_EQ(capo.CapoNumber, 1);
    EXPECT_TRUE(Hub().AddCapo(6, 1));
    EXPECT_THAT(heard, ElementsAre("unlock")) << "a second capo opens nothing";
    EXPECT_FALSE(Hub().AddCapo(77, 1));
}

TEST_F(Economy, SafesAddUpTheirOpenings) {
    game->Safes.at(1).NumberOpened = 4;
    game->Safes.at(3).NumberOpened = 11;
    // Safe 2 was never opened and adds nothing: 4 + 0 + 11.
    EXPECT_EQ(Hub().GetTotalNumberOpenSafe(), 15);
}

TEST_F(Economy, TheTabsAndTheOfficeHearWhatChanges) {
    std::vector<bool> office;
    int unlocked = 0, changed = 0;
    const Subscription a = GameHandler::OnHandleNotifyOffice.Subscribe([&](bool on) { office.push_back(on); });
    const Subscription b = GameHandler::OnHandleBottomUnlock.Subscribe([&] { ++unlocked; });
    const Subscription c = GameHandler::OnHandleBottomChangeState.Subscribe([&] { ++changed; });
    Hub().HandleUnlockBottomFightButton();
    Hub().ChangeBottomPanelState();
    Hub().NotifyOffice(true);
    Hub().NotifyOffice(false);
    // The last entry is the fight tab just opened; the third was open from the start.
    EXPECT_THAT(game->ListBottomUnlock, ElementsAre(0, 0, 1, 0, 1));
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_THAT(office, ElementsAre(true, false));
}

TEST_F(Economy, DailyTaskEventsReachTheTasksUnchanged) {
    SetTable("ExclusiveContractConfig", R"(<ExclusiveContractConfig MaxContractLevel="2">
      <DailyTask><Day ID="1"><Task ID="1" EventID="1" BindParam="0" FinishParam="3" ContractPoint="10"/></Day></DailyTask>
      <BasicRewards/><PremiumRewards/>
    </ExclusiveContractConfig>)");
    ExclusiveContractConfig::instance().Init();
    // Needs the table read by Init. It sets up the tasks of day 1, which LoadTask then loads.
    DailyTaskManager::instance().RefreshDailyTask(1);
    DailyTaskManager::instance().LoadTask();
    Hub().HandleDailyTaskEvent(DTET_Checkin, 0, 2);
    Hub().HandleDailyTaskEvent(DTET_Pass_Fight, 0, 1);
    // The check-in event matches the task's event and adds its 2, below the 3 that finish it. The
    // fight event does not match, or the value would be 3.
    EXPECT_EQ(DailyTaskManager::instance().GetTask(1)->taskData->Value, 2);
}

}  // namespace
}  // namespace ostrel
