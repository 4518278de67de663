// The start form's ticker: one character every 200 ms, each ticker message entering at the right
// edge until it stands whole and then leaving at the left, the messages in their order numbers from
// 1 up to the first number that has none, then from 1 again. The state is the screen's five
// properties; what a tick fetches comes through a function, so the rule runs without a table.
#pragma once
#include <QString>

#include <functional>
#include <optional>

namespace deruriro::shell {

inline constexpr int kTickerMilliseconds = 200;
inline constexpr int kTickerBytes = 50;

struct TickerState {
    int pscroget = 1;   // 1: fetch a message at the next tick
    int pscroorder = 1; // order number of the next message to fetch
    QString pscromsg;   // the message being scrolled, blank-padded to 50 bytes
    int pscroloop = 1;  // 1 entering from the right, 2 leaving to the left
    int pscrotime = 0;  // steps done in the current phase
};

// What the ticker box shows after a tick.
struct TickerView {
    QString text;
    bool rightAligned = true;
};

// The ticker text of the message with that order number (`runmark` 1), or nothing when none.
using TickerFetch = std::function<std::optional<QString>(int order)>;

// One tick. Nothing to show (an empty text) until a message of order number 1 exists.
TickerView tick(TickerState& state, const TickerFetch& fetch);

} // namespace deruriro::shell
