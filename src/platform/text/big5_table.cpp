/*
 * Answers code lookups from a 65536-entry table indexed by UTF-16 code unit, which buildTable
 * fills by putting each unit through ICU's converter.
 */
#include "platform/text/big5_table.h"

#include <unicode/ucnv.h>

#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace deruriro::text::detail {
namespace {

using Table = std::array<std::uint16_t, 0x10000>;

std::unique_ptr<Table> buildTable()
{
    auto table = std::make_unique<Table>();
    table->fill(0);
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("windows-950", &status);
    if (U_FAILURE(status))
        throw std::runtime_error("ICU has no windows-950 converter");
    // Without the stop callback ICU would write a substitute character, and its bytes would be
    // stored as a real code.
    ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (std::uint32_t u = 0; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const UChar in = static_cast<UChar>(u);
        char out[8];
        status = U_ZERO_ERROR;
        ucnv_reset(conv);
        const int32_t n = ucnv_fromUChars(conv, out, sizeof out, &in, 1, &status);
        // Refused units keep the 0 from fill. U+4E2D gives the bytes A4 A4, stored as 0xA4A4.
        if (U_FAILURE(status) || n < 1 || n > 2)
            continue;
        (*table)[u] = n == 1 ? static_cast<unsigned char>(out[0])
                             : static_cast<std::uint16_t>((static_cast<unsigned char>(out[0]) << 8)
                                                          | static_cast<unsigned char>(out[1]));
    }
    ucnv_close(conv);
    (*table)[0] = 0; // NUL has a byte form but is never text
    return table;
}

} // namespace

std::uint16_t big5Code(char16_t unit)
{
    if (unit < 0x80)
        return unit;
    static std::once_flag once;
    static std::unique_ptr<Table> table;
    // Threads arriving during the build wait for it. If buildTable throws, the flag stays unset
    // and the next call tries again.
    std::call_once(once, [] { table = buildTable(); });
    return (*table)[unit];
}

} // namespace deruriro::text::detail
