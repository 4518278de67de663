// Whether the rows of a schedule document all take the document's date when it is saved, or each
// keeps the date typed in it. Single-shift mode always means one date per document.
#pragma once
#include <QChar>

namespace deruriro::core {
class Settings;
}

namespace deruriro::shifts {

// `shiftMode` is setting 1:257 (only '1' is single shift here, unlike the lookups), `documentDates`
// setting 3:44 ('0' one date per document).
bool oneDayScheduleDocument(QChar shiftMode, QChar documentDates);
bool oneDayScheduleDocument(const core::Settings& settings);

} // namespace deruriro::shifts
