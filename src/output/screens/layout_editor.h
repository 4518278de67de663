// The layout editor of the adjustment windows: our own editor on a report layout of rpt/, standing
// in for a designer that cannot save a broken report. The text is loaded with the report writer's
// loader before it is written, named as the file it replaces, so a layout the loader refuses gets
// the loader's own message (the line, where the text is no JSON; else the element) and stays in the
// editor, the file on disk unchanged.
#pragma once
#include "framework/screens/adjust_window.h"
#include "platform/db/result.h"

#include <optional>

namespace deruriro::output {

// The loader's refusal of `text` as the layout file `shown` whose pictures lie in `folder`.
std::optional<db::Error> checkLayoutText(const QString& text, const QString& shown, const QString& folder);

// Opens the layout `layout` of the program folder's rpt/ (found in any case; a new file when there
// is none) in the editor modally over `over`.
void editLayout(framework::StdScreen& over, const QString& layout);

// What the adjustment windows edit with: the program editor and this one.
framework::AdjustEditors adjustEditors();

} // namespace deruriro::output
