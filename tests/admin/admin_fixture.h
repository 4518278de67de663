// What the parameter tests share: settings as a fresh settings file leaves them, and a way to put
// raw characters (leading blanks included) at a position, as the hidden console could.
#pragma once
#include "core/settings.h"
#include "platform/text/big5_width.h"

namespace deruriro::admin::testing {

// Set 1 blank, sets 2 and 3 filled with '0' (then blanks), as a new settings file brings them.
inline core::Settings freshSettings()
{
    core::Settings s;
    s.bringMarksToForm();
    return s;
}

// The characters exactly as given, padded with blanks to `width`, in place of those positions.
inline void putRaw(core::Settings& s, QChar set, int position, int width, const QString& text)
{
    const QString name = core::Settings::markName(QString(set));
    s.set(name, text::replaceByWidth(s.text(name), position, width, text::padToWidth(text, width)));
}

} // namespace deruriro::admin::testing
