#include <gmock/gmock.h>

#include "framework/FrameworkFixture.h"
#include "game/core/framework/BackSystem.h"
#include "game/shop/CleanTheStreetPackController.h"
#include "game/shop/IAPManager.h"
#include "game/shop/LuckySpinController.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/ui/LuckySpinPanel.h"
#include "game/shop/ui/PackBoards.h"
#include "game/shop/ui/PiggyBankUI.h"

namespace ostrel {
namespace {

// The shop's boards over a saved game that nothing loads, with the scripted store.
class BoardTest : public FrameworkFixture {
protected:
    BoardTest() {
        AddSavedGame(7);
        Build(R"(<Node><BackSystem/><Canvas name="Boards"><Shop.CleanTheStreetPack/><Shop.PiggyBank/>
                 <Shop.LuckySpin/></Canvas></Node>)");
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

    Step(static_cast<int>((LuckySpinPanel::SPIN_SECONDS + LuckySpinPanel::RESULT_DELAY_SECONDS) * 10) + 5);
    TapOn("LuckySpin/Frame/Sheet/Result/ResultBoard/Sheet/ClaimButton");
    EXPECT_FALSE(LuckySpinController::instance().IsSpinning());
    PressBack();
    EXPECT_FALSE(LuckySpinPanel::instance().IsShown());
}

}  // namespace
}  // namespace ostrel
