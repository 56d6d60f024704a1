#include "WheelNotches.h"

#include <algorithm>
#include <cstdlib>

namespace orvanta {

int TWheelNotches::Add(QPoint angleDelta, int limit) {
    const long long x = angleDelta.x();
    const long long y = angleDelta.y();
    // Towards a larger position is positive: down (y < 0) and right (x < 0).
    const long long units = std::llabs(x) > std::llabs(y) ? -x : -y;
    if (units == 0) {
        return 0;
    }
    if ((units > 0) != (rest_ > 0) && rest_ != 0) {
        rest_ = 0; // turned back: the part of a notch in the old direction is dropped
    }
    rest_ += units;
    const long long notches = rest_ / UnitsPerNotch; // truncates towards zero
    rest_ -= notches * UnitsPerNotch;
    const long long bound = std::max(limit, 0);
    return static_cast<int>(std::clamp(notches, -bound, bound));
}

} // namespace orvanta
