/*
 * Runs SaveSlot through HostFiles in a temporary folder: two writes, a load, then a load after the
 * main file has been damaged. The order matters, since each step relies on the files that the one
 * before left.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "backends/host/HostFiles.h"
#include "game/core/state/SaveSlot.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The save on the real disk, in a folder of its own, by the path that the game joins with a doubled slash.
TEST(HostSave, TheBackupAndTheFilesSetAsideAreRealFiles) {
    // A writable array, because mkdtemp puts the real name in place of the X characters.
    char name[] = "/tmp/ostrel-save-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const fs::path folder = name;
    HostFiles files(folder);
    files.CreateFolder(folder / "userData");
    const std::string path = (folder / "userData").string() + "//data.dat";

    GameDataModel game;
    // The second write turns the first save into the backup, which is why the damaged file below
    // gives way to rank 1.
    for (const int rank : {1, 2}) {
        game.RankId = static_cast<std::uint8_t>(rank);
        SaveSlot(files, path).Write(game);
    }
    EXPECT_TRUE(fs::exists(folder / "userData/data.dat.bak"));
    EXPECT_FALSE(fs::exists(folder / "userData/data.dat.tmp"));
    EXPECT_EQ(SaveSlot(files, path).Load({}).game->RankId, 2);
    EXPECT_EQ(files.Size(path), fs::file_size(folder / "userData/data.dat"));
    EXPECT_THROW(files.Size(path + ".missing"), FileError);

    std::ofstream(folder / "userData/data.dat", std::ios::trunc) << "damaged";
    const SaveSlot::Loaded loaded = SaveSlot(files, path).Load({});
    ASSERT_TRUE(loaded.game);
    EXPECT_EQ(loaded.game->RankId, 1);
    EXPECT_THAT(loaded.notice, testing::HasSubstr("data.dat.unreadable"));
    EXPECT_TRUE(fs::exists(folder / "userData/data.dat.unreadable"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace ostrel
