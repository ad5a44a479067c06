/*
 * Presses the back key and checks who answers it. Plain actions and shown boards share one stack
 * in BackSystem, and a press goes to the newest entry. With the stack empty, a press brings up a
 * prompt with a toast, and another one soon after quits. The fixture records which actions ran and
 * counts the prompts, and tests let frames pass where timing matters.
 */
#include "FrameworkFixture.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/Board.h"
#include "game/core/framework/ToastManager.h"

namespace ostrel {
namespace {

class BackKeyTest : public FrameworkFixture {
protected:
    BackKeyTest() {
        // The toast takes its words from this key, so the entry has to exist before the first
        // prompt.
        SetLanguage(10, "lbl_press_back_again_to_exit=Press Back again to quit");
        Build(R"(<Node><BackSystem/>
                   <Node name="Toast" with="ToastManager" active="false" alpha="0"><Text name="ToastText"/></Node>
                 </Node>)");
        prompts_ = BackSystem::OnExitPrompt.Subscribe([this] { ++prompts; });
    }
    BackSystem& Back() { return BackSystem::Instance(); }
    // Each frame is a tenth of a second.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 10 + 0.5f)); }

    std::vector<std::string> closed;
    int prompts = 0;

private:
    // Declared last and so destroyed first, before the counter that its handler writes to.
    Subscription prompts_;
};

TEST_F(BackKeyTest, ClosesTheNewestFirstThenAsksBeforeQuitting) {
    Back().AddAction([this] { closed.push_back("older"); });
    Back().AddAction([this] { closed.push_back("newer"); });
    PressBack();
    PressBack();
    EXPECT_THAT(closed, testing::ElementsAre("newer", "older"));
    EXPECT_EQ(prompts, 0);

    PressBack();
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(engine->WantsToQuit());
    // After half a second the prompt still holds, so the next press quits; after two seconds, as
    // in the next test, it has lapsed.
    Wait(0.5f);
    PressBack();
    EXPECT_TRUE(engine->WantsToQuit());
}

TEST_F(BackKeyTest, ASecondPressTooLateAsksAgain) {
    PressBack();
    Wait(2);
    PressBack();
    EXPECT_EQ(prompts, 2);
    EXPECT_FALSE(engine->WantsToQuit());
}

TEST_F(BackKeyTest, RemovingLeavesNoStaleAction) {
    // With nothing on the stack this has no effect.
    Back().RemoveAction();
    Back().AddAction([this] { closed.push_back("below"); });
    Back().AddAction([this] { closed.push_back("closed by its button"); });
    // Takes off the newest entry without running it, as for a panel that was closed some other
    // way.
    Back().RemoveAction();
    PressBack();
    EXPECT_THAT(closed, testing::ElementsAre("below"));

    Back().AddAction([this] { closed.push_back("a"); });
    Back().AddAction([this] { closed.push_back("b"); });
    Back().RemoveAllAction();
    PressBack();
    EXPECT_THAT(closed, testing::ElementsAre("below"));
    EXPECT_EQ(prompts, 1);
}

TEST_F(BackKeyTest, SwitchedOffItNeitherClosesNorCounts) {
    Back().AddAction([this] { closed.push_back("panel"); });
    Back().SetBackAvailble(false);
    PressBack();
    PressBack();
    EXPECT_THAT(closed, testing::IsEmpty());
    Back().SetBackAvailble(true);
    // The panel's action is still on the stack and would otherwise take the next press.
    Back().RemoveAllAction();
    // Had a press counted while the key was switched off, this one would quit instead of asking.
    PressBack();
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(engine->WantsToQuit());
}

TEST_F(BackKeyTest, ABoardsEntryLastsWhileItIsShown) {
    Node& boards = Build(R"(<Node><Node name="A" with="Board" active="false"><Node name="Frame"/></Node>
                                  <Node name="B" with="Board" active="false"><Node name="Frame"/></Node></Node>)");
    Board& a = boards.Find<Board>("A");
    Board& b = boards.Find<Board>("B");
    a.Show();
    b.Show();
    // From the bottom the stack is now A, B, plain. Hiding B has to take out the middle entry;
    // dropping the newest would lose the plain one.
    Back().AddAction([this] { closed.push_back("plain"); });
    // A board hidden by other means takes its entry with it; the plain action stays above the first board's.
    b.Hide();
    PressBack();
    EXPECT_THAT(closed, testing::ElementsAre("plain"));
    EXPECT_TRUE(a.IsShown());
    PressBack();
    EXPECT_FALSE(a.IsShown());
    EXPECT_EQ(prompts, 0);
}

TEST_F(BackKeyTest, TheToastFadesInStaysAndFadesOut) {
    Node& toast = ToastManager::instance().GetNode();
    PressBack();
    EXPECT_TRUE(toast.IsActive());
    EXPECT_EQ(toast.Find<Text>("ToastText").GetText(), "Press Back again to quit");
    // Counted from the press, the toast is fully visible by 0.3 s, still up at 1.3 s and gone by
    // 1.8 s.
    Wait(0.3f);
    EXPECT_FLOAT_EQ(toast.Alpha(), 1);
    Wait(1);
    EXPECT_TRUE(toast.IsActive());
    Wait(0.5f);
    EXPECT_FALSE(toast.IsActive());
}

TEST_F(BackKeyTest, ASecondToastTakesOverTheText) {
    ToastManager& toasts = ToastManager::instance();
    toasts.ShowingToast("first");
    Wait(0.5f);
    toasts.ShowingToast("second");
    EXPECT_EQ(toasts.GetNode().Find<Text>("ToastText").GetText(), "second");
    // The first toast's fading out still comes on its own time.
    Wait(1.3f);
    // This is 1.8 s after the first toast but just 1.3 s after the second, when a toast shown
    // alone would still be up.
    EXPECT_FALSE(toasts.GetNode().IsActive());
}

}  // namespace
}  // namespace ostrel
