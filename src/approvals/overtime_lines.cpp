/*
 * Rules for overtime lines, most of them working on a plain copy of one row. A caller reads the
 * row with overtimeLineAt, applies the rule for the cell being entered or left, and writes the
 * copy back with setOvertimeLineAt. The default rules return true only when they changed a cell.
 * Hours take two steps: lineHours forms a verdict without touching the line, and applyLineHours
 * puts it in. The total and the save preparation work on the row sets directly.
 */
#include "approvals/overtime_lines.h"

#include "core/clock_time.h"
#include "platform/text/big5_width.h"

namespace deruriro::approvals {
namespace {

bool blank(const QString& s) { return text::trimBlanks(s).isEmpty(); }

// Assigns only a differing value and tells whether it did, which lets the rules pass on an exact
// changed flag.
template <typename T>
bool change(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

OvertimeLine overtimeLineAt(const db::RowSet& lines, int position)
{
    const auto at = [&](const char* field) -> const db::Value& { return lines.valueAt(position, lines.fieldIndex(field)); };
    OvertimeLine l;
    l.lineNo = at("line_no").toNumber();
    l.tradedate = at("tradedate").toDate();
    // Trailing blanks are cut from the text cells so that padding does not count as a difference
    // when setOvertimeLineAt compares.
    l.worktype = text::trimRight(at("worktype").toText());
    l.sttime = text::trimRight(at("sttime").toText());
    l.endtime = text::trimRight(at("endtime").toText());
    l.srday = at("srday").toNumber();
    return l;
}

db::Status setOvertimeLineAt(db::RowSet& lines, int position, const OvertimeLine& line)
{
    // An unchanged line returns before goTo, so the list's current row moves only when there is
    // something to write.
    const OvertimeLine stored = overtimeLineAt(lines, position);
    if (stored == line)
        return {};
    lines.goTo(position);
    const std::pair<const char*, std::optional<db::Value>> cells[] = {
        {"line_no", stored.lineNo != line.lineNo ? std::optional(db::Value::numeric(line.lineNo)) : std::nullopt},
        {"tradedate", stored.tradedate != line.tradedate ? std::optional(db::Value::date(line.tradedate)) : std::nullopt},
        {"worktype", stored.worktype != line.worktype ? std::optional(db::Value::character(line.worktype)) : std::nullopt},
        {"sttime", stored.sttime != line.sttime ? std::optional(db::Value::character(line.sttime)) : std::nullopt},
        {"endtime", stored.endtime != line.endtime ? std::optional(db::Value::character(line.endtime)) : std::nullopt},
        {"srday", stored.srday != line.srday ? std::optional(db::Value::numeric(line.srday)) : std::nullopt},
    };
    for (const auto& [field, value] : cells)
        if (value)
            if (db::Status s = lines.setValue(field, *value); !s)
                return s;
    return {};
}

QString scheduledShift(const shifts::ShiftCalendar& calendar, const QString& salesno, const QDate& date)
{
    const shifts::ScheduleRow* row = calendar.scheduledRow(salesno, date, shifts::RowChoice::DocumentLine);
    return row ? text::trimRight(row->worktype) : QString();
}

bool enterLineNumber(OvertimeLine& line, int position)
{
    // The position counts from 0, so an unnumbered line at position 4 becomes number 5. A number
    // already there stays, even if it repeats another line's.
    return line.lineNo == 0 && change(line.lineNo, double(position + 1));
}

bool enterDate(OvertimeLine& line, const QDate& today)
{
    return !line.tradedate.isValid() && change(line.tradedate, today);
}

bool dateAccepted(OvertimeLine& line, const QString& salesno, const shifts::ShiftCalendar& calendar)
{
    if (!line.tradedate.isValid() || blank(salesno) || !blank(line.worktype))
        return false;
    return change(line.worktype, scheduledShift(calendar, salesno, line.tradedate));
}

bool shiftLeft(OvertimeLine& line, const shifts::ShiftCalendar& calendar)
{
    const shifts::ShiftRecord* shift = blank(line.worktype) ? nullptr : calendar.shift(line.worktype);
    if (!shift)
        return false;
    bool changed = false;
    // Each time is filled on its own: a start already typed stays while a blank end takes the
    // shift's outtime.
    if (blank(line.sttime))
        changed |= change(line.sttime, text::trimRight(shift->addtime));
    if (blank(line.endtime))
        changed |= change(line.endtime, text::trimRight(shift->outtime));
    return changed;
}

LineHours lineHours(const OvertimeLine& line, const QString& salesno, const shifts::ShiftCalendar& calendar,
                    int hourDecimals)
{
    LineHours out;
    if (blank(salesno) || !line.tradedate.isValid())
        return out;
    // Looked up even when the line has a shift of its own, because the hours follow the schedule;
    // the code is offered as a fill only for a blank cell.
    const QString code = scheduledShift(calendar, salesno, line.tradedate);
    if (blank(line.worktype))
        out.fillShift = code;
    // From here on an early return still carries fillShift, so a line can receive its shift while
    // its hours stay untouched.
    const shifts::ShiftRecord* shift = blank(code) ? nullptr : calendar.shift(code);
    if (!shift)
        return out;
    const QString windowIn = text::trimRight(shift->addtime);
    const QString start = text::trimRight(line.sttime);
    const QString end = text::trimRight(line.endtime);
    // Plain text order, as the window rule is written: a start after midnight of a night window
    // reads as before it.
    if (blank(windowIn) || blank(shift->outtime) || start < windowIn)
        return out;
    // A verdict of 0 is not the same as none: inside the window, clearing the end of a line with 2
    // hours sets it to 0, while the returns above would leave the 2.
    out.hours = shift->chkadd == 0 && !blank(start) && !blank(end)
                    ? core::turndout(start, end, core::kUnitHours, hourDecimals, shift->dayout)
                    : 0.0;
    return out;
}

bool applyLineHours(OvertimeLine& line, const LineHours& hours)
{
    bool changed = false;
    if (blank(line.worktype) && !blank(hours.fillShift))
        changed |= change(line.worktype, hours.fillShift);
    // Tests whether a verdict is present, not its value, so a verdict of 0 is written too.
    if (hours.hours)
        changed |= change(line.srday, *hours.hours);
    return changed;
}

double linesTotal(const db::RowSet& lines)
{
    const int field = lines.fieldIndex("srday");
    double total = 0;
    for (int p = 0; p < lines.rowCount(); ++p)
        total += lines.valueAt(p, field).toNumber();
    return total;
}

db::Status prepareOvertimeSave(db::RowSet& header, db::RowSet& lines, const QString& number)
{
    const int lineField = lines.fieldIndex("line_no");
    const int dateField = lines.fieldIndex("tradedate");
    // Runs backwards so that a deletion does not shift rows still to be tested. The lines that
    // remain all have a number and a valid date, which the period below depends on.
    for (int p = lines.rowCount() - 1; p >= 0; --p) {
        if (lines.valueAt(p, lineField).toNumber() != 0 && lines.valueAt(p, dateField).toDate().isValid())
            continue;
        lines.goTo(p);
        if (db::Status s = lines.deleteRow(); !s)
            return s;
    }
    const QString salesno = header.hasCurrentRow() ? header.value("salesno").toText() : QString();
    const int numberField = lines.fieldIndex("srno");
    const int salesField = lines.fieldIndex("salesno");
    const int hoursField = lines.fieldIndex("srday");
    double sum = 0;
    QDate earliest, latest;
    for (int p = 0; p < lines.rowCount(); ++p) {
        lines.goTo(p);
        // Both sides are compared without trailing blanks, and a cell that already matches is not
        // set again.
        for (const auto& [field, value] : {std::pair{numberField, number}, std::pair{salesField, salesno}})
            if (text::trimRight(lines.valueAt(p, field).toText()) != text::trimRight(value))
                if (db::Status s = lines.setValue(field, db::Value::character(value)); !s)
                    return s;
        sum += lines.valueAt(p, hoursField).toNumber();
        const QDate date = lines.valueAt(p, dateField).toDate();
        // The first line seeds both dates, since no valid date is less than a null QDate and
        // earliest would otherwise stay empty. Lines of 2 and 1.5 hours on 3 May and 1 May give a
        // sum of 3.5 and a period from 1 May to 3 May.
        if (p == 0 || date < earliest)
            earliest = date;
        if (p == 0 || date > latest)
            latest = date;
    }
    lines.top();
    // The lines are cleaned and stamped by now, so leaving here skips only the header's total and
    // period.
    if (!header.hasCurrentRow() || header.value("srtday").toNumber() != 0)
        return {};
    for (const auto& [field, value] : {std::pair{"srtday", db::Value::numeric(sum)},
                                       std::pair{"srbdate", db::Value::date(earliest)},
                                       std::pair{"sredate", db::Value::date(latest)}})
        if (!(header.value(field) == value))
            if (db::Status s = header.setValue(field, value); !s)
                return s;
    return {};
}

} // namespace deruriro::approvals
