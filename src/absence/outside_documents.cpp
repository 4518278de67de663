/*
 * Applies the field rules of an outside-work document to two row sets, one for its header and one
 * for its lines. Cell events fill empty fields and work out a line's days in `srday`; `startLeft`
 * ends in `timeLeft`, which does that calculation. For a save, `saveRefusal` comes first, and
 * `prepareSave` follows once the number is known. Writing a field can move the line view's current
 * row, so the methods address lines by position.
 */
#include "absence/outside_documents.h"

#include "absence/options_from_settings.h"
#include "core/clock_time.h"
#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "punches/options_from_settings.h"

#include <QCoreApplication>

namespace deruriro::absence {
namespace {

// A field that holds nothing but blanks counts as empty, just like one of no length.
bool blank(const QString& s) { return text::trimBlanks(s).isEmpty(); }

core::Message badTime()
{
    return {core::MessageKind::Information,
            QCoreApplication::translate("absence::outside_documents", "時間格式不合請確認(2400)")};
}

} // namespace

OutsideDocumentOptions outsideDocumentOptionsFrom(const core::Settings& settings)
{
    OutsideDocumentOptions o;
    o.fraction = outsideFractionOptionsFrom(settings);
    o.schedule = punches::scheduleOptionsFrom(settings);
    // The test is against '0' alone, so a blank mark also turns single-employee mode on.
    o.singleEmployee = settings.character(core::Mark::OutsideOneEmployee) != u'0';
    return o;
}

OutsideLines::OutsideLines(db::Database& db, db::RowSet& header, db::RowSet& lines, OutsideDocumentOptions options)
    : db_(db), header_(header), lines_(lines), options_(std::move(options))
{
}

QString OutsideLines::text(int row, const char* field) const
{
    return lines_.valueAt(row, lines_.fieldIndex(field)).toText();
}

void OutsideLines::set(int row, const char* field, const db::Value& value)
{
    if (lines_.valueAt(row, lines_.fieldIndex(field)) == value)
        return;
    // `setValue` writes to the current row, so the view has to move first. It is not moved back,
    // and a caller can't rely on the current row afterwards.
    lines_.goTo(row);
    (void)lines_.setValue(field, value);
}

// In single-employee mode the line's own `salesno` is ignored, because `prepareSave` is what
// copies the header's employee into it. Without a header row the result is empty, and `timeLeft`
// then stops before the calculation.
QString OutsideLines::employeeOf(int row) const
{
    if (options_.singleEmployee)
        return header_.hasCurrentRow() ? header_.value("salesno").toText() : QString();
    return text(row, "salesno");
}

void OutsideLines::lineNumberEntered(int row, bool editing)
{
    // Positions count from 0, so the line at position 0 gets number 1 and the one at position 2
    // gets 3. A number other than 0 is kept.
    if (editing && row >= 0 && row < lines_.rowCount() && lines_.valueAt(row, lines_.fieldIndex("line_no")).toNumber() == 0)
        set(row, "line_no", db::Value::numeric(row + 1));
}

void OutsideLines::dateEntered(int row, bool editing, const QDate& today)
{
    if (editing && row >= 0 && row < lines_.rowCount() && !lines_.valueAt(row, lines_.fieldIndex("outdate")).toDate().isValid())
        set(row, "outdate", db::Value::date(today));
}

std::optional<core::Message> OutsideLines::startLeft(int row, bool editing)
{
    if (!editing || row < 0 || row >= lines_.rowCount())
        return std::nullopt;
    const QString worktype = text(row, "worktype");
    if (!blank(worktype)) {
        punches::AttendanceStore store(db_);
        // The calendar gets no schedule rows here: the shift is looked up by its code, not by
        // employee and date.
        const shifts::ShiftCalendar shifts(store.shifts(), {}, {}, options_.schedule);
        if (const shifts::ShiftRecord* shift = shifts.shift(text::trimRight(worktype))) {
            // The two times are filled independently. With a start of 0900 typed and the end
            // blank, the start stays and just the end comes from the shift.
            if (blank(text(row, "sttime")))
                set(row, "sttime", db::Value::character(shift->sttime));
            if (blank(text(row, "endtime")))
                set(row, "endtime", db::Value::character(shift->endtime));
        }
    }
    // Has to come last, since `timeLeft` reads both times from the row again and so sees the ones
    // just filled in.
    return timeLeft(row, TimeCell::Start, editing);
}

std::optional<core::Message> OutsideLines::timeLeft(int row, TimeCell cell, bool editing)
{
    if (!editing || row < 0 || row >= lines_.rowCount())
        return std::nullopt;
    const QString start = text(row, "sttime");
    const QString end = text(row, "endtime");
    // The cell being left is the one checked, not its partner. The check stands ahead of the
    // calculation, so a refused time leaves `srday` as it was.
    if (!core::isTimeCellText(text::trimRight(cell == TimeCell::Start ? start : end)))
        return badTime();
    const QString salesno = employeeOf(row);
    const QDate date = lines_.valueAt(row, lines_.fieldIndex("outdate")).toDate();
    if (blank(start) || blank(end) || blank(salesno) || !date.isValid())
        return std::nullopt;
    punches::AttendanceStore store(db_);
    const shifts::ShiftCalendar calendar(store.shifts(), store.scheduleRowsOf(text::trimRight(salesno)), {},
                                         options_.schedule);
    // An empty result keeps the stored days, but 0 is a real result and is written: a complete
    // line on a day without a scheduled shift gets `srday` 0.
    if (const std::optional<double> days = outsideWorkFraction(start, end, salesno, date, calendar, options_.fraction))
        set(row, "srday", db::Value::numeric(*days));
    return std::nullopt;
}

// Without single-employee mode nothing is refused here; lines lacking an employee are left for
// `prepareSave` to drop. A missing header row is not a reason to refuse either.
std::optional<core::Message> OutsideLines::saveRefusal() const
{
    // Every line would fall to the blank-employee rule and the document be saved empty.
    if (options_.singleEmployee && header_.hasCurrentRow() && blank(header_.value("salesno").toText()))
        return core::Message{core::MessageKind::Information,
                             QCoreApplication::translate("absence::outside_documents", "員工代號不可為空白,請重新輸入")};
    return std::nullopt;
}

db::Status OutsideLines::prepareSave(const QString& number)
{
    const QString employee = header_.hasCurrentRow() ? header_.value("salesno").toText() : QString();
    // Dropped from the last up, so the positions of the lines before stay as they are.
    for (int p = lines_.rowCount() - 1; p >= 0; --p) {
        // Must precede the test below, which drops lines without an employee. In the other order,
        // a line that relies on the header for its employee would be lost.
        if (options_.singleEmployee)
            set(p, "salesno", db::Value::character(employee));
        if (lines_.valueAt(p, lines_.fieldIndex("line_no")).toNumber() != 0 && !blank(text(p, "salesno")))
            continue;
        lines_.goTo(p);
        // A failed delete stops the work at once: lines nearer the end may already be gone, and
        // the document number has not yet been written to the rest.
        if (db::Status s = lines_.deleteRow(); !s)
            return s;
    }
    // A second pass, so the number goes just to lines that stay.
    for (int p = 0; p < lines_.rowCount(); ++p)
        set(p, "outsno", db::Value::character(number));
    // The writes and deletes above moved the current row; the view is left on its first line.
    lines_.top();
    return {};
}

} // namespace deruriro::absence
