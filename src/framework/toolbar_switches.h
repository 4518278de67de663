// Which buttons of the record toolbar and of the record navigator are enabled, and the two switch
// calls the screens use on them, `onoffcmd` and `onoffpor`. Plain data: the widgets paint it.
#pragma once
#include <QString>
#include <QStringList>

#include <array>

namespace deruriro::framework {

// The nine buttons of the record toolbar in the order they stand.
enum class ToolbarButton { New, Query, Edit, Delete, Close, Save, Undo, Print, Adjust };
inline constexpr int kToolbarButtons = 9;

struct ToolbarButtons {
    std::array<bool, kToolbarButtons> enabled{};

    bool operator[](ToolbarButton b) const { return enabled[size_t(b)]; }
    bool& operator[](ToolbarButton b) { return enabled[size_t(b)]; }
    bool operator==(const ToolbarButtons&) const = default;

    // All on but save and undo: the browse set.
    static ToolbarButtons browseSet();
    // Only save and undo: the input set.
    static ToolbarButtons inputSet();
    // All off, while an action runs.
    static ToolbarButtons closedSet();
};

// `onoffcmd(b1 .. b8)`: each code is a button letter or digit and '0' (disable) or any other
// character (enable): N/1 new, S/2 query, E/3 edit, D/4 delete, I/5 save, A/6 undo, P/7 print and
// adjust together, C/8 close; other letters are ignored, the letter (not the place) picks the button.
// A first code "ALL" gives the browse set whatever follows.
ToolbarButtons onoffcmd(ToolbarButtons current, const QStringList& codes);

// The five buttons of the navigator.
enum class NavigatorButton { Top, Back, Next, End, Browse };
inline constexpr int kNavigatorButtons = 5;

struct NavigatorButtons {
    std::array<bool, kNavigatorButtons> enabled{true, true, true, true, true};

    bool operator[](NavigatorButton b) const { return enabled[size_t(b)]; }
    bool& operator[](NavigatorButton b) { return enabled[size_t(b)]; }
    bool operator==(const NavigatorButtons&) const = default;

    static NavigatorButtons allEnabled();
    static NavigatorButtons allDisabled();
};

// `onoffpor(b1 .. b4)`: T/1 top, B/2 back, N/3 next, E/4 end; a code whose second character is not
// '0' enables its button and the browse button, '0' disables only its own. "ALL" first: T1 B1 N1 E1.
NavigatorButtons onoffpor(NavigatorButtons current, const QStringList& codes);

// `onoffbtn(mode)` of the navigator: 1 at the first row (top, back off; next, end on), 2 at the last
// row (the other way round), 3 in between (all four on). The browse button is not touched; any other
// mode changes nothing.
NavigatorButtons onoffbtn(NavigatorButtons current, int mode);

} // namespace deruriro::framework
