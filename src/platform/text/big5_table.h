// The Big5 (code page 950) code of every BMP character, built once from ICU on first use.
#pragma once
#include <cstdint>

namespace deruriro::text::detail {

// 0 means "Big5 has no byte form for this code unit"; below 0x100 a single byte, else two bytes
// (lead byte in the high half).
std::uint16_t big5Code(char16_t unit);

} // namespace deruriro::text::detail
