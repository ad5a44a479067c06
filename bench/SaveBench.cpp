// What a save costs without the disk: the late game of the save tests, written to bytes and read back.
#include <benchmark/benchmark.h>

#include "game/core/state/SaveFile.h"
#include "state/LateGame.h"

namespace ostrel {
namespace {

void WriteLateGame(benchmark::State& state) {
    const GameDataModel game = LateGame();
    for (auto _ : state) benchmark::DoNotOptimize(WriteSave(game));
    state.SetLabel(std::to_string(WriteSave(game).size()) + " bytes");
}
BENCHMARK(WriteLateGame)->Unit(benchmark::kMicrosecond);

void ReadLateGame(benchmark::State& state) {
    const std::string bytes = WriteSave(LateGame());
    for (auto _ : state) benchmark::DoNotOptimize(ReadSave(bytes));
}
BENCHMARK(ReadLateGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel

BENCHMARK_MAIN();
