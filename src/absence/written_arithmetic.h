// Sums, products and quotients of the leave rules' numbers (hour counts, noon-rest hours, shift
// hours, days, a setting's hours per day) taken on their values as written in decimal, so a binary
// remainder never tips a half: 3 hours of 8 rounds to 0.38, 0.38 days of 7.5 hours to 2.9.
#pragma once
#include <optional>

namespace deruriro::absence {

// a + b and a − b, exact on the decimals they are written with (4.17 − 1.1 is 3.07).
double writtenSum(double a, double b);
double writtenDifference(double a, double b);

// a × b rounded half away from zero to `decimals` places on its exact value.
double roundedProduct(double a, double b, int decimals);

// a / b rounded half away from zero to `decimals` places on its exact value; nullopt when b is 0.
std::optional<double> roundedQuotient(double a, double b, int decimals);

} // namespace deruriro::absence
