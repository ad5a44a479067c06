/*
 * Drives the game into its busiest state, restarts it, then times a fixed run of frames and, where
 * the probe can, of saves. The samples are gathered first and reduced to one "name value" line
 * each at the end. The result is empty on success; otherwise it is a one-line reason, since
 * exceptions end here.
 */
#include "Frames.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <vector>

#include "Drive.h"
#include "Driver.h"
#include "Monkey.h"

namespace ostrel {
namespace {

constexpr int MEASURED_FRAMES = 1800;  // Half a minute of play.
constexpr int SAVES = 50;

template <class T>
T Median(std::vector<T> values) {
    // Needs at least one value. An even count gives the upper middle: index 900 of 1800.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Three significant digits, so 1234 prints as 1.23e+03.
void Line(std::ostream& report, const char* name, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %.3g\n", name, value);
    report << text;
}

}  // namespace

std::string MeasureFrames(Driver& driver, const GameProbe& probe, std::ostream& report) {
    if (!probe.MakeBusiest) return "this scene has no busiest street to measure";
    try {
        AwaitReady(driver, probe);
        probe.MakeBusiest();
        driver.Wait(2);
        driver.Restart(60);
        AwaitReady(driver, probe);
        // Thrown so that the catch below adds its prefix.
        if (const std::string lost = WalkHome(driver, probe); !lost.empty()) throw StepFailure(lost);
        // The street settles: its cars start, its first cycles end.
        driver.Wait(10);
        driver.CheckContent();

        std::vector<double> frames, updates;
        std::vector<int> draws;
        std::vector<std::uint64_t> allocations;
        for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
            const Driver::FrameCost cost = driver.MeasureFrame();
            frames.push_back(1000 * (cost.updateSeconds + cost.drawSeconds));
            updates.push_back(cost.updateSeconds);
            draws.push_back(cost.drawCalls);
            allocations.push_back(cost.allocations);
        }
        double updating = 0;
        for (const double seconds : updates) updating += seconds;
        std::vector<double> saves;
        if (probe.TimeSave) {
            for (int save = 0; save < SAVES; ++save) saves.push_back(1000 * probe.TimeSave());
        }
        // Comes before the first report line, so content found missing here leaves the report
        // untouched.
        driver.CheckContent();

        Line(report, "frame_cpu_ms", Median(frames));
        Line(report, "draw_calls", Median(draws));
        Line(report, "rule_allocations", static_cast<double>(Median(allocations)));
        // Simulated seconds per processor second of updating, drawing left out: 30 s updated in
        // 0.5 s gives 60.
        Line(report, "headless_speedup", MEASURED_FRAMES * Driver::FRAME_SECONDS / updating);
        if (!saves.empty()) Line(report, "save_ms", Median(saves));
        return "";
    } catch (const std::exception& error) {
        return std::string("measuring the busiest street: ") + error.what();
    }
}

}  // namespace ostrel
