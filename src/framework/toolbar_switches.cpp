/*
 * Works out which toolbar and navigator buttons are enabled from short text codes or a row mode.
 * Nothing is remembered here: each switch function takes the present set by value and returns the
 * changed copy, so the caller must keep the result. Both code readers work alike: the first
 * character is looked up as a button, the second is read as the switch, and a code that fails
 * either step is skipped.
 */
#include "framework/toolbar_switches.h"

#include <optional>
#include <vector>

namespace deruriro::framework {
namespace {

// The result is a list because P and 7 switch two buttons together. Upper-casing first lets "p0"
// work like "P0".
std::optional<std::vector<ToolbarButton>> toolbarButtonsOf(QChar letter)
{
    switch (letter.toUpper().unicode()) {
    case u'N':
    case u'1': return std::vector{ToolbarButton::New};
    case u'S':
    case u'2': return std::vector{ToolbarButton::Query};
    case u'E':
    case u'3': return std::vector{ToolbarButton::Edit};
    case u'D':
    case u'4': return std::vector{ToolbarButton::Delete};
    case u'I':
    case u'5': return std::vector{ToolbarButton::Save};
    case u'A':
    case u'6': return std::vector{ToolbarButton::Undo};
    case u'P':
    case u'7': return std::vector{ToolbarButton::Print, ToolbarButton::Adjust};
    case u'C':
    case u'8': return std::vector{ToolbarButton::Close};
    default: return std::nullopt;
    }
}

std::optional<NavigatorButton> navigatorButtonOf(QChar letter)
{
    switch (letter.toUpper().unicode()) {
    case u'T':
    case u'1': return NavigatorButton::Top;
    case u'B':
    case u'2': return NavigatorButton::Back;
    case u'N':
    case u'3': return NavigatorButton::Next;
    case u'E':
    case u'4': return NavigatorButton::End;
    default: return std::nullopt;
    }
}

// Looks at the first code only, trimmed and in any case. The emptiness test comes first because
// first() must not be called on an empty list.
bool isAll(const QStringList& codes) { return !codes.isEmpty() && codes.first().trimmed().compare(u"ALL", Qt::CaseInsensitive) == 0; }

// A code's switch: its second character '0' is off, any other on; a code without one says nothing.
std::optional<bool> switchOf(const QString& code)
{
    if (code.size() < 2)
        return std::nullopt;
    return code[1] != u'0';
}

} // namespace

ToolbarButtons ToolbarButtons::browseSet()
{
    ToolbarButtons b;
    b.enabled.fill(true);
    b[ToolbarButton::Save] = false;
    b[ToolbarButton::Undo] = false;
    return b;
}

ToolbarButtons ToolbarButtons::inputSet()
{
    // A fresh set has every button off, so only the two that stay on are named.
    ToolbarButtons b;
    b[ToolbarButton::Save] = true;
    b[ToolbarButton::Undo] = true;
    return b;
}

ToolbarButtons ToolbarButtons::closedSet() { return {}; }

ToolbarButtons onoffcmd(ToolbarButtons current, const QStringList& codes)
{
    if (isAll(codes))
        return ToolbarButtons::browseSet();
    for (const QString& code : codes) {
        const auto on = switchOf(code);
        // The emptiness test guards code[0]; switchOf checks the length only for its own reading.
        const auto buttons = code.isEmpty() ? std::nullopt : toolbarButtonsOf(code[0]);
        if (!on || !buttons)
            continue;
        // Codes apply in order, so the last one for a button wins: "S0" then "S1" leaves Query on.
        for (ToolbarButton b : *buttons)
            current[b] = *on;
    }
    return current;
}

NavigatorButtons NavigatorButtons::allEnabled() { return {}; }

NavigatorButtons NavigatorButtons::allDisabled()
{
    NavigatorButtons b;
    b.enabled.fill(false);
    return b;
}

NavigatorButtons onoffpor(NavigatorButtons current, const QStringList& codes)
{
    // "ALL" is turned into four ordinary codes, so the loop below also switches Browse on.
    const QStringList effective = isAll(codes) ? QStringList{u"T1"_qs, u"B1"_qs, u"N1"_qs, u"E1"_qs} : codes;
    for (const QString& code : effective) {
        const auto on = switchOf(code);
        const auto button = code.isEmpty() ? std::nullopt : navigatorButtonOf(code[0]);
        if (!on || !button)
            continue;
        current[*button] = *on;
        // Browse is only ever switched on here: "T1" then "T0" leaves Top off but Browse on.
        if (*on)
            current[NavigatorButton::Browse] = true;
    }
    return current;
}

NavigatorButtons onoffbtn(NavigatorButtons current, int mode)
{
    // Without this check a mode such as 0 would pass both tests below and enable all four buttons.
    if (mode < 1 || mode > 3)
        return current;
    const bool backwards = mode != 1;
    const bool forwards = mode != 2;
    current[NavigatorButton::Top] = backwards;
    current[NavigatorButton::Back] = backwards;
    current[NavigatorButton::Next] = forwards;
    current[NavigatorButton::End] = forwards;
    return current;
}

} // namespace deruriro::framework
