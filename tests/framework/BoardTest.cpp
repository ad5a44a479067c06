#include "FrameworkFixture.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/Board.h"

namespace ostrel {
namespace {

class BoardTest : public FrameworkFixture {
protected:
    BoardTest() {
        boards_ = &Build(R"(<Canvas><BackSystem/>
            <Node name="A" with="Board" active="false"><Node name="Dim"/>
              <Node name="Frame"><Button name="Under" size="200"/></Node></Node>
            <Node name="B" with="Board" active="false"><Node name="Dim"/><Node name="Frame"/></Node>
            <Node name="C" with="Board" active="false"><Node name="Frame"/></Node>
            <Node name="D" with="Board" active="false"><Node name="Dim"/><Node name="Frame"/></Node>
            <Node name="E" with="Board" motion="slide" active="false"><Node name="Frame"/></Node>
            <Node name="F" with="Board" motion="slide" closing="slide" seconds="1" active="false">
              <Node name="Frame"><Button name="Over" size="200"/></Node></Node>
            <Node name="G" with="Board" popFrom="0.8" seconds="0.5" active="false"><Node name="Frame"/></Node>
            </Canvas>)");
        for (Button* button : boards_->GetAll<Button>())
            button->OnClick(button, [this, button] { opened.push_back(button->GetNode().Name()); });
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

// A board shown in place of those open closes them first and comes in after them, 0.3 s (real time) for each, so
// also while the game stands still; its first action runs as it comes in.
TEST_F(BoardTest, ShownInPlaceOfTheOthersItComesInOnceTheyHaveClosed) {
    Get("A").Show();
    Get("B").Show();
    Get("C").Queue();
    Time::SetScale(0);
    Get("D").Show([this] { opened.push_back("D"); }, false);
    EXPECT_FALSE(Get("A").IsShown());
    EXPECT_FALSE(Get("B").IsShown());
    EXPECT_FALSE(Get("C").IsShown());  // the queue waits for D as well
    EXPECT_TRUE(Get("D").IsShown());
    EXPECT_THAT(BackSystem::Instance().Owners(), testing::ElementsAre(&Get("D")));
    Node& frame = Get("D").GetNode().Find("Frame");
    Step(5);
    EXPECT_EQ(frame.Scale().x, 0);
    EXPECT_THAT(opened, testing::IsEmpty());
    Step(2);
    EXPECT_THAT(opened, testing::ElementsAre("D"));
    Time::SetScale(1);
    Step(5);
    EXPECT_EQ(frame.Scale().x, 1);

    // Over the others, it comes in at once.
    Get("D").Hide();
    Get("C").Hide();
    Get("A").Show();
    Get("B").Show([this] { opened.push_back("B"); });
    EXPECT_TRUE(Get("A").IsShown());
    EXPECT_THAT(opened, testing::ElementsAre("D", "B"));

    // One that slides in comes up from below at its full size.
    Get("E").Show({}, false);
    Node& sliding = Get("E").GetNode().Find("Frame");
    Step(10);
    EXPECT_EQ(sliding.Scale().x, 1);
    EXPECT_EQ(sliding.Position().y, 0);
}

// A board comes in by its own move: a slide from half the screen's height below (1920 / 2), or a pop from its own
// scale, in its own time.
TEST_F(BoardTest, ABoardComesInByItsOwnMove) {
    Get("F").Show();
    Node& sliding = Get("F").GetNode().Find("Frame");
    EXPECT_FLOAT_EQ(sliding.Position().y, -960);
    Step(5);
    EXPECT_GT(sliding.Position().y, -960);
    EXPECT_LT(sliding.Position().y, 0);
    Step(5);
    EXPECT_FLOAT_EQ(sliding.Position().y, 0);

    Get("G").Show();
    Node& popping = Get("G").GetNode().Find("Frame");
    EXPECT_FLOAT_EQ(popping.Scale().x, 0.8f);
    Step(5);
    EXPECT_FLOAT_EQ(popping.Scale().x, 1);
}

// A board that slides out is closed the moment it starts: the next back key and a tap where it still is reach the
// board beneath. It is hidden, and its last action runs, once it is down.
TEST_F(BoardTest, ABoardOnItsWayOutIsClosedButStillSeen) {
    Get("A").Show();
    Get("F").Show({}, true, [this] { opened.push_back("F hidden"); });
    Node& frame = Get("F").GetNode().Find("Frame");
    Step(10);
    PressBack();
    EXPECT_FALSE(Get("F").IsShown());
    EXPECT_TRUE(Get("F").GetNode().IsActive());
    EXPECT_THAT(BackSystem::Instance().Owners(), testing::ElementsAre(&Get("A")));
    EXPECT_LT(frame.Position().y, 0);
    Tap({});
    EXPECT_THAT(opened, testing::ElementsAre("Under"));
    PressBack();
    EXPECT_FALSE(Get("A").IsShown());
    EXPECT_TRUE(Get("F").GetNode().IsActive());
    Step(5);
    EXPECT_FALSE(Get("F").GetNode().IsActive());
    EXPECT_FLOAT_EQ(frame.Position().y, -960);
    EXPECT_THAT(opened, testing::ElementsAre("Under", "F hidden"));

    // Shown again on its way out, it ends that closing first and comes in afresh, taps and all.
    Get("F").Show({}, true, [this] { opened.push_back("F hidden again"); });
    Step(10);
    Get("F").Hide();
    Get("F").Hide();
    Get("F").Show();
    EXPECT_TRUE(Get("F").IsShown());
    EXPECT_THAT(opened, testing::ElementsAre("Under", "F hidden", "F hidden again"));
    Step(10);
    EXPECT_FLOAT_EQ(frame.Position().y, 0);
    Tap({});
    EXPECT_THAT(opened, testing::ElementsAre("Under", "F hidden", "F hidden again", "Over"));
    EXPECT_THAT(BackSystem::Instance().Owners(), testing::ElementsAre(&Get("F")));

    // One whose screen goes away around it on its way out has closed, and stays closed when the screen comes back.
    Get("F").Hide();
    Node& screen = *Get("F").GetNode().Parent();
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_FALSE(Get("F").GetNode().IsActive());
    EXPECT_TRUE(Get("F").GetNode().IsTouchable());
    EXPECT_THAT(BackSystem::Instance().Owners(), testing::IsEmpty());
}

TEST_F(BoardTest, ABoardShownAgainKeepsItsFirstActions) {
    Get("A").Show([this] { opened.push_back("shown"); }, true, [this] { opened.push_back("hidden"); });
    Get("B").Show();
    Get("A").Show([this] { opened.push_back("other"); }, true, [this] { opened.push_back("other hidden"); });
    EXPECT_THAT(opened, testing::ElementsAre("shown"));
    EXPECT_TRUE(Dimmed("A"));  // on top again
    Step(2);
    EXPECT_THAT(opened, testing::ElementsAre("shown"));
    Step(2);
    EXPECT_THAT(opened, testing::ElementsAre("shown", "shown"));
    PressBack();
    EXPECT_FALSE(Get("A").IsShown());
    EXPECT_THAT(opened, testing::ElementsAre("shown", "shown", "hidden"));
    // The actions were for that opening only.
    Get("A").Show();
    Get("A").Hide();
    EXPECT_THAT(opened, testing::ElementsAre("shown", "shown", "hidden"));
}

// A board with a template is made afresh in its place once it has closed, so what one opening left behind is gone.
// One whose screen goes away around it stays as it is.
TEST_F(BoardTest, ABoardWithATemplateIsMadeAfreshOnceClosed) {
    platform.Disk.SetResource("Prefabs/Fresh.xml", R"(<Node name="Fresh" with="Board" template="Prefabs/Fresh"
        active="false"><Node name="Frame"/></Node>)");
    Node& layer = Root().CreateChild("Layer");
    layer.CreateChild("Before");
    Instantiate("Prefabs/Fresh", layer);
    layer.CreateChild("After");
    const auto fresh = [&] { return &layer.Find<Board>("Fresh"); };
    Board* first = fresh();
    first->Show([this] { opened.push_back("shown"); }, true, [this] { opened.push_back("hidden"); });
    first->GetNode().Find("Frame").CreateChild("Left");
    first->Hide();
    Step();
    EXPECT_THAT(opened, testing::ElementsAre("shown", "hidden"));
    Board* second = fresh();
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsShown());
    EXPECT_EQ(second->GetNode().TryFind("Frame/Left"), nullptr);
    EXPECT_EQ(second->GetNode().SiblingIndex(), 1);
    EXPECT_EQ(layer.ChildCount(), 3);

    second->Show();
    layer.SetActive(false);
    layer.SetActive(true);
    EXPECT_EQ(fresh(), second);
    EXPECT_TRUE(second->IsShown());
}

}  // namespace
}  // namespace ostrel
