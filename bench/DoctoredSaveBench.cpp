// What a start costs on each doctored save of the fuzzing, beside a start on the real save that it was made from: the
// time to a playable game, and the most that the heap held above what it held before (peak_MiB).
#include <benchmark/benchmark.h>

#include "fuzz/Corpus.h"
#include "fuzz/DoctoredSaves.h"
#include "fuzz/HeldMemory.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

const std::string& Real() {
    static const std::string real = CorpusFile("rank6-save.dat");
    return real;
}

void StartOn(benchmark::State& state, const std::string& save) {
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WholeGame game;
        game.platform.Disk.Write(WholeGame::SAVE, save);
        game.platform.Disk.Write(BackupPath(WholeGame::SAVE), Real());
        game.platform.Disk.Write(WholeGame::PREFERENCES, CorpusFile("preferences.txt"));
        const std::size_t before = HeldBytes();
        ResetPeak();
        state.ResumeTiming();
        game.Start();
        if (!game.Load()) state.SkipWithError("the game did not load");
        game.Frames(10);
        state.PauseTiming();
        peak = std::max(peak, static_cast<double>(PeakBytes() - before) / (1 << 20));
        game.Kill();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peak;
}

void StartOnTheRealSave(benchmark::State& state) { StartOn(state, Real()); }
BENCHMARK(StartOnTheRealSave)->Unit(benchmark::kMillisecond);

void StartOnADoctoredSave(benchmark::State& state) {
    static const std::vector<DoctoredSave> saves = DoctoredSaves(Real());
    const DoctoredSave& doctored = saves.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(doctored.what);
    StartOn(state, doctored.bytes);
}
BENCHMARK(StartOnADoctoredSave)
    ->DenseRange(0, static_cast<int>(DoctoredSaveCount()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrel
