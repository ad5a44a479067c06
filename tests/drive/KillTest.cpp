// A save that dies at any of its file operations, as when the battery runs out: the next start has the game as it was
// before that save, or as it was after, whole, preferences and all. One that fails once is made good by the next.
#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/Application.h"
#include "game/core/framework/LocalizeManager.h"
#include "platform/Preferences.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

// What the next start has: the diamonds of the save, and a mark that the preferences carry beside them.
struct Outcome {
    int diamonds = 0, mark = 0;
    bool saved = true;  // Whether the save with the fault said that it had saved.
    bool operator==(const Outcome& other) const { return diamonds == other.diamonds && mark == other.mark; }
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << outcome.diamonds << " diamonds, mark " << outcome.mark;
}

constexpr char MARK[] = "kill_test_mark";
const auto NO_FAULT = [](MemoryFiles&) {};

// The game played and quit once, with the mark 1.
MemoryFiles PlayedOnce() {
    WholeGame game;
    game.Start();
    EXPECT_TRUE(game.Load());
    Application::GetPreferences().SetInt(MARK, 1);
    game.Frames(10);
    game.Quit();
    return game.platform.Disk;
}

// Starts on that disk, earns 1000 diamonds and the mark 2, and saves with the fault given; then, when the game goes on
// after it, 1000 more and the mark 3, saved. The process dies there, and the next start says what it found.
Outcome PlayThenStart(const MemoryFiles& disk, const std::function<void(MemoryFiles&)>& fault, bool goOn) {
    WholeGame game;
    game.platform.Disk = disk;
    game.Start();
    EXPECT_TRUE(game.Load());
    GameHandler::instance().AddDiamond(1000);
    Application::GetPreferences().SetInt(MARK, 2);
    fault(game.platform.Disk);
    const bool saved = PersistData::instance().Save();
    if (goOn) {
        game.Frames(10);
        GameHandler::instance().AddDiamond(1000);
        Application::GetPreferences().SetInt(MARK, 3);
        PersistData::instance().Save();
    }
    game.Kill();
    game.platform.Disk.StopFailing();
    game.Start();
    EXPECT_TRUE(game.Load());
    Outcome found{GameHandler::instance().CurrentDiamond, Application::GetPreferences().GetInt(MARK), saved};
    game.Kill();
    return found;
}

TEST(Kill, ASaveThatDiesAtAnyFileOperationLeavesTheOldGameOrTheNewOneWhole) {
    const MemoryFiles disk = PlayedOnce();
    const Outcome after = PlayThenStart(disk, NO_FAULT, false);
    ASSERT_EQ(after.mark, 2);
    const Outcome before{after.diamonds - 1000, 1};
    for (int dying = 0; dying < 20; ++dying) {
        const Outcome found = PlayThenStart(
            disk, [&](MemoryFiles& files) { files.FailAfter(dying); }, false);
        EXPECT_TRUE(found == before || found == after) << "dying after " << dying << " operations: " << found;
    }
}

// A disk that fails one operation, as a full one does, and then has room again: the next save is whole.
TEST(Kill, AFileOperationThatFailsOnceIsMadeGoodByTheNextSave) {
    const MemoryFiles disk = PlayedOnce();
    const Outcome last = PlayThenStart(disk, NO_FAULT, true);
    ASSERT_EQ(last.mark, 3);
    // Until the failure falls after the operations of the first save, which then succeeds.
    for (int failing = 0;; ++failing) {
        const Outcome found = PlayThenStart(
            disk, [&](MemoryFiles& files) { files.FailOnce(failing); }, true);
        if (found.saved) break;
        EXPECT_EQ(found, last) << "failing operation " << failing;
        ASSERT_LT(failing, 50);
    }
}

// A change of language is written with the game, never on its own: the timers and allowances that it would take to
// the disk belong to the state in memory, not to the save before. The next start has both, or neither.
TEST(Kill, AChangeOfLanguageWritesThePreferencesWithTheGame) {
    const MemoryFiles disk = PlayedOnce();
    WholeGame game;
    game.platform.Disk = disk;
    game.Start();
    ASSERT_TRUE(game.Load());
    const int diamonds = GameHandler::instance().CurrentDiamond;
    GameHandler::instance().AddDiamond(1000);
    Application::GetPreferences().SetInt(MARK, 2);
    LocalizeManager::Instance().ChangeLanguage(14);
    game.Kill();
    game.Start();
    ASSERT_TRUE(game.Load());
    EXPECT_EQ(LocalizeManager::Instance().CurrentLanguage().Code, 14);
    EXPECT_EQ((Outcome{GameHandler::instance().CurrentDiamond, Application::GetPreferences().GetInt(MARK)}),
              (Outcome{diamonds + 1000, 2}));
}

}  // namespace
}  // namespace ostrel
