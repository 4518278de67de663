// The lookup both screen state tables share: the first row for the event whose starting states
// hold the state (no starting states: any state). A row needs `from` and `event`.
#pragma once
#include "framework/record_states.h"

#include <span>

namespace deruriro::framework {

template <typename Row, typename Event>
const Row* transitionFor(std::span<const Row> table, ScreenState state, Event event)
{
    for (const Row& row : table) {
        if (row.event != event)
            continue;
        if (row.from.size() == 0)
            return &row;
        for (ScreenState s : row.from)
            if (s == state)
                return &row;
    }
    return nullptr;
}

} // namespace deruriro::framework
