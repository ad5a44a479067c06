// Saves doctored to cost the game the most that a file of the size limit can: graphs of as many records as the file
// holds, built through the game's own writer, and streams of null runs, long arrays and many small records beside the
// real graph. Each one loads, or is set aside for the backup, in little more time and memory than a normal start in the
// same run. ostrel-bench gives the figures.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

#include "Corpus.h"
#include "DoctoredSaves.h"
#include "HeldMemory.h"
#include "game/core/state/SaveFile.h"
#include "game/core/state/SaveSlot.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

// What a start costs the player: the wall time to a playable game, and the most that the heap held above what it held
// before.
struct Cost {
    double seconds = 0;
    std::size_t bytes = 0;
};

// Starts on that save, with the real one as its backup, and plays a few frames.
Cost Start(const std::string& save, const std::string& what) {
    const std::string real = CorpusFile("rank6-save.dat");
    WholeGame game;
    game.platform.Disk.Write(WholeGame::SAVE, save);
    game.platform.Disk.Write(BackupPath(WholeGame::SAVE), real);
    game.platform.Disk.Write(WholeGame::PREFERENCES, CorpusFile("preferences.txt"));
    const std::size_t before = HeldBytes();
    ResetPeak();
    const auto start = std::chrono::steady_clock::now();
    game.Start();
    EXPECT_TRUE(game.Load()) << what;
    game.Frames(10);
    const Cost cost{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                    PeakBytes() - before};
    WholeGame::ExpectSoundCurrencies(what);
    game.Kill();
    return cost;
}

Cost Cheaper(const Cost& one, const Cost& other) {
    return {std::min(one.seconds, other.seconds), std::min(one.bytes, other.bytes)};
}

TEST(LongFuzz, ADoctoredSaveAtTheSizeLimitCostsLittleMoreThanANormalStart) {
    const std::string real = CorpusFile("rank6-save.dat");
    for (const DoctoredSave& doctored : DoctoredSaves(real)) {
        EXPECT_LE(doctored.bytes.size(), SaveSlot::MAX_SAVE_BYTES) << doctored.what;
        // The cheapest of a few starts each, taken in turns, so that a machine busy for a while counts for neither.
        Cost normal{1e9, SIZE_MAX}, cost = normal;
        for (int run = 0; run < 3; ++run) {
            normal = Cheaper(normal, Start(real, "the real save"));
            cost = Cheaper(cost, Start(doctored.bytes, doctored.what));
        }
        std::printf("%-56s %6.1f ms %6.1f MiB, a normal start %6.1f ms %6.1f MiB\n", doctored.what.c_str(),
                    cost.seconds * 1e3, static_cast<double>(cost.bytes) / (1 << 20), normal.seconds * 1e3,
                    static_cast<double>(normal.bytes) / (1 << 20));
        std::fflush(stdout);
        EXPECT_LE(cost.seconds, 2 * normal.seconds)
            << doctored.what << ": " << cost.seconds << " s against " << normal.seconds << " s";
        EXPECT_LE(cost.bytes, normal.bytes + (std::size_t{64} << 20))
            << doctored.what << ": " << cost.bytes << " bytes against " << normal.bytes;
    }
}

}  // namespace
}  // namespace ostrel
