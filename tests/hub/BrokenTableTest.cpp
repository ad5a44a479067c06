/*
 * Breaks one configuration table at a time, first by taking it away and then by cutting it off
 * inside a tag, and starts the game's loading on a new engine. The load has to end in a TableError
 * whose text begins with the file's path and stays on one line. The disk, with a save on it, must
 * be the same afterwards. The platform outlives the engines, so a table is put back before the
 * next one is broken.
 */
#include "HubFixture.h"
#include "game/core/config/Table.h"
#include "game/core/state/PersistData.h"
#include "platform/Files.h"

namespace ostrel {
namespace {

using testing::HasSubstr;
using testing::Not;
using BrokenTable = HubFixture;

// The tables that loading reads first, in its order.
constexpr const char* TABLES[] = {
    "ExclusiveContractConfig", "BusinessConfig", "ManagerConfig",    "CommonConfig",         "RankConfig",
    "MissionConfig",           "EvolveConfig",   "CigarFightConfig", "ConquerTheWorldConfig"};

TEST_F(BrokenTable, AMissingOrMalformedTableStopsTheLoadWithOneLineAndLeavesTheSaveAlone) {
    platform.Disk.CreateFolder("/data/userData");
    platform.Disk.Write("/data/userData/data.dat", "the last good save");
    const std::map<std::string, std::string> before = platform.Disk.Contents();
    for (const bool missing : {true, false}) {
        for (const char* table : TABLES) {
            SCOPED_TRACE(std::string(table) + (missing ? " missing" : " malformed"));
            const std::string file = "XmlConfigs/" + std::string(table) + ".xml";
            const std::optional<std::string> real = platform.Disk.ReadResource(file);
            ASSERT_TRUE(real);
            platform.Disk.SetResource(file, missing ? std::nullopt : std::optional<std::string>("<Table><Row"));
            engine.reset();
            engine.emplace(platform);
            Root().CreateChild("state").Add<PersistData>();
            // Stays empty when no TableError comes, so a load that goes through fails the check of
            // the line's beginning.
            std::string line;
            try {
                Step(5);
            } catch (const TableError& error) {
                line = error.what();
            }
            EXPECT_THAT(line, testing::StartsWith(file + ": "));
            EXPECT_THAT(line, Not(HasSubstr("\n")));
            // The engine ends without shutting down, as after any fatal fault.
            engine.reset();
            // The whole disk is compared, so a file added by the failed load counts as much as a
            // changed save.
            EXPECT_EQ(platform.Disk.Contents(), before);
            platform.Disk.SetResource(file, real);
        }
    }
}

}  // namespace
}  // namespace ostrel
