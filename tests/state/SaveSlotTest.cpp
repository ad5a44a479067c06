/*
 * Checks how SaveSlot writes a game and which one it loads again, with an in-memory file system
 * that can be told to fail. A write leaves the former save as the backup. Loading tries the save,
 * then the backup, puts aside what it cannot use and explains itself in a notice. The tests
 * prepare the files, load, and compare the rank, which serves as the mark that tells one game from
 * another.
 */
#include "game/core/state/SaveSlot.h"

#include <gmock/gmock.h>

#include "backends/headless/MemoryFiles.h"
#include "game/core/state/SaveFile.h"

namespace ostrel {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The doubled slash is deliberate: the slot is given this path, yet the files must turn up under
// the plain names below.
constexpr char PATH[] = "/data/userData//data.dat";
constexpr char SAVE[] = "/data/userData/data.dat";
constexpr char BACKUP[] = "/data/userData/data.dat.bak";

GameDataModel Rank(int rank) {
    GameDataModel game;
    game.RankId = static_cast<std::uint8_t>(rank);
    return game;
}

std::optional<int> LoadedRank(const SaveSlot::Loaded& loaded) {
    return loaded.game ? std::optional<int>(loaded.game->RankId) : std::nullopt;
}

class SaveSlotTest : public testing::Test {
protected:
    SaveSlotTest() { files.CreateFolder("/data/userData"); }

    // Load and Save make a new slot for every call, as if the game had been restarted. What
    // carries over from one call to the next is only what lies in the files.
    SaveSlot::Loaded Load(const SaveSlot::Check& check = {}) { return SaveSlot(files, PATH).Load(check); }
    void Save(int rank) { SaveSlot(files, PATH).Write(Rank(rank)); }

    MemoryFiles files;
};

TEST_F(SaveSlotTest, TheFirstStartFindsNothingAndSaysNothing) {
    const SaveSlot::Loaded loaded = Load();
    EXPECT_FALSE(loaded.game);
    EXPECT_THAT(loaded.notice, IsEmpty());
}

TEST_F(SaveSlotTest, ASaveKeepsTheOneBeforeAsItsBackup) {
    Save(1);
    Save(2);
    const SaveSlot::Loaded loaded = Load();
    EXPECT_EQ(LoadedRank(loaded), 2);
    EXPECT_THAT(loaded.notice, IsEmpty());
    // The second write moved rank 1 to the backup and did not discard it.
    EXPECT_EQ(ReadSave(files.Read(BACKUP)).RankId, 1);
}

TEST_F(SaveSlotTest, ASaveThatDiesAtAnyStepLeavesAGameToLoad) {
    // Has no end condition: each round lets one more step succeed before the failure, until the
    // write gets through and the break is reached. A new step inside Write is covered without a
    // change here.
    for (int step = 0;; ++step) {
        // Works on a copy, so every round starts from the same empty folder.
        MemoryFiles saved = files;
        SaveSlot(saved, PATH).Write(Rank(1));
        SaveSlot(saved, PATH).Write(Rank(2));
        saved.FailAfter(step);
        try {
            SaveSlot(saved, PATH).Write(Rank(3));
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), HasSubstr("/data/userData/")) << step;
            // The failure stands for a crash, and the next start finds a working disk again.
            saved.StopFailing();
            // Wherever the write died, rank 2 must load, be it from the save or from the backup to
            // which it had already moved.
            EXPECT_EQ(LoadedRank(SaveSlot(saved, PATH).Load({})), 2) << step;
            continue;
        }
        // If the first round succeeded, no failure would have been tried at all.
        EXPECT_GT(step, 0);
        EXPECT_EQ(LoadedRank(SaveSlot(saved, PATH).Load({})), 3);
        break;
    }
}

// What lies on the disk, and what loading makes of it.
struct Case {
    const char* name;
    std::optional<std::string> save, backup;
    // The rank that loading must give; none means that no game was found and a new one begins.
    std::optional<int> rank;
    std::vector<const char*> notice;  // Words that it must hold; none means no notice.
    std::vector<const char*> setAside;
};

