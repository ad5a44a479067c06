/*
 * Checks that saved preferences survive a reload and that a damaged or interrupted save falls back
 * to earlier values. Values are written through one Preferences object and read through a new one
 * over the same in-memory files, so they have passed through the stored text. Most setups save
 * twice, because the second save leaves the first one's values as the backup.
 */
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include "backends/headless/MemoryFiles.h"

namespace ostrel {
namespace {

constexpr char PATH[] = "/data/preferences.txt";

void SaveRank(Files& files, int rank) {
    Preferences preferences(files);
    preferences.SetInt("rank", rank);
    preferences.Save();
}

TEST(Preferences, KeepWhatWasSavedAndNothingElse) {
    MemoryFiles files;
    const std::string awkward = "two\nend\n\"lines\" \\ ไทย";
    Preferences first(files);
    first.SetInt("lowest", INT32_MIN);
    first.SetString("a key", awkward);
    first.SetString("empty", "");
    first.SetInt("deleted", 1);
    first.DeleteKey("deleted");
    first.Save();
    first.SetInt("unsaved", 1);

    const Preferences second(files);
    EXPECT_EQ(second.GetInt("lowest"), INT32_MIN);
    EXPECT_EQ(second.GetString("a key"), awkward);
    EXPECT_EQ(second.GetString("empty", "fallback"), "");
    EXPECT_EQ(second.GetInt("a key", 7), 7);
    EXPECT_FALSE(second.HasKey("deleted"));
    EXPECT_FALSE(second.HasKey("unsaved"));
}

TEST(Preferences, AFileCutShortAnywhereGivesWayToTheBackupAndNeverReplacesIt) {
    MemoryFiles saved;
    SaveRank(saved, 11);
    SaveRank(saved, 22);
    const std::string whole = saved.Read(PATH);
    // The longest cut tried lacks the last two characters; a file that lacks only its last one is
    // not tried.
    for (size_t length = 0; length + 1 < whole.size(); ++length) {
        MemoryFiles files = saved;
        files.Write(PATH, whole.substr(0, length));
        EXPECT_EQ(Preferences(files).GetInt("rank"), 11) << length;
        SaveRank(files, 33);
        EXPECT_EQ(files.Read(BackupPath(PATH)), saved.Read(BackupPath(PATH)));
    }
}

TEST(Preferences, ASaveThatDiesAtAnyStepLeavesTheOldValues) {
    // The loop ends at the first count that lets a whole save through, so the failure moves one
    // step further each round.
    for (int step = 0;; ++step) {
        MemoryFiles files;
        SaveRank(files, 1);
        SaveRank(files, 2);
        files.FailAfter(step);
        try {
            SaveRank(files, 3);
        } catch (const FileError&) {
            files.StopFailing();
            EXPECT_EQ(Preferences(files).GetInt("rank"), 2) << step;
            continue;
        }
        // Success at step 0 would mean that no failure was ever injected.
        EXPECT_GT(step, 0);
        EXPECT_EQ(Preferences(files).GetInt("rank"), 3);
        break;
    }
}

}  // namespace
}  // namespace ostrel
