// The back key over the tabs of the whole game: a board opened on a tab closes first, then the tab leads to the street.
#include <gtest/gtest.h>

#include "game/core/framework/BackSystem.h"
#include "game/core/hud/GameUI.h"
#include "game/core/hud/PlayerInfoPanelUI.h"
#include "game/progress/TutorialController.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

class BackOverTabs : public testing::Test {
protected:
    BackOverTabs() {
        game.Start();
        EXPECT_TRUE(game.Load());
        TutorialController::instance().CheatHideTutorial(true);
        game.Frames(10);
        SavedGame().ListBottomUnlock = {1, 1, 1, 1, 1};
        GameUI::instance().UpdateBottomUnlockUI();
    }
    void Back() {
        game.platform.Input.Push({WindowEvent::Kind::Back});
        game.Frames(5);
    }

    WholeGame game;
};

TEST_F(BackOverTabs, ThePlayerBoardOverTheCapoTabClosesFirstThenTheStreetComesBack) {
    GameUI::instance().OpenTab(BP_Capo);
    game.Frames(5);
    PlayerInfoPanelUI::instance().Show();
    game.Frames(5);
    ASSERT_TRUE(PlayerInfoPanelUI::instance().IsShown());

    Back();
    EXPECT_FALSE(PlayerInfoPanelUI::instance().IsShown());
    EXPECT_EQ(GameUI::instance().CurrentTab(), GameUI::BottomPanelState::Capo);
    Back();
    EXPECT_TRUE(GameUI::instance().IsStreetPanel());
    EXPECT_TRUE(BackSystem::Instance().Owners().empty());
}

}  // namespace
}  // namespace ostrel
