// The one decimal rounding of the system: half away from zero on the number as written in decimal,
// so 1.005 rounds to 1.01 although its binary value lies just below it; a quotient of whole numbers
// is rounded on its exact value instead.
#pragma once
#include <QString>

#include <cstdint>
#include <optional>

namespace deruriro::text {

// v rounded to `decimals` places (0 or more), halves away from zero: 1.005 -> 1.01,
// 0.96875 -> 0.969, -2.5 -> -3. Non-finite values come back unchanged.
double roundHalfAway(double v, int decimals);

// v rounded as above and written with exactly `decimals` places, no exponent, no "-0".
QString formatFixed(double v, int decimals);

// The exact quotient numerator / denominator rounded to `decimals` places, halves away from zero,
// for a value that is rarely a short decimal: 9 / 360 at 2 places is 0.03 (the quotient is 0.025,
// though 9 / 60.0 / 6 lies just below it), -1 / 2 at 0 places is -1. No "-0"; a denominator of 0
// gives NaN.
double roundQuotientHalfAway(std::int64_t numerator, std::int64_t denominator, int decimals);

// A finite number as written in decimal, digits / 10^places (7.5 is 75 / 10^1), from its shortest
// text; nullopt when those digits do not fit 18.
struct WrittenDecimal {
    std::int64_t digits;
    int places;
};
std::optional<WrittenDecimal> writtenDecimal(double v);

} // namespace deruriro::text