TEST_F(SaveSlotTest, AnUnreadableOrMissingSaveGivesWayToTheBackupAndIsKept) {
    const std::string one = WriteSave(Rank(1)), two = WriteSave(Rank(2));
    // The first half of a real save: it begins correctly and then breaks off.
    const std::string cut = two.substr(0, two.size() / 2);
    const std::vector<Case> cases{
        {"both good", two, one, 2, {}, {}},
        {"save cut short",
         cut,
         one,
         1,
         {"could not be read", "data.dat.unreadable", "the save before"},
         {"/data/userData/data.dat.unreadable"}},
        {"save missing", std::nullopt, one, 1, {"missing", "the save before"}, {}},
        {"save empty", "", one, 1, {"could not be read"}, {"/data/userData/data.dat.unreadable"}},
        {"both cut short",
         cut,
         cut,
         std::nullopt,
         {"could not be read", "backup", "new game"},
         {"/data/userData/data.dat.unreadable", "/data/userData/data.dat.bak.unreadable"}},
        {"save cut short, no backup",
         cut,
         std::nullopt,
         std::nullopt,
         {"could not be read", "new game"},
         {"/data/userData/data.dat.unreadable"}},
        {"save missing, backup cut short",
         std::nullopt,
         cut,
         std::nullopt,
         {"missing", "backup", "new game"},
         {"/data/userData/data.dat.bak.unreadable"}},
    };
    for (const Case& c : cases) {
        // Empties the disk, since files set aside by the case before would change the names and
        // the result.
        files = MemoryFiles();
        files.CreateFolder("/data/userData");
        if (c.save) files.Write(SAVE, *c.save);
        if (c.backup) files.Write(BACKUP, *c.backup);
        const SaveSlot::Loaded loaded = Load();
        EXPECT_EQ(LoadedRank(loaded), c.rank) << c.name;
        if (c.notice.empty()) {
            EXPECT_THAT(loaded.notice, IsEmpty()) << c.name;
        }
        for (const char* words : c.notice) EXPECT_THAT(loaded.notice, HasSubstr(words)) << c.name;
        for (const char* path : c.setAside) EXPECT_TRUE(files.Contents().contains(path)) << c.name << " " << path;
        if (!c.setAside.empty()) {
            // The file set aside must hold the damaged bytes unchanged. The first path listed
            // belongs to the save if there was one, otherwise to the backup.
            EXPECT_EQ(files.Read(c.setAside.front()), c.save ? *c.save : *c.backup) << c.name;
        }
    }
}

// A file far larger than any game is refused by its size, before a byte of it is read, and kept like any other that
// cannot be read. One of the largest size allowed is read as usual.
TEST_F(SaveSlotTest, ASaveTooLargeToBeAGameIsNotReadButSetAside) {
    const std::string good = WriteSave(Rank(2));
    files.Write(BACKUP, WriteSave(Rank(1)));
    // Fills up a good save with zeros to one byte over the limit: good.size() + (MAX - good.size()
    // + 1) = MAX + 1.
    files.Write(SAVE, good + std::string(SaveSlot::MAX_SAVE_BYTES - good.size() + 1, '\0'));
    // Any attempt to read the file now fails with an input/output error. The notice speaks of the
    // size and not of that error, which shows that the size was checked first.
    files.MakeUnreadable(SAVE);
    const SaveSlot::Loaded loaded = Load();
    EXPECT_EQ(LoadedRank(loaded), 1);
    EXPECT_THAT(loaded.notice, HasSubstr(std::to_string(SaveSlot::MAX_SAVE_BYTES + 1) + " bytes"));
    EXPECT_THAT(loaded.notice, testing::Not(HasSubstr("Input/output")));
    EXPECT_EQ(files.Size("/data/userData/data.dat.unreadable"), SaveSlot::MAX_SAVE_BYTES + 1);

    files = MemoryFiles();
    files.CreateFolder("/data/userData");
    // Exactly at the limit, so it is read, and then refused because its content is no game.
    files.Write(SAVE, std::string(SaveSlot::MAX_SAVE_BYTES, 'x'));
    EXPECT_THAT(Load().notice, HasSubstr("could not be read"));
    EXPECT_THAT(files.Read("/data/userData/data.dat.unreadable"), testing::SizeIs(SaveSlot::MAX_SAVE_BYTES));
}

TEST_F(SaveSlotTest, AFileSetAsideIsNeverOverwritten) {
    files.Write(SAVE, "damaged once");
    Load();
    files.Write(SAVE, "damaged twice");
    Load();
    EXPECT_EQ(files.Read("/data/userData/data.dat.unreadable"), "damaged once");
    // The first name is taken, so the second file gets a number and both remain.
    EXPECT_EQ(files.Read("/data/userData/data.dat.unreadable-2"), "damaged twice");
    Save(5);
    EXPECT_EQ(LoadedRank(Load()), 5);
}

TEST_F(SaveSlotTest, AGameThatMakesNoSenseCountsAsUnreadable) {
    // The backup now holds rank 1 and the save rank 9. Both can be read, so only the check passed
    // to Load can turn the save down.
    Save(1);
    Save(9);
    const SaveSlot::Loaded loaded = Load([](const GameDataModel& game) -> std::optional<std::string> {
        if (game.RankId == 9) return "rank 9 is unknown";
        return std::nullopt;
    });
    EXPECT_EQ(LoadedRank(loaded), 1);
    EXPECT_THAT(loaded.notice, HasSubstr("rank 9 is unknown"));
}

TEST_F(SaveSlotTest, ASaveThatCannotBeReadNorSetAsideIsNotWrittenOver) {
    Save(1);
    Save(2);
    files.MakeUnreadable(SAVE);
    // With no step allowed, the save cannot be moved aside, though the backup can still be read.
    files.FailAfter(0);
    // One slot for both calls, unlike the helpers: it has to remember from Load that the save must
    // not be replaced.
    SaveSlot slot(files, PATH);
    const SaveSlot::Loaded loaded = slot.Load({});
    files.StopFailing();
    EXPECT_EQ(LoadedRank(loaded), 1);
    EXPECT_THAT(loaded.notice, HasSubstr("will not save over it"));
    // The disk works again by now, so the refusal comes from the slot itself.
    EXPECT_THROW(slot.Write(Rank(3)), FileError);
    // Looks at the contents directly, because the file is still marked as unreadable.
    EXPECT_EQ(ReadSave(files.Contents().at(SAVE)).RankId, 2);
}

}  // namespace
}  // namespace ostrel
