#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "framework/FrameworkFixture.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/state/OwedGrant.h"
#include "game/shop/CleanTheStreetPackController.h"
#include "game/shop/IAPManager.h"
#include "game/shop/LuckySpinController.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/StoreReviewService.h"
#include "game/shop/ui/LuckySpinPanel.h"
#include "game/shop/ui/PackBoards.h"
#include "game/shop/ui/PiggyBankUI.h"
#include "game/shop/ui/RateAppPanelUI.h"

namespace ostrel {
namespace {

// The shop's boards over a saved game that nothing loads, with the scripted store.
class BoardTest : public FrameworkFixture {
protected:
    BoardTest() {
        AddSavedGame(7);
        Build(R"(<Node><BackSystem/><Canvas name="Boards"><Shop.CleanTheStreetPack/><Shop.PiggyBank/>
                 <Shop.LuckySpin/><Shop.RateApp/></Canvas></Node>)");
        CleanTheStreetPackController::instance().Init();
        IAPManager::instance().InitializePurchasing();
        IAPManager::instance().Pump();
        Step();
    }
    void TapOn(const char* path) {
        Tap(Root().Find(path).ScreenPosition());
        Step();
    }
};

TEST_F(BoardTest, APurchaseThatCompletesAfterItsBoardClosedLeavesTheBackKeyToTheBoardOnTop) {
    CleanTheStreetPackUI::instance().Show();
    Step();
    TapOn("CleanTheStreetPack/Frame/Sheet/BuyButton");
    ASSERT_THAT(platform.Shop.Purchases, testing::ElementsAre("clean_the_street_pack"));
    PressBack();
    EXPECT_FALSE(CleanTheStreetPackUI::instance().IsShown());
    PiggyBankUI::instance().Show();
    Step();

    platform.Shop.Complete("late");
    IAPManager::instance().Pump();
    Step();
    EXPECT_TRUE(PiggyBankUI::instance().IsShown());
    PressBack();
    EXPECT_FALSE(PiggyBankUI::instance().IsShown());
}

TEST_F(BoardTest, FromTheSpinToItsClaimTheBackKeyAndTheButtonsDoNothing) {
    LuckySpinController::instance().InitWheel();
    LuckySpinController::instance().bFreeSpin = true;
    LuckySpinPanel::instance().Show();
    Step(5);
    TapOn("LuckySpin/Frame/Sheet/SpinButton");
    ASSERT_TRUE(LuckySpinController::instance().IsSpinning());
    PressBack();
    TapOn("LuckySpin/Frame/CloseButton");
    EXPECT_TRUE(LuckySpinPanel::instance().IsShown());
    EXPECT_EQ(LuckySpinController::instance().g_CountSpin, 1);
    EXPECT_TRUE(Root().Find("LuckySpin/Frame/CloseButton").IsGrey()) << "the close button shows that it is off";
    // The spin stays free until it is settled, and whatever the wheel's clock finds meanwhile, the button stays off.
    LuckySpinController::instance().Update();
    Step();
    EXPECT_TRUE(Root().Find("LuckySpin/Frame/Sheet/SpinButton").IsGrey()) << "so does the spin button";

    Step(static_cast<int>((LuckySpinPanel::SPIN_SECONDS + LuckySpinPanel::RESULT_DELAY_SECONDS) * 10) + 5);
    TapOn("LuckySpin/Frame/Sheet/Result/ResultBoard/Sheet/ClaimButton");
    EXPECT_FALSE(LuckySpinController::instance().IsSpinning());
    EXPECT_FALSE(Root().Find("LuckySpin/Frame/CloseButton").IsGrey());
    PressBack();
    EXPECT_FALSE(LuckySpinPanel::instance().IsShown());
}

// The fifth spin fills the bonus bar and lights it. A save while the wheel turns settles the spin, bonus and all; the
// claim then finds the bar's progress back at 0, and the bar shows it. The spin stays free until it is settled.
TEST_F(BoardTest, AFifthSpinThatASaveSettledEmptiesTheBonusBarAtTheClaim) {
    LuckySpinController& wheel = LuckySpinController::instance();
    wheel.InitWheel();
    wheel.g_CurPartPerBonusSpin = 4;
    wheel.bFreeSpin = true;
    LuckySpinPanel::instance().Show();
    Step(5);
    const Image& fill = Root().Find<Image>("LuckySpin/Frame/Sheet/BonusBar/Bar/Fill");
    const Node& highlight = Root().Find("LuckySpin/Frame/Sheet/BonusBar/Highlight");
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.8f);
    TapOn("LuckySpin/Frame/Sheet/SpinButton");
    ASSERT_TRUE(wheel.IsSpinning());
    EXPECT_TRUE(wheel.bFreeSpin);
    Step(5);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1);
    EXPECT_TRUE(highlight.IsActive());

