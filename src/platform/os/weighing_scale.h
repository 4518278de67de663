// A weighing scale on the host's serial line. How a scale is asked and what it answers belong to
// the program that hosts the touch-screen classes, which supplies the reader; this system reads no
// scale of its own.
#pragma once

namespace deruriro::os {

class WeighingScale {
public:
    virtual ~WeighingScale() = default;
    // One reading with the host's kind number; 0 when nothing was read.
    virtual double readWeight(int kind) = 0;
};

} // namespace deruriro::os
