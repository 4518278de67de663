// A scale that answers its readings from a script, 0 once the script is spent, and keeps the kind
// number of every reading it was asked for.
#pragma once
#include "platform/os/weighing_scale.h"

#include <deque>
#include <vector>

namespace deruriro::testing {

class ScriptedScale : public os::WeighingScale {
public:
    double readWeight(int kind) override
    {
        kinds.push_back(kind);
        if (readings.empty())
            return 0;
        const double r = readings.front();
        readings.pop_front();
        return r;
    }

    std::deque<double> readings;
    std::vector<int> kinds;
};

} // namespace deruriro::testing
