#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"
#include "game/core/hud/GameUI.h"
#include "game/progress/TutorialController.h"
#include "support/WholeGame.h"

namespace ostrel {

// A loaded game on the shipped tables and prefabs, with every tab open and the tutorial over, played by taps on what
// is on screen, in frames of a tenth of a second.
class ShippedScreens : public testing::Test, protected WholeGame {
protected:
    ShippedScreens() {
        Start();
        EXPECT_TRUE(Load());
        TutorialController::instance().CheatHideTutorial(true);
        SavedGame().ListBottomUnlock.assign(BP_Max, 1);
        GameUI::instance().UpdateBottomUnlockUI();
        Frames(5);
    }
    ~ShippedScreens() override {
        for (const std::string& fault : platform.ContentFaults) ADD_FAILURE() << fault;
    }

    static Node& Part(Board& board, const std::string& path) { return board.GetNode().Find(path); }
    static bool Shown(Board& board, const std::string& path) { return Part(board, path).IsActive(); }
    static std::string TextOf(Board& board, const std::string& path) { return Part(board, path).Get<Text>().GetText(); }

    // A finger down and up again on the middle of a node that shows, and a moment for what it opens.
    void Tap(const Node& node) {
        ASSERT_TRUE(node.IsActive()) << node.Name();
        const Vec2 at = node.ScreenBounds().Centre();
        for (const auto kind : {WindowEvent::Kind::PointerDown, WindowEvent::Kind::PointerUp}) {
            platform.Input.Push({kind, at.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - at.y});
            Frames(1);
        }
        Frames(5);
    }
    void Tap(Board& board, const std::string& path) { Tap(Part(board, path)); }
    void Back() {
        platform.Input.Push({WindowEvent::Kind::Back});
        Frames(5);
    }
};

}  // namespace ostrel
