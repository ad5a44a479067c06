/*
 * Runs a batch of instant fights through the controller and checks what comes back: the lists of
 * won and lost fights, the rewards, and the state left in the game, the hub and the preferences.
 * Buy plays the fights and returns nothing when the price cannot be met. The winnings then reach
 * the hub's balance through ClaimWinnings or OwedGrant::PayAll, whichever comes first. Controller,
 * hub and preferences are reached through shared accessors, so the tests set the values they
 * depend on before buying.
 */
#include "FightFixture.h"
#include "engine/runtime/Application.h"
#include "game/capos/FamilyCollectionController.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/config/ConstValueReward.h"
#include "game/core/state/OwedGrant.h"
#include "game/fights/InstantFightController.h"
#include "platform/Preferences.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The winnings row holds the two hours of income, then a place for the fights' cigars and one for their cash.
struct InstantFight : FightFixture {
    InstantFight() {
        Config::instance().m_RewardConfig.m_RewardMap[ConstValueReward::REWARD_ID_INSTANT_FIGHT] = {
            ConstValueReward::REWARD_ID_INSTANT_FIGHT, RT_InstantFight, {{II_Cigar, 0}, {II_Cigar, 0}, {II_Cash, 0}}};
        Game().CigarFight.CapoIds = {AddCapo(1, 30), -1, -1, -1, -1};
        FamilyCollectionController::instance().Init(Game());
    }
    static InstantFightController& Controller() { return InstantFightController::instance(); }
    static GameHandler& Hub() { return GameHandler::instance(); }
    // Fights without enemies, won at once.
    static void AddEasyStage(int fights) { AddStage(1, std::vector<std::vector<float>>(fights)); }
};

TEST_F(InstantFight, ALostFirstFightPaysTheTwoHoursAlone) {
    AddStage(1, {{90}});
    // Level 5 earns 20 x 5 + 80 = 180 cigars in ten minutes, or 18 a minute, hence 18 x 120 = 2160
    // below.
    Game().CigarFight.LevelIncome = 5;
    Controller().bFree = true;
    const auto result = Controller().Buy();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Pass, "None");
    EXPECT_EQ(result->Fail, "1 - 1");
    // 18 cigars a minute for two hours.
    EXPECT_THAT(result->Rewards, ElementsAre(FieldsAre(II_Cigar, IT_Cigar, 2160)));
    EXPECT_FALSE(Controller().bFree);
    EXPECT_GT(Controller().fTimerWaitFree, 0);
    Controller().ClaimWinnings();
    EXPECT_EQ(Hub().CurrentCigar, 2160);
}

TEST_F(InstantFight, TenWinsAreListedWithABreakBeforeTheSeventh) {
    AddEasyStage(12);
    Controller().bFree = true;
    const auto result = Controller().Buy();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Pass, "1 - 1, 1 - 2, 1 - 3, 1 - 4, 1 - 5, 1 - 6,\n1 - 7, 1 - 8, 1 - 9, 1 - 10");
    EXPECT_EQ(result->Fail, "None");
    // The stage has twelve fights, but a batch stops after ten wins, so fight 11 is next and no
    // loss is listed.
    EXPECT_EQ(Game().CigarFight.FightId, 11);
    // Fight k pays ten minutes at level k, 20k + 80 cigars; the income of level 0 is worth nothing and not shown.
    EXPECT_THAT(result->Rewards, ElementsAre(FieldsAre(II_Cigar, IT_Cigar, 1900)));
}

TEST_F(InstantFight, ThePriceIsTakenOnlyWhenThePlayerCanPay) {
    AddEasyStage(3);
    Hub().CurrentDiamond = 10;
    EXPECT_FALSE(Controller().Buy());
    EXPECT_EQ(Hub().CurrentDiamond, 10);
    EXPECT_EQ(Game().CigarFight.FightId, 1);

    // The price is 20 diamonds: 10 was refused with no fight played, while 25 leaves 5.
    Hub().CurrentDiamond = 25;
    const auto result = Controller().Buy();
    ASSERT_TRUE(result);
    EXPECT_EQ(Hub().CurrentDiamond, 5);
    EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::COUNT_INSTANT_FIGHT_USED), 1);
    // After the three wins the batch goes on to stage 2, where its first fight is reported as the
    // loss.
    EXPECT_EQ(result->Fail, "2 - 1");
}

TEST_F(InstantFight, TheWinningsArePaidOnceBySaveOrByClaim) {
    AddEasyStage(2);
    Controller().bFree = true;
    ASSERT_TRUE(Controller().Buy());
    OwedGrant::PayAll();
    // Fights 1 and 2 pay 100 and 120 cigars.
    EXPECT_EQ(Hub().CurrentCigar, 220);
    // PayAll has already settled the debt, so this claim must add nothing.
    Controller().ClaimWinnings();
    EXPECT_EQ(Hub().CurrentCigar, 220);
}

TEST_F(InstantFight, TheFreeUseComesBackWhenItsTimerRunsOut) {
    bool notified = false;
    // The callback writes to notified by reference, so notified is declared first and outlives the
    // subscription.
    const Subscription heard =
        InstantFightController::OnNotifyFreeInstantFight.Subscribe([&](bool free) { notified = free; });
    Prefs().SetInt(ConstKeyPrefs::COUNT_INSTANT_FIGHT_USED, 4);
    // One frame of 0.1 seconds outlasts the 0.05 left, so a single Update ends the wait and clears
    // the count of uses.
    Controller().fTimerWaitFree = 0.05;
    engine->Frame(0.1f);
    Controller().Update();
    EXPECT_TRUE(Controller().bFree);
    EXPECT_TRUE(notified);
    EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::COUNT_INSTANT_FIGHT_USED), 0);
}

}  // namespace
}  // namespace ostrel
