// The one decimal rounding of the system: half away from zero on the number as written in decimal,
// so 1.005 rounds to 1.01 although its binary value lies just below it.
#pragma once
#include <QString>

namespace deruriro::text {

// v rounded to `decimals` places (0 or more), halves away from zero: 1.005 -> 1.01,
// 0.96875 -> 0.969, -2.5 -> -3. Non-finite values come back unchanged.
double roundHalfAway(double v, int decimals);

// v rounded as above and written with exactly `decimals` places, no exponent, no "-0".
QString formatFixed(double v, int decimals);

} // namespace deruriro::text
