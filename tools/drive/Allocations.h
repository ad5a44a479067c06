#pragma once

#include <cstdint>

namespace ostrel {

// How many times operator new has been called in this program so far.
std::uint64_t AllocationCount();

}  // namespace ostrel
