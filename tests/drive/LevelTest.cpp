// An idle game stays open for hours: an hour of play on a late game, in one process, leaves the heap and the counts
// of objects, routines, tweens and subscriptions where they were after its first minutes.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "DrivenGame.h"
#include "Driver.h"
#include "Monkey.h"
#include "engine/Engine.h"
#include "game/Game.h"
#include "game/GameProbe.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime counts the heap itself; its compiler ships no header for that call.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ostrel {
namespace {

// The heap in use, in bytes.
std::size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct Sample {
    double nodes, routines, tweens, subscriptions, heap;
};

constexpr int MINUTES = 60, CYCLE = 5, SETTLING = 2 * CYCLE;

TEST(Level, AnHourOfPlayLeavesMemoryAndTheCountsLevel) {
    DrivenGame game("ostrel-level-test");
    Driver& driver = game.driver;
    const GameProbe& probe = game.probe;
    AwaitReady(driver, probe);
    // This late game owns every capo, so that no new capo's cards join the screens during the hour.
    probe.MakeLate(3);
    driver.Restart(60);
    AwaitReady(driver, probe);

    // Each minute from home: taps on what a tap reaches, a back key now and then, a wait, and the way home; a sample at
    // home. The minutes come round in a cycle of CYCLE, so that a screen made the first time that it opens is there to
    // stay after the first cycles, and what a minute leaves behind adds up.
    std::vector<Sample> samples;
    for (int minute = 0; minute < MINUTES; ++minute) {
        std::mt19937_64 random(minute % CYCLE);
        for (int action = 0; action < 12; ++action) {
            const std::vector<Vec2> targets = driver.Targets();
            if (action % 5 == 4 || targets.empty()) {
                driver.Back();
            } else {
                driver.Tap(targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random)]);
            }
            driver.Wait(1.5f);
        }
        ASSERT_EQ(WalkHome(driver, probe), "") << "minute " << minute;
        driver.Wait(60.f - 12 * 1.5f - 1);
        ASSERT_TRUE(probe.AtHome()) << "minute " << minute;
        driver.CheckContent();
        const Engine::Counts counts = Engine::Current().Count();
        samples.push_back({static_cast<double>(counts.Nodes), static_cast<double>(counts.Routines),
                           static_cast<double>(counts.Tweens), static_cast<double>(counts.Subscriptions),
                           static_cast<double>(HeapBytes())});
    }

    // The last cycles stay within what the first ones reached once settled: a few more objects, routines, tweens or
    // subscriptions at most, and half a per cent more heap.
    const auto highest = [&](int from, int to, double Sample::*field) {
        double top = 0;
        for (int minute = from; minute < to; ++minute) top = std::max(top, samples[minute].*field);
        return top;
    };
    const std::pair<const char*, double Sample::*> fields[] = {{"objects", &Sample::nodes},
                                                               {"routines", &Sample::routines},
                                                               {"tweens", &Sample::tweens},
                                                               {"subscriptions", &Sample::subscriptions},
                                                               {"heap bytes", &Sample::heap}};
    for (const auto& [name, field] : fields) {
        const int half = (SETTLING + MINUTES) / 2;
        const double early = highest(SETTLING, half, field), late = highest(half, MINUTES, field);
        std::string trail;
        for (const Sample& sample : samples) trail += " " + std::to_string(static_cast<long long>(sample.*field));
        EXPECT_LE(late, field == &Sample::heap ? early * 1.005 : early + 4) << name << " by the minute:" << trail;
    }
}

}  // namespace
}  // namespace ostrel
