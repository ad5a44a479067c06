// Damaged saves and preferences that their readers accept, loaded by the whole game: it starts, plays and saves
// again, or refuses the save and starts from its backup or afresh. A damage that the tables cannot make sense of must
// not reach the rules.
#include <gtest/gtest.h>

#include "Corpus.h"
#include "Mutator.h"
#include "game/core/state/SaveFile.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

// Plays a minute on the disk's files, quits, and starts once more on what that wrote.
void PlayTwice(WholeGame& game, const std::string& what) {
    game.Start();
    ASSERT_TRUE(game.Load()) << what;
    game.Frames(600);
    WholeGame::ExpectSoundCurrencies(what);
    EXPECT_EQ(game.Quit(), 0) << what;
    game.Start();
    ASSERT_TRUE(game.Load()) << what << ", started again";
    game.Frames(10);
    WholeGame::ExpectSoundCurrencies(what + ", started again");
    game.Quit();
}

// Whatever goes wrong is a failure that names the input.
void PlayOn(WholeGame& game, const std::string& what) {
    try {
        PlayTwice(game, what);
    } catch (const std::exception& error) {
        ADD_FAILURE() << what << ": " << error.what();
    }
}

// Damaged copies of the real save that still read as a game, each loaded with the real preferences.
void FuzzLoadedSaves(std::uint64_t seed, int count) {
    const std::string save = CorpusFile("rank6-save.dat"), preferences = CorpusFile("preferences.txt");
    Mutator mutator({save}, seed);
    for (int input = 0; input < count;) {
        const std::string bytes = mutator.Next();
        try {
            ReadSave(bytes);
        } catch (const SaveError&) {
            continue;
        }
        WholeGame game;
        game.platform.Disk.Write(WholeGame::SAVE, bytes);
        game.platform.Disk.Write(BackupPath(WholeGame::SAVE), save);
        game.platform.Disk.Write(WholeGame::PREFERENCES, preferences);
        PlayOn(game, "seed " + std::to_string(seed) + ", save " + std::to_string(input));
        if (testing::Test::HasFailure()) return;
        ++input;
    }
}

// Damaged copies of the real preferences beside the real save.
void FuzzLoadedPreferences(std::uint64_t seed, int count) {
    const std::string save = CorpusFile("rank6-save.dat"), preferences = CorpusFile("preferences.txt");
    Mutator mutator({preferences}, seed);
    for (int input = 0; input < count; ++input) {
        WholeGame game;
        game.platform.Disk.Write(WholeGame::SAVE, save);
        game.platform.Disk.Write(WholeGame::PREFERENCES, mutator.Next());
        game.platform.Disk.Write(BackupPath(WholeGame::PREFERENCES), preferences);
        PlayOn(game, "seed " + std::to_string(seed) + ", preferences " + std::to_string(input));
        if (testing::Test::HasFailure()) return;
    }
}

// The harness itself: the real files load as the player left them.
TEST(Fuzz, TheRealSaveLoadsWhole) {
    WholeGame game;
    game.platform.Disk.Write(WholeGame::SAVE, CorpusFile("rank6-save.dat"));
    game.platform.Disk.Write(WholeGame::PREFERENCES, CorpusFile("preferences.txt"));
    game.Start();
    ASSERT_TRUE(game.Load());
    EXPECT_EQ(SavedGame().RankId, 6);
    EXPECT_GT(GameHandler::instance().CurrentCash, 0);
    EXPECT_TRUE(game.platform.Errors.empty()) << game.platform.Errors.front();
}

TEST(Fuzz, DamagedSavesThatReadAreLoadedAndPlayedOn) { FuzzLoadedSaves(1, 12); }
TEST(Fuzz, DamagedPreferencesAreLoadedAndPlayedOn) { FuzzLoadedPreferences(1, 12); }

TEST(LongFuzz, DamagedSavesThatReadAreLoadedAndPlayedOn) {
    for (std::uint64_t seed = 2; seed <= 11; ++seed) FuzzLoadedSaves(seed, 30);
}
TEST(LongFuzz, DamagedPreferencesAreLoadedAndPlayedOn) {
    for (std::uint64_t seed = 2; seed <= 11; ++seed) FuzzLoadedPreferences(seed, 30);
}

}  // namespace
}  // namespace ostrel
