#pragma once
// Whole wheel notches from the angle deltas of wheel events (eighths of a degree; one
// notch of a common mouse wheel is 120 units). A touchpad or a high-resolution wheel
// sends fractions of a notch: they are added up and only a whole notch counts, the rest
// waits for the next event. A turn in the other direction drops the waiting rest.
//
// Each event counts along its dominant axis. The result is signed as a horizontal
// slider's steps: away from the user (angle y > 0) and to the left (angle x > 0) are
// negative, like the Up and Left keys; towards the user and to the right are positive.

#include <QPoint>

namespace orvanta {

class TWheelNotches {
public:
    static constexpr int UnitsPerNotch = 120;

    // The whole notches this event completes, at most `limit` of them either way (an
    // extreme delta stays a bounded amount of work); 0 when it completes none.
    int Add(QPoint angleDelta, int limit);

    // Units of an incomplete notch still waiting, signed as steps.
    int Rest() const { return static_cast<int>(rest_); }

private:
    long long rest_ = 0; // room for any two 32-bit deltas
};

} // namespace orvanta
