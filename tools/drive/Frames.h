#pragma once

#include <iosfwd>
#include <string>

namespace ostrel {

class Driver;
struct GameProbe;

// Measures the busiest street that the probe makes, loaded from its save, as "name value" lines: frame_cpu_ms (the
// update and the building of the draw list, drawing aside), draw_calls, rule_allocations (in an update where the
// player does nothing), headless_speedup (simulated time over the processor's) and save_ms (the disk and its sync
// aside). Each is the median of many frames or saves. Returns the failure, empty when the measuring went well.
std::string MeasureFrames(Driver& driver, const GameProbe& probe, std::ostream& report);

}  // namespace ostrel
