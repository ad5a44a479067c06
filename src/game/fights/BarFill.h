#pragma once

namespace ostrel {

// The fill of a bar that shows part of a whole. A whole of nothing (an empty line-up, a fight without enemies) shows an
// empty bar rather than a quotient that is not a number.
inline float BarFill(double part, double whole) { return whole == 0 ? 0 : static_cast<float>(part / whole); }

}  // namespace ostrel
