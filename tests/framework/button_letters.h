// Enabled buttons written as letters, so a test row reads like the state table: "NSEDCIAPO" for the
// record toolbar (new, query, edit, delete, close, save, undo, print, adjust) and "TBNEW" for the
// navigator (top, back, next, end, browse), '-' for a disabled one.
#pragma once
#include "framework/toolbar_switches.h"

#include <QString>

namespace deruriro::framework::testing {

template <size_t N>
QString letters(const std::array<bool, N>& enabled, const char* names)
{
    QString out;
    for (size_t i = 0; i < N; ++i)
        out += enabled[i] ? QChar(names[i]) : u'-';
    return out;
}

inline QString letters(const ToolbarButtons& b) { return letters(b.enabled, "NSEDCIAPO"); }
inline QString letters(const NavigatorButtons& b) { return letters(b.enabled, "TBNEW"); }

} // namespace deruriro::framework::testing
