// Fonts of a report: the layout names families that may not be installed here (a Windows font, most
// often), and Chinese text must never come out as empty boxes. The first installed family of the
// layout's list is taken, then the CJK fonts that a Debian system ships, then any installed font
// that writes Traditional Chinese; those behind the first stay in the list, so the painter still
// falls back per character. Text is painted without the shaper's contextual substitutions: each
// character takes the glyph the font's character map gives it, so a page looks the same whatever
// the locale, and a PDF's text map can name every glyph drawn (a substituted glyph has no character
// of its own, and text extraction would drop it: "E001" read back as "E").
#pragma once
#include "platform/report/display_list.h"

#include <QFont>
#include <QStringList>

namespace deruriro::report {

// The CJK families tried after the layout's own, in this order.
const QStringList& cjkFallbackFamilies();

// The families to use for the layout's list: the first installed one first.
QStringList resolveFamilies(const QStringList& wanted);

// The font of a display list's font at `pointSize` (the caller scales it to its device).
QFont toQFont(const FontSpec& font, double pointSize);

} // namespace deruriro::report
