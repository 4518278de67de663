#include "platform/text/decimal.h"

#include <charconv>
#include <cmath>
#include <string>

namespace deruriro::text {
namespace {

// The shortest fixed-point text that reads back as v, rounded half away from zero to `decimals`
// places and written with exactly that many.
std::string roundedText(double v, int decimals)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string s(buf, res.ptr);
    const bool negative = !s.empty() && s[0] == '-';
    if (negative)
        s.erase(0, 1);
    std::string whole = s;
    std::string frac;
    if (const auto dot = s.find('.'); dot != std::string::npos) {
        whole = s.substr(0, dot);
        frac = s.substr(dot + 1);
    }
    const bool roundUp = static_cast<int>(frac.size()) > decimals && frac[decimals] >= '5';
    frac.resize(decimals, '0');
    std::string digits = whole + frac;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0)
            digits.insert(digits.begin(), '1');
    }
    std::string out = digits.substr(0, digits.size() - decimals);
    if (decimals > 0)
        out += "." + digits.substr(digits.size() - decimals);
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    return (negative && !zero ? "-" : "") + out;
}

} // namespace

double roundHalfAway(double v, int decimals)
{
    if (!std::isfinite(v))
        return v;
    if (decimals < 0)
        decimals = 0;
    const std::string s = roundedText(v, decimals);
    double out = 0;
    std::from_chars(s.data(), s.data() + s.size(), out);
    return out;
}

QString formatFixed(double v, int decimals)
{
    if (!std::isfinite(v))
        return QString::number(v);
    return QString::fromStdString(roundedText(v, decimals < 0 ? 0 : decimals));
}

} // namespace deruriro::text
