#pragma once

#include <cstddef>

namespace ostrel {

// The heap that this program holds through operator new, in bytes: now, and at most since the last ResetPeak.
std::size_t HeldBytes();
std::size_t PeakBytes();
void ResetPeak();

}  // namespace ostrel