    OwedGrant::PayAll();
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_EQ(wheel.g_CurPartPerBonusSpin, 0);
    Step(static_cast<int>((LuckySpinPanel::SPIN_SECONDS + LuckySpinPanel::RESULT_DELAY_SECONDS) * 10) + 5);
    TapOn("LuckySpin/Frame/Sheet/Result/ResultBoard/Sheet/ClaimButton");
    EXPECT_FALSE(highlight.IsActive());
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0);
    EXPECT_TRUE(wheel.bFreeSpin) << "the bonus's free spin";
}

// Eight whole turns and then the prize's reel under the pointer at the top, a little off its middle, for every prize.
TEST_F(BoardTest, TheWheelStopsWithThePrizeUnderThePointer) {
    LuckySpinController& wheel = LuckySpinController::instance();
    wheel.InitWheel();
    LuckySpinPanel::instance().Show();
    Step(5);
    Node& reels = Root().Find("LuckySpin/Frame/Sheet/Wheel");
    ASSERT_EQ(reels.ChildCount(), 8);
    for (int spin = 0; spin < 6; ++spin) {
        wheel.bFreeSpin = true;
        LuckySpinController::OnNotifyFreeSpin(true);
        TapOn("LuckySpin/Frame/Sheet/SpinButton");
        ASSERT_TRUE(wheel.IsSpinning()) << "spin " << spin;
        Step(static_cast<int>(LuckySpinPanel::SPIN_SECONDS * 10) + 2);
        const Node& prize = reels.Find("Reel" + std::to_string(wheel.GetLuckySpinItem().Index));
        const float off = std::remainder(reels.Rotation() + prize.Rotation(), 360.f);
        EXPECT_LE(std::abs(off), 16.f) << "spin " << spin << ", slot " << int(wheel.GetLuckySpinItem().Index);
        EXPECT_LE(reels.Rotation(), -7 * 360.f) << "the wheel turns eight times before it stops";
        Step(static_cast<int>(LuckySpinPanel::RESULT_DELAY_SECONDS * 10) + 5);
        TapOn("LuckySpin/Frame/Sheet/Result/ResultBoard/Sheet/ClaimButton");
        ASSERT_FALSE(wheel.IsSpinning());
    }
}

// Five stars close the prompt at once and go on to the store's review sheet; fewer close it after two seconds, and
// nothing more. A prompt opened again starts with no star.
TEST_F(BoardTest, OnlyFiveStarsReachTheReviewSheet) {
    const auto stars = [this] {
        std::string lit;
        for (int i = 0; i < 5; ++i)
            lit += Root().Find("RateApp/Frame/Sheet/Stars/Star" + std::to_string(i) + "/On").IsActiveSelf() ? '*' : '.';
        return lit;
    };
    const auto tapStar = [this](int star) {
        Tap(Root().Find("RateApp/Frame/Sheet/Stars/Star" + std::to_string(star)).ScreenPosition());
    };
    RateAppPanelUI::instance().Show();
    Step(5);
    tapStar(2);
    EXPECT_EQ(stars(), "***..");
    tapStar(4);
    EXPECT_EQ(stars(), "***..") << "the answer is locked";
    Step(12);
    EXPECT_TRUE(RateAppPanelUI::instance().IsShown()) << "fewer stars wait two seconds";
    Step(6);
    EXPECT_FALSE(RateAppPanelUI::instance().IsShown());
    EXPECT_EQ(platform.Reviews.Requests, 0);

    RateAppPanelUI::instance().Show();
    Step(5);
    EXPECT_EQ(stars(), ".....");
    tapStar(4);
    EXPECT_EQ(stars(), "*****");
    Step();
    EXPECT_FALSE(RateAppPanelUI::instance().IsShown());
    EXPECT_EQ(platform.Reviews.Requests, 1);
}

// The store is asked for a review flow, and only once that request has answered without an error is the flow it gave
// launched; each request has a handle of its own, and nothing is tried again.
TEST_F(BoardTest, AReviewIsRequestedThenLaunchedUnlessTheRequestFails) {
    StoreReviewService::Instance().Rate();
    Step(3);
    EXPECT_THAT(platform.Reviews.Calls, testing::ElementsAre("request", "polled", "launch scripted review", "polled"));

    platform.Reviews.Calls.clear();
    platform.Reviews.RequestError = "no review today";
    StoreReviewService::Instance().Rate();
    Step(3);
    EXPECT_THAT(platform.Reviews.Calls, testing::ElementsAre("request", "polled"));
    EXPECT_EQ(platform.Reviews.Requests, 2);
}

}  // namespace
}  // namespace ostrel
