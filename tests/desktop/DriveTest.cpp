/*
 * Runs the demo program as a separate process on small scripts and checks its exit status, its
 * output and the count it saves. Play writes the script into the test's temporary folder, starts
 * the program and waits for its end; SavedTaps then opens the same data folder from the test
 * process. The expect steps are checked inside the program, so a wrong text reaches the test as a
 * non-zero status with its cause on the error stream.
 */
#include "Programs.h"
#include "backends/host/HostFiles.h"
#include "platform/Preferences.h"

namespace ostrel {
namespace {

using testing::HasSubstr;

// Drives the engine's own scene: a button that counts taps into a text and keeps the count, and a spinning square.
class DriveTest : public testing::Test {
protected:
    // The data folder is the same for each call within one test, so a second Play starts from what
    // the first one saved.
    Outcome Play(const std::string& script, std::vector<std::string> flags = {}) {
        WriteWhole(folder / "script.txt", script);
        std::vector<std::string> command{ProgramPath("ostrel-demo-drive"), "--data-dir", folder / "data"};
        command.insert(command.end(), flags.begin(), flags.end());
        command.insert(command.end(), {"play", folder / "script.txt"});
        // An empty value takes the variable out of the program's environment, so a prefab named in
        // the shell that runs the tests cannot replace the demo scene.
        return RunProgram(command, {{"OSTREL_DEMO_PREFAB", ""}});
    }
    int SavedTaps() {
        HostFiles files(folder / "data");
        // The fallback of -1 tells a count that was never saved from a saved 0.
        return Preferences(files).GetInt("demo_taps", -1);
    }

    TemporaryFolder folder;
};

TEST_F(DriveTest, TapsThroughThePointerAndSavesWhenItEnds) {
    const Outcome outcome = Play(
        "# A comment, then steps.\n"
        "expect Count Taps: 0\n"
        "tap TapButton\n"
        "wait 0.5\n"
        "tap \"TapButton/Label\"   # a tap on a button's label is the button's\n"
        "expect Count Taps: 2\n"
        "list\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("Demo/TapButton [tap]\n"));
    EXPECT_THAT(outcome.out, HasSubstr("Demo/Count \"Taps: 2\"\n"));
    EXPECT_THAT(outcome.out, testing::Not(HasSubstr("Hidden")));
    EXPECT_EQ(SavedTaps(), 2);
}

// The marks that hold words together are not seen: expect and list read the text as a player does.
TEST_F(DriveTest, TextsAreReadWithoutTheMarksThatHoldWordsTogether) {
    const Outcome outcome = Play("expect Held Cab Company, 出租, กข\nlist\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("Demo/Held \"Cab Company, 出租, กข\"\n"));
}

TEST_F(DriveTest, ARestartStartsAgainFromTheSave) {
    // The first tap makes 1, which must survive the restart; the second, given as a point instead
    // of a name, makes the 2 that is read back.
    const Outcome outcome = Play("tap TapButton\nrestart 86400\nexpect Count Taps: 1\ntap 540 1210\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(SavedTaps(), 2);
}

TEST_F(DriveTest, AStepThatCannotBeDoneFailsWithTheSeedAndTheStep) {
    const struct {
        const char* step;
        const char* cause;
    } cases[] = {
        {"tap Hidden", "Hidden is hidden"},
        {"tap Faraway", "Faraway is off screen"},
        {"tap Covered", "Covered is covered by Demo/Cover"},
        {"tap Nowhere", "there is no Nowhere"},
        {"tap 540 5000", "the point is off screen"},
        {"expect Count Taps: 5", "Count shows \"Taps: 0\", not \"Taps: 5\""},
        {"expect Hidden", "Hidden is hidden"},
        {"wait soon", "\"soon\" is not a number"},
        {"shot picture.jpg", "usage: shot FILE.png"},
        {"jump", "there is no step \"jump\""},
        {"tap \"Tap", "a quote is not closed"},
    };
    for (const auto& [step, cause] : cases) {
        const Outcome outcome = Play(std::string("wait 0.1\n\n") + step + "\nwait 1\n", {"--seed", "7"});
        EXPECT_EQ(outcome.status, 1) << step;
        EXPECT_THAT(outcome.err, IsOneLineSaying(std::string("seed 7, step 2 (")));
        EXPECT_THAT(outcome.err, HasSubstr(":3 \"" + std::string(step) + "\"): " + cause));
    }
}

TEST_F(DriveTest, TheSameSeedAndScriptDrawTheSamePictures) {
    const std::string script =
        "wait 0.7\nshot " + folder / "a.png" + "\ntap TapButton\nwait 0.3\nshot " + folder / "b.png" + "\n";
    std::vector<std::string> pictures;
    for (int run = 0; run < 2; ++run) {
        // Without this the second run would load the 1 tap saved by the first and draw another
        // count and backdrop.
        std::filesystem::remove_all(folder / "data");
        const Outcome outcome = Play(script, {"--seed", "42", "--window", "270x480"});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        pictures.push_back(ReadWhole(folder / "a.png"));
        pictures.push_back(ReadWhole(folder / "b.png"));
    }
    // ReadWhole gives an empty string for a file it cannot open, so two missing pictures would
    // compare equal without this.
    ASSERT_THAT(pictures[0], testing::StartsWith("\x89PNG"));
    EXPECT_EQ(pictures[0], pictures[2]);
    EXPECT_EQ(pictures[1], pictures[3]);
    EXPECT_NE(pictures[0], pictures[1]);
}

TEST_F(DriveTest, BadFlagsAndBrokenScenesAreOneLine) {
    WriteWhole(folder / "script.txt", "wait 1\n");
    const std::string script = folder / "script.txt", drive = ProgramPath("ostrel-demo-drive");
    const struct {
        std::vector<std::string> command;
        Environment environment;
        const char* says;
    } cases[] = {
        {{drive, "--speed", "2", "play", script}, {}, "--speed"},
        {{drive, "--window", "wide", "play", script}, {}, "the window size \"wide\""},
        {{drive, "--start", "soon", "play", script}, {}, "the start \"soon\""},
        {{drive, "--language", "xx", "play", script}, {}, "no language \"xx\""},
        {{drive, "play", folder / "missing.txt"}, {}, "missing.txt"},
        {{drive, "--data-dir", "/dev/null/data", "play", script}, {}, "data folder /dev/null/data"},
        {{drive, "--data-dir", folder / "data", "play", script},
         {{"OSTREL_DEMO_PREFAB", "Prefabs/Broken"}},
         "step 0 (starting): Prefabs/Broken.xml"},
    };
    for (const auto& [command, environment, says] : cases) {
        // Play is not used here because it would add its own data folder and clear
        // OSTREL_DEMO_PREFAB, which the last case sets.
        const Outcome outcome = RunProgram(command, environment);
        EXPECT_NE(outcome.status, 0) << says;
        EXPECT_THAT(outcome.err, IsOneLineSaying(std::string(says)));
    }
}

}  // namespace
}  // namespace ostrel
