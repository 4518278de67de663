/*
 * Builds the key and rows of a rest-day calendar in two row buffers, a header and its lines, and
 * gets them ready to be stored. Lines come either from the weekends of a month or from another
 * stored calendar; both ways gather the new rows first and clear the old ones afterwards, so a
 * refusal leaves the buffers as they were. The save preparation derives the key from month and
 * shift, refuses before its first change, and stamps the key on header and lines. The database is
 * only read here, for the copy and for the key check.
 */
#include "shifts/rest_calendar.h"

#include "core/calendar.h"
#include "platform/db/key_probe.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "shifts/shift_entry.h"

namespace deruriro::shifts {
namespace {

db::Status set(db::RowSet& rows, const char* field, const db::Value& value) { return rows.setValue(field, value); }

// Truncates to a whole number, so a day count between 0 and 1 also reads as 0 and takes its
// default in the save.
int number(const db::RowSet& rows, const char* field) { return int(rows.value(field).toNumber()); }

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

} // namespace

// Both parts are cut before they are joined, and the padding goes on last: month 202406 with shift
// A1 gives 202406A1 and two blanks.
QString calendarKey(QStringView monthKey, QStringView shiftCode)
{
    return text::padToWidth(text::cutToWidth(monthKey, kMonthKeyWidth) + text::cutToWidth(shiftCode, kShiftCodeWidth),
                            kCalendarKeyWidth);
}

// Positions count from 1, so 202406 is split into 2024 and 06.
int monthDays(QStringView monthKey, core::DateFormat format)
{
    return core::GetMmaxday(format, text::midByWidth(monthKey, 1, 4), text::midByWidth(monthKey, 5, 2));
}

std::vector<WeekendDay> weekendDays(QStringView monthKey, core::DateFormat format)
{
    std::vector<WeekendDay> days;
    const std::optional<QDate> first = core::monthFirstDay(monthKey, format);
    if (!first)
        return days;
    // Walks day by day until the month number changes, so no month length is needed. June 2024
    // starts on a Saturday and gives ten rows: 1, 2, 8, 9, 15, 16, 22, 23, 29 and 30.
    for (QDate d = *first; d.month() == first->month(); d = d.addDays(1)) {
        if (d.dayOfWeek() == Qt::Saturday)
            days.push_back({d, u"星期六"_qs});
        else if (d.dayOfWeek() == Qt::Sunday)
            days.push_back({d, u"星期日"_qs});
    }
    return days;
}

WeekendFill fillWeekends(db::RowSet& lines, QStringView monthKey, core::DateFormat format,
                         const std::function<bool()>& replace)
{
    if (blank(monthKey.toString()))
        return WeekendFill::MonthBlank;
    // Row 0 alone decides whether to ask: with no rows, or no valid date in that row, the callback
    // is not called and the fill goes on.
    if (lines.rowCount() > 0 && lines.valueAt(0, lines.fieldIndex("holdate")).toDate().isValid() && !replace())
        return WeekendFill::Declined;
    // Worked out before the rows are deleted, so that a key naming no month costs nothing.
    const std::vector<WeekendDay> days = weekendDays(monthKey, format);
    if (days.empty())
        return WeekendFill::NoDays;
    lines.deleteAllRows();
    int number = 0;
    for (const WeekendDay& day : days) {
        lines.appendRow();
        (void)set(lines, "line_no", db::Value::numeric(++number));
        (void)set(lines, "holdate", db::Value::date(day.date));
        (void)set(lines, "holdnote", db::Value::character(day.note));
    }
    lines.top();
    return WeekendFill::Filled;
}

db::Result<CalendarCopy> copyCalendar(db::Database& db, db::RowSet& header, db::RowSet& lines, const QString& sourceKey)
{
    struct Source {
        double lineNo;
        QDate date;
        QString note, remark;
    };
    std::vector<Source> rows;
    db::Rows stored = db::Select(db, u"VK"_qs, u"RSTITEM"_qs)
                          .fields({u"line_no"_qs, u"holdate"_qs, u"holdnote"_qs, u"holdrem"_qs})
                          .equals(u"rstno"_qs, db::Value::character(sourceKey))
                          .orderBy(u"line_no"_qs)
                          .rows();
    for (const db::Row& r : stored)
        rows.push_back({r.value(0).toNumber(), r.value(1).toDate(), r.value(2).toText(), r.value(3).toText()});
    // Tested after the loop, so a read that broke off partway is reported as an error and not
    // taken for a short or empty calendar.
    if (!stored.ok())
        return stored.error();
    if (rows.empty())
        return CalendarCopy::NoRows;
    // The header values are also fetched before the buffers change; a failed prepare or find
    // returns with the old rows still in place.
    db::Result<db::KeyedRead> calendar = db::KeyedRead::prepare(db, u"VK"_qs, u"RSTDAY"_qs, u"rstno"_qs,
                                                                {u"hmonth"_qs, u"monthday"_qs, u"hwkday"_qs});
    if (!calendar)
        return calendar.error();
    const db::Result<std::optional<std::vector<db::Value>>> counts = calendar->find(db::Value::character(sourceKey));
    if (!counts)
        return counts.error();

    lines.deleteAllRows();
    for (const Source& r : rows) {
        lines.appendRow();
        for (const auto& [field, value] :
             {std::pair{"line_no", db::Value::numeric(r.lineNo)}, {"holdate", db::Value::date(r.date)},
              {"holdnote", db::Value::character(r.note)}, {"holdrem", db::Value::character(r.remark)}})
            if (db::Status s = set(lines, field, value); !s)
                return s.error();
    }
    lines.top();
    // When no header row is found for the source, the header keeps its own month and day counts.
    // The key is not copied, because the save builds it from month and shift.
    if (*counts)
        for (const auto& [field, value] : {std::pair{"hmonth", (**counts)[0]}, {"monthday", (**counts)[1]},
                                           {"hwkday", (**counts)[2]}})
            if (db::Status s = set(header, field, value); !s)
                return s.error();
    return CalendarCopy::Copied;
}

db::Result<CalendarSave> prepareCalendarSave(db::Database& db, db::RowSet& header, db::RowSet& lines, bool adding,
                                             core::DateFormat format)
{
    // Cut to the key's widths first, so the blank test, the month's day count and the shift code
    // stamped on the lines use the same text as the key.
    const QString month = text::cutToWidth(header.value("hmonth").toText(), kMonthKeyWidth);
    const QString shift = text::cutToWidth(header.value("worktype").toText(), kShiftCodeWidth);
    if (blank(month))
        return CalendarSave::MonthBlank;
    if (blank(shift))
        return CalendarSave::ShiftBlank;
    const QString key = calendarKey(month, shift);
    // While editing, the key the calendar was read with is its own, not another's.
    const bool ownKey = !adding && db::Value::character(key) == header.original(header.fieldIndex("rstno"));
    // An edited calendar that keeps its key skips the probe, which would find its own stored row
    // and report the key as taken.
    if (!ownKey) {
        db::Result<db::KeyProbe> probe = db::KeyProbe::prepare(db, u"VK"_qs, u"RSTDAY"_qs, u"rstno"_qs);
        if (!probe)
            return probe.error();
        const db::Result<bool> taken = probe->exists(db::Value::character(key));
        if (!taken)
            return taken.error();
        if (*taken)
            return CalendarSave::KeyTaken;
    }

    // Comes before the required days, which are reckoned from this count.
    if (number(header, "monthday") == 0)
        if (db::Status s = set(header, "monthday", db::Value::numeric(monthDays(month, format))); !s)
            return s.error();
    const int lineNo = lines.fieldIndex("line_no");
    // Runs from the end because deleting a row moves the later ones up; going forward, the row
    // after a deleted one would be skipped.
    for (int i = lines.rowCount() - 1; i >= 0; --i) {
        if (lines.valueAt(i, lineNo).toNumber() != 0)
            continue;
        lines.goTo(i);
        if (db::Status s = lines.deleteRow(); !s)
            return s.error();
    }
    for (int i = 0; i < lines.rowCount(); ++i) {
        lines.goTo(i);
        for (const auto& [field, value] :
             {std::pair{"rstno", db::Value::character(key)}, {"worktype", db::Value::character(shift)}})
            if (db::Status s = set(lines, field, value); !s)
                return s.error();
    }
    lines.top();
    if (db::Status s = set(header, "rstno", db::Value::character(key)); !s)
        return s.error();
    // Needs the final calendar days and the lines left after the deletion: June 2024 with 30 days
    // and ten rest rows gives 20.
    if (number(header, "hwkday") == 0)
        if (db::Status s = set(header, "hwkday", db::Value::numeric(requiredDays(number(header, "monthday"), lines))); !s)
            return s.error();
    return CalendarSave::Ready;
}

// Counts rows, not distinct dates, so two rows for one date take off two days.
int requiredDays(int calendarDays, const db::RowSet& lines) { return calendarDays - lines.rowCount(); }

} // namespace deruriro::shifts
