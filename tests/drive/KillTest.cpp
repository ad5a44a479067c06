// A save that dies at any of its file operations, as when the battery runs out: the next start has the game as it was
// before that save, or as it was after, whole, preferences and all.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "platform/Preferences.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

// What the next start has: the diamonds of the save, and a mark that the preferences carry beside them.
struct Outcome {
    int diamonds = 0, mark = 0;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << outcome.diamonds << " diamonds, mark " << outcome.mark;
}

constexpr char MARK[] = "kill_test_mark";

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

// Starts on that disk, earns diamonds and the mark 2, and saves, which may die after that many file operations; then
// starts again as the player would, and says what it found.
Outcome SaveThenStart(const MemoryFiles& disk, std::optional<int> dying) {
    WholeGame game;
    game.platform.Disk = disk;
    game.Start();
    EXPECT_TRUE(game.Load());
    GameHandler::instance().AddDiamond(1000);
    Application::GetPreferences().SetInt(MARK, 2);
    if (dying) game.platform.Disk.FailAfter(*dying);
    PersistData::instance().Save();
    game.Kill();
    game.platform.Disk.StopFailing();
    game.Start();
    EXPECT_TRUE(game.Load());
    Outcome found{GameHandler::instance().CurrentDiamond, Application::GetPreferences().GetInt(MARK)};
    game.Kill();
    return found;
}

TEST(Kill, ASaveThatDiesAtAnyFileOperationLeavesTheOldGameOrTheNewOneWhole) {
    const MemoryFiles disk = PlayedOnce();
    const Outcome after = SaveThenStart(disk, std::nullopt);
    ASSERT_EQ(after.mark, 2);
    const Outcome before{after.diamonds - 1000, 1};
    for (int dying = 0; dying < 20; ++dying) {
        const Outcome found = SaveThenStart(disk, dying);
        EXPECT_TRUE(found == before || found == after) << "dying after " << dying << " operations: " << found;
    }
}

}  // namespace
}  // namespace ostrel
