// The rest-day calendar's rules apart from its screen `rstday`: the calendar key (the month key
// followed by the shift code, blank-padded to ten), the days of the key's month (a Taiwan year read
// with 1911 added), the Saturday and Sunday rows of a month, the copy of another calendar's rows,
// and the save's clean-up with the defaults of its two day counts. They change only the screen's
// buffers (the header RSTDAY_V and its rest dates RSTITEM_V); the record toolbar's save writes them
// in one transaction, and its undo takes everything back.
#pragma once
#include "core/date_format.h"
#include "platform/db/row_set.h"

#include <QDate>

#include <functional>
#include <optional>
#include <vector>

namespace deruriro::shifts {

inline constexpr int kMonthKeyWidth = 6;     // RSTDAY.hmonth
inline constexpr int kCalendarKeyWidth = 10; // RSTDAY.rstno

// The first six bytes of the month and the first four of the shift code, padded to ten.
QString calendarKey(QStringView monthKey, QStringView shiftCode);
// The days of the month a month key names (0 when it names none): its first four characters the
// year, as a Taiwan year in the Taiwan-year format, the next two the month.
int monthDays(QStringView monthKey, core::DateFormat format);

struct WeekendDay {
    QDate date;
    QString note; // "星期六" or "星期日"
};
// Every Saturday and Sunday of the key's month in date order; none for a key that names no month.
std::vector<WeekendDay> weekendDays(QStringView monthKey, core::DateFormat format);

// What the weekend fill "週休複製" did.
enum class WeekendFill {
    MonthBlank, // "S請輸入月份": nothing else happened
    Declined,   // the rows were there and the person kept them
    NoDays,     // "S無資料": the key names no month; the rows stay
    Filled,
};
// Replaces the rest dates by the weekend days of the month key, numbered 1, 2, 3 … with blank
// remarks. When the first row has a date, `replace` is asked first ("Y此單已有資料,是否刪除重新抓入");
// false keeps the rows.
WeekendFill fillWeekends(db::RowSet& lines, QStringView monthKey, core::DateFormat format,
                         const std::function<bool()>& replace);

// What the copy "單號複製" did.
enum class CalendarCopy {
    NoRows, // "S無資料": the source has no rest dates; nothing changed
    Copied,
};
// The rest dates of the calendar `sourceKey` in line order take the place of the screen's rows, and
// the header takes the source's month key and day counts; its shift stays, so the save stores the
// copy under the screen's shift.
db::Result<CalendarCopy> copyCalendar(db::Database& db, db::RowSet& header, db::RowSet& lines, const QString& sourceKey);

// What the save found before it changed anything.
enum class CalendarSave {
    Ready,      // the buffers are prepared: save them
    MonthBlank, // "S請輸入月份"
    ShiftBlank, // "S請輸入班別"
    KeyTaken,   // "S此序號已存在，請重新輸入月份及班別": another calendar has the key
};
// The save's steps before the framework's: the key from the month and the shift; a blank month or
// shift, or a key another calendar holds (any existing one while adding; while editing one the
// calendar did not have when it was read), refuses and changes nothing. Otherwise the calendar days
// take the month's days when 0, the rest dates still numbered 0 go, every other takes the key and
// the shift code, the header takes the key, and the required days, when 0, the calendar days less
// the rest dates left.
db::Result<CalendarSave> prepareCalendarSave(db::Database& db, db::RowSet& header, db::RowSet& lines, bool adding,
                                             core::DateFormat format);

// The required days "本月應出勤天數" a blank box takes: the calendar days less the rest-date rows.
int requiredDays(int calendarDays, const db::RowSet& lines);

} // namespace deruriro::shifts
