// The bounds every report measure keeps, checked when a layout loads and when a report file opens,
// so that no target is asked to paint a page kilometres wide, a letter of a million points or a
// number with a thousand places. Millimetres and points, as the layout gives them.
#pragma once

namespace deruriro::report {

// A side of the paper: above zero and no longer than this (a roll of two metres).
inline constexpr double kMaxPaperMm = 2000;
// A font's size in points: above zero and no larger than this.
inline constexpr double kMaxFontPoints = 500;
// The places a number is shown with: 0 to this many, more than any double holds.
inline constexpr int kMaxDecimals = 18;

} // namespace deruriro::report
