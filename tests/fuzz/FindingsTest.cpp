// What fuzzing found, each kept as the one damage that did it: a save that reads well but that the tables cannot make
// sense of used to crash the game as it loaded or played. Now it is set aside, and the game goes on from the backup.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Corpus.h"
#include "game/core/state/SaveFile.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

TEST(Findings, ASaveThatTheTablesCannotMakeSenseOfGivesWayToTheBackup) {
    const std::string real = CorpusFile("rank6-save.dat"), preferences = CorpusFile("preferences.txt");
    const std::vector<std::pair<const char*, std::function<void(GameDataModel&)>>> damages{
        {"a business of a kind that no table has", [](GameDataModel& game) { game.Businesses[2].BusinessId = 256; }},
        {"a squad with a capo of no record",
         [](GameDataModel& game) { game.CigarFight.PreCigarFightCapoIds[0] = 16'777'215; }},
        {"no free safe",
         [](GameDataModel& game) {
             OrderedMap<std::uint8_t, SafeModel> safes;
             for (const auto& [id, safe] : game.Safes) {
                 if (id != 1) safes[id] = safe;
             }
             game.Safes = safes;
         }},
        {"a capo with a skill of no id",
         [](GameDataModel& game) {
             for (auto& [id, capo] : game.Managers) capo.Skills.assign(3, 7);
         }},
        {"a colony's tribute that is no number",
         [](GameDataModel& game) { game.ConquerTheWorldData.Continents.at(1).TotalIncome = NAN; }},
        {"cigars below zero", [](GameDataModel& game) { game.CurrentCigar = -5e300; }},
        {"a business whose cycle lasts no time",
         [](GameDataModel& game) {
             game.Businesses[3].BusinessLevel = 65536;
             game.Businesses[3].TimeCrunchRatio = 0;
         }},
    };
    for (const auto& [what, damage] : damages) {
        GameDataModel game = ReadSave(real);
        game.CurrentDiamond = 777;
        damage(game);
        WholeGame run;
        run.platform.Disk.Write(WholeGame::SAVE, WriteSave(game));
        run.platform.Disk.Write(BackupPath(WholeGame::SAVE), real);
        run.platform.Disk.Write(WholeGame::PREFERENCES, preferences);
        run.Start();
        ASSERT_TRUE(run.Load()) << what;
        run.Frames(600);
        EXPECT_NE(GameHandler::instance().CurrentDiamond, 777) << what << ": the damaged save was loaded";
        EXPECT_EQ(SavedGame().RankId, 6) << what;
        EXPECT_TRUE(run.platform.Disk.Exists("/data/userData/data.dat.unreadable")) << what;
        WholeGame::ExpectSoundCurrencies(what);
        run.Quit();
    }
}

}  // namespace
}  // namespace ostrel
