// What the punch record screen's windows share: the width of their numbers.
#pragma once

namespace deruriro::punches {

constexpr int kNumberWidth = 10; // brcno, salesno, incardno

} // namespace deruriro::punches
