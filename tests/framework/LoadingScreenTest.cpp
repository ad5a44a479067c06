// The loading screen stands over the whole game until it has loaded: taps on it open nothing under it, as a board
// opened then would show features that have not started yet.
#include <gtest/gtest.h>

#include "game/core/framework/Board.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

TEST(LoadingScreen, TapsAllOverItWhileTheGameLoadsOpenNoBoard) {
    WholeGame game;
    game.Start();
    game.Frames(1);
    // Across the screen, a finger's width apart, two rows of taps a frame, for as long as the loading lasts.
    int rows = 0;
    bool opened = false;
    for (int y = 60; y < 1920 && !(PersistData::Exists() && PersistData::instance().bDataReady); y += 120, ++rows) {
        for (int x = 60; x < 1080; x += 120) {
            game.platform.Input.Push({WindowEvent::Kind::PointerDown, static_cast<float>(x), static_cast<float>(y)});
            game.platform.Input.Push({WindowEvent::Kind::PointerUp, static_cast<float>(x), static_cast<float>(y)});
        }
        if (rows % 2 == 1) game.Frames(1);
        opened = opened || Board::IsAnyShown();
    }
    ASSERT_EQ(rows, 16) << "the game loaded before the taps had covered the screen";
    ASSERT_TRUE(game.Load());
    game.Frames(10);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(Board::IsAnyShown());
}

}  // namespace
}  // namespace ostrel
