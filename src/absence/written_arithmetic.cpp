/*
 * Calculates on numbers as whole digits with a count of decimals, in 64-bit integers, and rounds
 * only at the end. When a number has no such form or the integers would overflow, each public
 * function falls back to plain double arithmetic.
 */
#include "absence/written_arithmetic.h"

#include "platform/text/decimal.h"

#include <cstdint>

namespace deruriro::absence {
namespace {

using text::WrittenDecimal;

// 10^places, or nullopt past what 64 bits hold.
std::optional<std::int64_t> powerOfTen(int places)
{
    // Zero places give 1. 10^18 still fits and 10^19 overflows, which gives nullopt.
    std::int64_t p = 1;
    for (int i = 0; i < places; ++i)
        if (__builtin_mul_overflow(p, 10, &p))
            return std::nullopt;
    return p;
}

// `w` written with `places` decimals (at least its own).
std::optional<std::int64_t> scaledTo(const WrittenDecimal& w, int places)
{
    // 1.1 is 11 with one place; for two places it is multiplied by 10 and becomes 110.
    const auto factor = powerOfTen(places - w.places);
    std::int64_t digits = 0;
    if (!factor || __builtin_mul_overflow(w.digits, *factor, &digits))
        return std::nullopt;
    return digits;
}

std::optional<double> exactSum(double a, double b)
{
    const auto wa = text::writtenDecimal(a);
    const auto wb = text::writtenDecimal(b);
    if (!wa || !wb)
        return std::nullopt;
    // Both numbers are brought to the larger count of decimals before adding: 4.17 and -1.1 become
    // 417 and -110, their sum 307 over 100 is 3.07.
    const int places = wa->places > wb->places ? wa->places : wb->places;
    const auto da = scaledTo(*wa, places);
    const auto db = scaledTo(*wb, places);
    const auto unit = powerOfTen(places);
    std::int64_t sum = 0;
    if (!da || !db || !unit || __builtin_add_overflow(*da, *db, &sum))
        return std::nullopt;
    return text::roundQuotientHalfAway(sum, *unit, places);
}

} // namespace

// Sums over days mostly meet zeros, which need no decimal text.
double writtenSum(double a, double b)
{
    if (a == 0 && b == 0)
        return 0;
    return exactSum(a, b).value_or(a + b);
}

double writtenDifference(double a, double b)
{
    if (a == 0 && b == 0)
        return 0;
    return exactSum(a, -b).value_or(a - b);
}

double roundedProduct(double a, double b, int decimals)
{
    const auto wa = text::writtenDecimal(a);
    const auto wb = text::writtenDecimal(b);
    std::int64_t digits = 0;
    // The decimals of both factors add up: 0.38 × 7.5 is 38 × 75 = 2850 over 1000, thus 2.85, and
    // gives 2.9 at one decimal.
    if (wa && wb && !__builtin_mul_overflow(wa->digits, wb->digits, &digits))
        if (const auto unit = powerOfTen(wa->places + wb->places))
            return text::roundQuotientHalfAway(digits, *unit, decimals);
    return text::roundHalfAway(a * b, decimals);
}

std::optional<double> roundedQuotient(double a, double b, int decimals)
{
    if (b == 0)
        return std::nullopt;
    const auto wa = text::writtenDecimal(a);
    const auto wb = text::writtenDecimal(b);
    // Each side is raised by the other's decimals, which leaves a quotient of whole numbers: 3 /
    // 7.5 becomes 30 / 75, or 0.4.
    if (wa && wb) {
        // a / b = (da × 10^pb) / (db × 10^pa)
        const auto numerator = scaledTo({wa->digits, 0}, wb->places);
        const auto denominator = scaledTo({wb->digits, 0}, wa->places);
        if (numerator && denominator)
            return text::roundQuotientHalfAway(*numerator, *denominator, decimals);
    }
    return text::roundHalfAway(a / b, decimals);
}

} // namespace deruriro::absence
