#include "FrameworkFixture.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/Board.h"

namespace ostrel {
namespace {

class BoardTest : public FrameworkFixture {
protected:
    BoardTest() {
        boards_ = &Build(R"(<Node><BackSystem/>
            <Node name="A" with="Board" active="false"><Node name="Dim"/><Node name="Frame"/></Node>
            <Node name="B" with="Board" active="false"><Node name="Dim"/><Node name="Frame"/></Node>
            <Node name="C" with="Board" active="false"><Node name="Frame"/></Node>
            <Node name="D" with="Board" active="false"><Node name="Dim"/><Node name="Frame"/></Node></Node>)");
    }
    Board& Get(const char* name) { return boards_->Find<Board>(name); }
    bool Dimmed(const char* name) { return boards_->Find(std::string(name) + "/Dim").IsActive(); }

    std::vector<std::string> opened;

private:
    Node* boards_ = nullptr;
};

TEST_F(BoardTest, TheScreenDarkensOnceUnderTheNewestBoard) {
    Get("A").Show();
    EXPECT_TRUE(Dimmed("A"));
    Get("B").Show();
    EXPECT_FALSE(Dimmed("A"));
    EXPECT_TRUE(Dimmed("B"));
    // A board without a darkening of its own leaves the one below it.
    Get("C").Show();
    EXPECT_TRUE(Dimmed("B"));
    Get("C").Hide();
    Get("B").Hide();
    EXPECT_TRUE(Dimmed("A"));
    // Shown again, a board comes to the top.
    Get("B").Show();
    Get("A").Show();
    EXPECT_TRUE(Dimmed("A"));
    EXPECT_FALSE(Dimmed("B"));
}

TEST_F(BoardTest, AQueuedBoardWaitsForAllToClose) {
    Get("B").Queue([this] { opened.push_back("B"); });
    EXPECT_TRUE(Get("B").IsShown());
    Get("C").Queue([this] { opened.push_back("C"); });
    Get("D").Queue([this] { opened.push_back("D"); });
    EXPECT_FALSE(Get("C").IsShown());
    EXPECT_THAT(opened, testing::ElementsAre("B"));

    // Closing one of two open boards is not enough.
    Get("A").Show();
    Get("B").Hide();
    EXPECT_FALSE(Get("C").IsShown());
    // The back key closes the last, and the queue goes on in its order, one at a time.
    PressBack();
    EXPECT_TRUE(Get("C").IsShown());
    EXPECT_FALSE(Get("D").IsShown());
    EXPECT_THAT(opened, testing::ElementsAre("B", "C"));
    Get("C").Hide();
    EXPECT_TRUE(Get("D").IsShown());
    EXPECT_THAT(opened, testing::ElementsAre("B", "C", "D"));
    EXPECT_THAT(BackSystem::Instance().Owners(), testing::ElementsAre(&Get("D")));
}

TEST_F(BoardTest, ShowingAnOpenBoardAgainOpensNoQueuedOne) {
    Get("A").Show();
    Get("B").Queue();
    Get("A").Show();
    EXPECT_FALSE(Get("B").IsShown());
    Get("A").Hide();
    EXPECT_TRUE(Get("B").IsShown());
}

}  // namespace
}  // namespace ostrel
