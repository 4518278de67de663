#include "shell/ticker.h"

#include "platform/text/big5_width.h"
#include "platform/text/full_width.h"

namespace deruriro::shell {

TickerView tick(TickerState& state, const TickerFetch& fetch)
{
    if (state.pscroget == 1) {
        state.pscroget = 0;
        const int order = state.pscroorder;
        const std::optional<QString> text = fetch(order);
        if (!text && order == 1) {
            state.pscroget = 1;
            return {};
        }
        if (!text) {
            // Past the last number: message 1 at the next tick; this one goes on with what it holds.
            state.pscroorder = 1;
            state.pscroget = 1;
        } else {
            state.pscromsg = text::padToWidth(*text, kTickerBytes);
            state.pscroorder = order + 1;
        }
    }
    // Full width, so the text moves by whole characters of two bytes each.
    const QString s = text::fullWidth(state.pscromsg);
    const int length = int(s.size());
    TickerView view;
    const int k = ++state.pscrotime;
    if (state.pscroloop == 1) {
        view.rightAligned = true;
        view.text = s.left(k);
        if (k >= length) {
            state.pscrotime = 0;
            state.pscroloop = 2;
        }
    } else {
        view.rightAligned = false;
        view.text = s.mid(k - 1);
        if (k >= length) {
            state.pscrotime = 0;
            state.pscroloop = 1;
            state.pscroget = 1;
        }
    }
    return view;
}

} // namespace deruriro::shell
