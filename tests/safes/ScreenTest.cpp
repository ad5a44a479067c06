/*
 * Plays the safe screens as a player would, from the purchase board through the opening to the
 * reveal and its result board. Each test sets up the money, keys or capos, taps the buttons and
 * compares what is shown with what is owned and announced. The waits between taps matter, because
 * the capo is rolled only after the safe has shaken and the panels take time to play. Tests of
 * rewards skip the board and grant capos straight to the controller.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "ScreenGame.h"
#include "engine/ui/Text.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/hub/SceneMain.h"
#include "game/core/state/OwedGrant.h"
#include "game/safes/FreeSafeController.h"
#include "game/safes/ui/ConfirmBuySafePanelUI.h"
#include "game/safes/ui/OpenSafeUI.h"

namespace ostrel {
namespace {

// The safe shop's purchase board, the opening and the reveal.
class SafeScreens : public ScreenGame {
protected:
    // The golden key goes into the item table before the screen is built. The board, the opening
    // and the reward effect share one screen, since a purchase leads from one to the next.
    SafeScreens() {
        AddItem(II_Key_Golden, IT_Key, "icon_key_golden");
        Build(R"(<Node name="Main">
            <BackSystem name="BackSystem"/>
            <Canvas name="Boards" layer="Popup"><Safes.ConfirmBuySafe/></Canvas>
            <Canvas name="Overlay" layer="Overlay"><Safes.OpenSafe/><Safes.RewardEffect/></Canvas>
        </Node>)");
    }

    // Sums first cards and spare ones, so a capo given twice shows as two.
    int Owned() const {
        int cards = 0;
        for (const auto& [id, capo] : SavedGame().Managers) cards += capo.Unlocked + capo.CapoNumber;
        return cards;
    }
};

TEST_F(SafeScreens, AKeyOpensTheGoldenSafeFromDropToResult) {
    SavedGame().Stashs.at(II_Key_Golden).Value = 1;
    ConfirmBuySafePanelUI::instance().Open(ConstValue::SAFE_GOLDEN);
    Play(0.5);
    EXPECT_EQ(screen->Find<Text>("ConfirmBuySafe/DescriptionCBSText2").PlainText(), "Open 10 more for a sure epic");
    EXPECT_FALSE(Shown("ConfirmBuySafe/Buyx1Button")) << "a key is held";
    Tap("ConfirmBuySafe/Buyx1WithKeyButton");
    EXPECT_EQ(SavedGame().Stashs.at(II_Key_Golden).Value, 0);
    EXPECT_TRUE(Shown("OpenSafe/OpenSafePanel"));
    // Going back is blocked from the purchase until the result board is confirmed.
    EXPECT_FALSE(BackSystem::Instance().IsBackAvailble());
    Play(1);
    Tap("OpenSafe/OpenSafePanel/OpenSafeButton");
    // The key is already gone here, while the capo is still to come.
    EXPECT_EQ(Owned(), 0) << "nothing is rolled while the safe shakes";
    Play(2.5);
    EXPECT_EQ(Owned(), 1);
    EXPECT_THAT(platform.Speaker.Stopped, testing::IsEmpty()) << "a shaking played to its end is heard to its end";
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].fresh.size(), 1u) << "a new player's first capo is new";
    EXPECT_TRUE(Shown("OpenSafe/NewCapoPanel"));
    EXPECT_EQ(screen->Find<Text>("OpenSafe/NewCapoPanel/NewCapoNameText").GetText(), Capo(heard[0].fresh[0]).Name);
    Play(2);
    Tap("OpenSafe/NewCapoPanel/NewCapoConfirmButton");
    EXPECT_TRUE(Shown("OpenSafe/ResultCapoPanel"));
    Play(1);
    const Node& list = screen->Find("OpenSafe/ResultCapoPanel/ListCapoPanel");
    ASSERT_EQ(list.ChildCount(), 1);
    // One card, with the one card that it stands for, in the middle of the first row, 120 under the list's top.
    const Node& card = list.GetChild(0);
    EXPECT_EQ(card.Find<Text>("Count").GetText(), "x1");
    EXPECT_FLOAT_EQ(card.Position().x, 0);
    EXPECT_FLOAT_EQ(card.Position().y, list.Size().y / 2 - 120);
    EXPECT_FLOAT_EQ(card.Scale().x, 1);
    Tap("OpenSafe/ResultCapoPanel/ResultCapoConfirmButton");
    EXPECT_FALSE(Shown("OpenSafe/BackgroundOpenSafeGO"));
    EXPECT_FALSE(ConfirmBuySafePanelUI::instance().IsShown()) << "the purchase board goes with the reveal";
    EXPECT_TRUE(BackSystem::Instance().IsBackAvailble());
    // Confirming the panels must not grant anything more.
    EXPECT_EQ(Owned(), 1);
}

TEST_F(SafeScreens, SkippingRollsOnceAsLettingItPlayDoes) {
    AudioManager::instance().Init();
    // Fifty diamonds are the exact price of one mystery safe, so the purchase leaves 0.
    GameHandler::instance().SetDiamond(50);
    ConfirmBuySafePanelUI::instance().Open(ConstValue::SAFE_MYSTERY);
    Play(0.5);
    Tap("ConfirmBuySafe/Buyx1Button");
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, 0);
    Play(1);
    Tap("OpenSafe/OpenSafePanel/OpenSafeButton");
    Tap("OpenSafe/OpenSafePanel/SkipOpenSafeButton");
    Play(0.1);
    EXPECT_EQ(Owned(), 0) << "the roll follows the signal by 0.22 s";
    // Long enough for the shaking to have ended by itself, so a second roll from it would show in
    // the count.
    Play(3);
    EXPECT_EQ(Owned(), 1);
    EXPECT_EQ(GameHandler::instance().GetTotalNumberOpenSafe(), 1);
    EXPECT_THAT(platform.Speaker.Stopped, testing::ElementsAre(ConstAudio::SOUND_OPEN_SAFE_START))
        << "a skip cuts the shaking's sound";
    // This local list of sounds hides the fixture's list of grants for the rest of the test.
    const std::vector<std::string>& heard = platform.Speaker.Effects;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), ConstAudio::SOUND_OPEN_SAFE_END), 1)
        << "and the door is heard once";
}

// Fault: a quit during the opening lost the capo that had been paid for.
TEST_F(SafeScreens, ASaveDuringTheOpeningGrantsItsCapoOnce) {
    SavedGame().Stashs.at(II_Key_Golden).Value = 1;
    ConfirmBuySafePanelUI::instance().Open(ConstValue::SAFE_GOLDEN);
    Play(0.5);
    Tap("ConfirmBuySafe/Buyx1WithKeyButton");
    Play(1);
    // Does what a save does first, while the safe is on the screen and not yet tapped.
    OwedGrant::PayAll();
    EXPECT_EQ(Owned(), 1);
    Tap("OpenSafe/OpenSafePanel/OpenSafeButton");
    Play(3);
    EXPECT_EQ(Owned(), 1) << "the opening shows the capo that the save granted";
    EXPECT_TRUE(Shown("OpenSafe/NewCapoPanel"));
}

// Fault: capos granted during a reveal replaced the lists that it was showing.
TEST_F(SafeScreens, GrantsDuringARevealAreOwnedAtOnceAndRevealedInTurn) {
    // Capo 21 is new, so his panel comes up and the next grant arrives during his reveal.
    Safes().OpenRewardCapo(21, 1);
    Play(0.5);
    EXPECT_TRUE(Shown("OpenSafe/NewCapoPanel"));
    Safes().OpenRewardCapo(22, 2);
    EXPECT_TRUE(Capo(22).Unlocked);
    // Of the two cards one unlocks capo 22 and the other is spare. Both are booked at once, though
    // he is not shown yet.
    EXPECT_EQ(Capo(22).CapoNumber, 1);
    Play(2);
    // The panel must still name capo 21 after the second grant has come in.
    EXPECT_EQ(screen->Find<Text>("OpenSafe/NewCapoPanel/NewCapoNameText").GetText(), Capo(21).Name);
    Tap("OpenSafe/NewCapoPanel/NewCapoConfirmButton");
    Play(0.5);
    EXPECT_TRUE(Shown("OpenSafe/NewCapoPanel")) << "the second grant's turn";
    EXPECT_FALSE(Shown("OpenSafe/ResultCapoPanel")) << "a reward has no result board";
    Play(2);
    EXPECT_EQ(screen->Find<Text>("OpenSafe/NewCapoPanel/NewCapoNameText").GetText(), Capo(22).Name);
    Tap("OpenSafe/NewCapoPanel/NewCapoConfirmButton");
    EXPECT_FALSE(Shown("OpenSafe/NewCapoPanel"));
    EXPECT_FALSE(Shown("OpenSafe/BackgroundOpenSafeGO"));
}

TEST_F(SafeScreens, SpareCardsFromARewardShowNoBoard) {
    // With capo 12 owned, both cards are spare and there is no new capo to show. The reveal must
    // end by itself and leave going back allowed, as no button is there to close it.
    Capo(12).Unlocked = true;
    Safes().OpenRewardCapo(12, 2);
    Play(0.5);
    EXPECT_FALSE(Shown("OpenSafe/NewCapoPanel"));
    EXPECT_FALSE(Shown("OpenSafe/BackgroundOpenSafeGO"));
    EXPECT_TRUE(BackSystem::Instance().IsBackAvailble());
}

TEST_F(SafeScreens, TheFreeSafeOpensOnceThenWaitsOrTakesAVideo) {
    Scene::instance().Root().Find("State").Add<SceneMain>();
    FreeSafeController& free = FreeSafeController::instance();
    // The test drives the free safe's controller by hand: Init once, then Update whenever its time
    // should move on.
    free.Init();
    free.Update();
    ConfirmBuySafePanelUI::instance().Open(ConstValue::SAFE_FREE);
    Play(0.5);
    EXPECT_FALSE(Shown("ConfirmBuySafe/Buyx1Button"));
    EXPECT_FALSE(Shown("ConfirmBuySafe/DescriptionCBSText2")) << "no guarantee";
    Tap("ConfirmBuySafe/BuyFreeButton");
    EXPECT_FALSE(free.bFreeSafe);
    // Exactly 90, because Update has not been called since the tap.
    EXPECT_DOUBLE_EQ(free.fTimerWaitFreeSafe, 90);
    Play(1);
    Tap("OpenSafe/OpenSafePanel/OpenSafeButton");
    Play(3);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0].open, testing::ElementsAre(testing::AnyOf(4, 7))) << "the script's first capo";
    Play(2);
    Tap("OpenSafe/NewCapoPanel/NewCapoConfirmButton");
    Play(1.5);
    Tap("OpenSafe/ResultCapoPanel/ResultCapoConfirmButton");

    ConfirmBuySafePanelUI::instance().Open(ConstValue::SAFE_FREE);
    Play(0.5);
    EXPECT_FALSE(Shown("ConfirmBuySafe/BuyFreeButton"));
    EXPECT_TRUE(Shown("ConfirmBuySafe/BuyWithAdsButton"));
    EXPECT_TRUE(Shown("ConfirmBuySafe/TimerWaitFreeSafeGO"));
    // The countdown starts 16 after the caption's text, and the clock ends 16 before it.
    const Node& caption = screen->Find("ConfirmBuySafe/TimerWaitFreeSafeGO");
    const float half = caption.Get<Text>().MeasuredSize().x / 2;
    // An empty caption would put both nodes 16 from its middle and still match below, so its width
    // is checked first.
    EXPECT_GT(half, 0);
    // A caption 200 wide, for example, has its countdown at 116 and its clock at -116.
    EXPECT_FLOAT_EQ(caption.Find("TimerWaitFreeSafeText").Position().x, half + 16);
    EXPECT_FLOAT_EQ(caption.Find("Clock").Position().x, -half - 16);
    // Up to 200 s are played, well over the 90 s wait, and the loop stops as soon as the safe is
    // free. The board stays open throughout, so its buttons must change without being opened
    // again.
    for (int frame = 0; frame < 2000 && !free.bFreeSafe; ++frame) {
        Play(0.1);
        free.Update();
    }
    ASSERT_TRUE(free.bFreeSafe);
    EXPECT_TRUE(Shown("ConfirmBuySafe/BuyFreeButton")) << "it turns to the free button at once";
    EXPECT_FALSE(Shown("ConfirmBuySafe/BuyWithAdsButton"));
}

}  // namespace
}  // namespace ostrel
