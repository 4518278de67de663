/*
 * Fills in the cells of the batch leave grid as the user leaves them and saves the grid as leave
 * documents, one header with one line per kept row. The cell handlers write to the grid alone. The
 * save reads the grid into plain records, checks them all, takes the document numbers, then
 * appends to two buffered views and saves both together. Every document of a save carries the same
 * batch number, and the grid is emptied of pending edits only after the commit.
 */
#include "absence/leave_batch.h"

#include "absence/leave_lines.h"
#include "absence/options_from_settings.h"
#include "core/document_kinds.h"
#include "core/leave_document.h"
#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "platform/db/data_session.h"
#include "platform/db/document.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"

#include <QCoreApplication>

namespace deruriro::absence {
namespace {

QString translated(const char* source) { return QCoreApplication::translate("absence::leave_batch", source); }

const QString kAttendance = u"VK"_qs;

const char* const kNoRows = QT_TRANSLATE_NOOP("absence::leave_batch", "無請假資料");
const char* const kTypedNumbering = QT_TRANSLATE_NOOP("absence::leave_batch", "請先將請假單號改為流水號，否則無法整批產生");
const char* const kNoType = QT_TRANSLATE_NOOP("absence::leave_batch", "假別未輸入請檢查");
// %1: the failure code's first two characters, the headers' write and the lines'.
const char* const kNotSaved = QT_TRANSLATE_NOOP("absence::leave_batch", "存檔不成功!請重存!(%1)");
const char* const kSaved = QT_TRANSLATE_NOOP("absence::leave_batch", "存檔完成");

db::Value chr(const QString& s) { return db::Value::character(s); }

// What the save reads of one grid row.
struct KeptRow {
    int position = 0;
    QDate tradedate;
    QString salesno, deptno, srtype, worktype, sttime, endtime, sender, srnote;
    double srday = 0;
    double srhour = 0;
};

// Reads by position, so the grid's current row does not move. The leave type is put into its
// stored form here, so the check and the write see the same value.
KeptRow readRow(const db::RowSet& grid, int position)
{
    const auto value = [&](const char* field) -> const db::Value& { return grid.valueAt(position, grid.fieldIndex(field)); };
    KeptRow r;
    r.position = position;
    r.tradedate = value("tradedate").toDate();
    r.salesno = value("salesno").toText();
    r.deptno = value("deptno").toText();
    r.srtype = storedLeaveType(value("srtype").toText());
    r.worktype = value("worktype").toText();
    r.sttime = value("sttime").toText();
    r.endtime = value("endtime").toText();
    r.sender = value("sender").toText();
    r.srnote = value("srnote").toText();
    r.srday = value("srday").toNumber();
    r.srhour = value("srhour").toNumber();
    return r;
}

// Writes to the current row and stops at the first failure, leaving the fields before it set; the
// save reverts both views in that case.
db::Status setAll(db::RowSet& rows, std::initializer_list<std::pair<const char*, db::Value>> values)
{
    for (const auto& [field, value] : values)
        if (db::Status s = rows.setValue(field, value); !s)
            return s;
    return {};
}

// One header and its one line, appended to the two views.
db::Status addDocument(db::RowSet& headers, db::RowSet& lines, const KeptRow& r, const QString& srno,
                       const QString& batchNumber, const QDate& workingDate)
{
    headers.appendRow();
    if (db::Status s = setAll(headers, {{"srno", chr(srno)},
                                        {"salesno", chr(r.salesno)},
                                        {"datadate", db::Value::date(workingDate)},
                                        {"deptno", chr(r.deptno)},
                                        {"srtype", chr(r.srtype)},
                                        {"sender", chr(r.sender)},
                                        {"slotno", chr(batchNumber)}});
        !s)
        return s;
    // The header totals come from the same function that sums many lines, here given a single one:
    // a row of 0.5 days on the 3rd is passed as just that day.
    const core::LeaveLineDays day{r.tradedate, r.srday};
    if (db::Status s = core::writeLeaveHeaderTotals(headers, core::leaveHeaderFromLines({&day, 1})); !s)
        return s;

    lines.appendRow();
    if (db::Status s = setAll(lines, {{"line_no", db::Value::numeric(1)},
                                      {"tradedate", db::Value::date(r.tradedate)},
                                      {"worktype", chr(r.worktype)},
                                      {"sttime", chr(r.sttime)},
                                      {"endtime", chr(r.endtime)},
                                      {"srday", db::Value::numeric(r.srday)},
                                      {"srnote", chr(r.srnote)},
                                      {"srhour", db::Value::numeric(r.srhour)},
                                      {"clsmark", db::Value::numeric(0)},
                                      {"slotno", chr(batchNumber)}});
        !s)
        return s;
    // Comes after the line's own fields and puts the document number, employee and leave type on
    // it, tying it to its header.
    return core::stampLeaveLine(lines, {srno, r.salesno, r.srtype});
}

} // namespace

LeaveBatchOptions leaveBatchOptionsFrom(const core::Settings& settings)
{
    LeaveBatchOptions o;
    o.fraction = fractionOptionsFrom(settings);
    o.hours = leaveHoursOptionsFrom(settings);
    // Any character but '0' shows the hours.
    o.hoursShown = settings.character(core::Mark::LeaveHoursBasis) != u'0';
    return o;
}

// Fourteen digits: working date 2024-03-05 at 08:07:09 gives 20240305080709. The date is the
// working date and need not be the day on which the time was read.
QString leaveBatchNumber(const QDate& workingDate, const QTime& now)
{
    return workingDate.toString(u"yyyyMMdd") + now.toString(u"HHmmss");
}

// -- the cells

LeaveBatchCells::LeaveBatchCells(db::Database& db, db::RowSet& grid, LeaveBatchOptions options)
    : db_(db), grid_(grid), options_(std::move(options))
{
}

QString LeaveBatchCells::text(int row, const char* field) const
{
    return grid_.valueAt(row, grid_.fieldIndex(field)).toText();
}

// An equal value is not written, so leaving a cell untouched does not mark the row as changed.
// setValue() works on the current row, so the guard puts the user's row back after the move.
void LeaveBatchCells::set(int row, const char* field, const db::Value& value)
{
    if (grid_.valueAt(row, grid_.fieldIndex(field)) == value)
        return;
    db::CurrentRowGuard keep(grid_);
    if (grid_.goTo(row))
        (void)grid_.setValue(field, value);
}

// Copies the date of the row above into a row without one. Row 0 has no row above and is left out,
// and a date already typed is kept.
void LeaveBatchCells::dateEntered(int row)
{
    if (row <= 0 || row >= grid_.rowCount())
        return;
    const int field = grid_.fieldIndex("tradedate");
    if (grid_.valueAt(row, field).toDate().isValid())
        return;
    const QDate above = grid_.valueAt(row - 1, field).toDate();
    if (above.isValid())
        set(row, "tradedate", db::Value::date(above));
}

// Fills the start and end from the shift, each only when blank, so a time typed by hand survives.
// A blank or unknown shift code changes nothing.
void LeaveBatchCells::shiftLeft(int row)
{
    if (row < 0 || row >= grid_.rowCount())
        return;
    const QString code = text::trimRight(text(row, "worktype"));
    if (code.isEmpty())
        return;
    punches::AttendanceStore store(db_);
    const shifts::ShiftCalendar shifts(store.shifts(), {}, {}, {});
    const shifts::ShiftRecord* shift = shifts.shift(code);
    if (!shift)
        return;
    if (text::trimBlanks(text(row, "sttime")).isEmpty())
        set(row, "sttime", chr(shift->sttime));
    if (text::trimBlanks(text(row, "endtime")).isEmpty())
        set(row, "endtime", chr(shift->endtime));
}

// Rebuilds the row as a LeaveLine and lets the shared time rule judge it. The returned message is
// the rule's own; a row out of range gives an empty one.
core::Message LeaveBatchCells::timeLeft(int row, TimeCell cell)
{
    if (row < 0 || row >= grid_.rowCount())
        return {};
    LeaveLine line{text(row, "worktype"), text(row, "sttime"), text(row, "endtime"),
                   grid_.valueAt(row, grid_.fieldIndex("srday")).toNumber(), false};
    // A copy, so the typed text stays as it was even if the rule changes the line.
    const QString typed = cell == TimeCell::Start ? line.sttime : line.endtime;
    punches::AttendanceStore store(db_);
    const shifts::ShiftCalendar shifts(store.shifts(), {}, {}, {});
    // The line goes in as a list of one, hence index 0. The rule works on this local line, so new
    // days reach the grid only through the set() below.
    const TimeCellOutcome outcome = timeCellLeft(TimeCellHook::BatchEntry, {&line, 1}, 0, cell, typed,
                                                 3, shifts, options_.fraction);
    if (outcome.daysWritten)
        set(row, "srday", db::Value::numeric(line.srday));
    return outcome.message;
}

// Works out the hours again from the days. The shifts are read only when the hours depend on the
// shift; otherwise, or with a blank code, leaveHours() gets a null shift.
void LeaveBatchCells::daysLeft(int row)
{
    if (row < 0 || row >= grid_.rowCount())
        return;
    const QString code = text::trimRight(text(row, "worktype"));
    const shifts::ShiftRecord* shift = nullptr;
    // Declared outside the block because `shift` comes from this calendar and is still used after
    // the block ends.
    shifts::ShiftCalendar shifts;
    if (!code.isEmpty() && options_.hours.basis == LeaveDayBasis::Shift) {
        punches::AttendanceStore store(db_);
        shifts = shifts::ShiftCalendar(store.shifts(), {}, {}, {});
        shift = shifts.shift(code);
    }
    const double days = grid_.valueAt(row, grid_.fieldIndex("srday")).toNumber();
    set(row, "srhour", db::Value::numeric(leaveHours(days, options_.hours, shift)));
}

// Adds the rows behind those already in the grid. Nothing is saved here; saveLeaveBatch() picks
// them up like typed rows.
void LeaveBatchCells::append(std::span<const LeaveBatchRow> rows)
{
    for (const LeaveBatchRow& r : rows) {
        grid_.appendRow();
        (void)setAll(grid_, {{"tradedate", db::Value::date(r.tradedate)},
                             {"salesno", chr(r.salesno)},
                             {"deptno", chr(r.deptno)},
                             {"srtype", chr(storedLeaveType(r.srtype))},
                             {"worktype", chr(r.worktype)},
                             {"sttime", chr(r.sttime)},
                             {"endtime", chr(r.endtime)},
                             {"srday", db::Value::numeric(r.srday)},
                             {"srhour", db::Value::numeric(r.srhour)},
                             {"sender", chr(r.sender)},
                             {"srnote", chr(r.srnote)}});
    }
}

// -- the save

LeaveBatchSaved saveLeaveBatch(db::Database& db, core::MessageService& messages, const core::Settings& settings,
                               db::RowSet& grid, const QString& batchNumber, const QDate& workingDate)
{
    LeaveBatchSaved out;
    // Sets the message and returns a copy of the whole outcome, so an early return still carries
    // any numbers taken so far.
    const auto say = [&out](core::MessageKind kind, const QString& text) {
        out.message = {kind, text};
        return out;
    };
    std::vector<KeptRow> kept;
    for (int i = 0; i < grid.rowCount(); ++i) {
        KeptRow r = readRow(grid, i);
        // A row without a valid date or with a blank employee is passed over without a message;
        // the kept rows stay in grid order.
        if (r.tradedate.isValid() && !text::trimBlanks(r.salesno).isEmpty())
            kept.push_back(std::move(r));
    }
    if (kept.empty())
        return say(core::MessageKind::Information, translated(kNoRows));
    if (!core::numberingOf(settings, core::DocumentKind::Leave).serial)
        return say(core::MessageKind::Information, translated(kTypedNumbering));
    // One row without a usable type refuses the whole batch. This runs before the numbers are
    // taken, so a refused batch uses none up.
    for (const KeptRow& r : kept)
        if (leaveTypeRefusal(r.srtype))
            return say(core::MessageKind::Information, translated(kNoType));

    // Each number in its own short transaction, never inside the write's.
    for (size_t i = 0; i < kept.size(); ++i) {
        const db::Result<QString> taken = core::takeDocumentNumber(db, messages, settings, core::DocumentKind::Leave);
        if (!taken)
            return say(core::MessageKind::Stop, taken.error().message);
        out.numbers << *taken;
    }

    db::DataSession session(db);
    const auto opened = [&](const char* table) {
        // No existing rows are asked for, since the save only appends; table buffering holds the
        // new rows back until the document is saved.
        return session.openTable(kAttendance, QString::fromLatin1(table), db::Buffering::Table, db::RowsAsked::none());
    };
    const db::Result<db::RowSet*> headers = opened("SREST");
    // If the headers did not open, their failed result is reused and the second open is skipped;
    // the check below then reports the error of whichever open failed.
    const db::Result<db::RowSet*> lines = headers ? opened("SRITEM") : headers;
    if (!headers || !lines)
        return say(core::MessageKind::Stop, (headers ? lines : headers).error().message);
    // kept[i] belongs with out.numbers[i], as the numbers were taken in the same order. If one
    // document fails, both views drop all their rows and none of the batch is written.
    for (size_t i = 0; i < kept.size(); ++i)
        if (db::Status s = addDocument(**headers, **lines, kept[i], out.numbers[qsizetype(i)], batchNumber, workingDate); !s) {
            (*headers)->revertAll();
            (*lines)->revertAll();
            return say(core::MessageKind::Stop, s.error().message);
        }

    // Headers and lines go through one save, so a header is not committed without its line.
    const db::SaveOutcome saved = db::Document::withLines(**headers, {*lines}).save();
    if (!saved.committed())
        return say(core::MessageKind::Information, translated(kNotSaved).arg(saved.failureCode.left(2)));
    // Reached only after the commit: on a failed save the rows stay in the grid and can be saved
    // again. Pending edits are dropped first, then the grid is read afresh.
    if (grid.hasChanges())
        grid.revertAll();
    (void)grid.requery();
    out.saved = true;
    return say(core::MessageKind::Information, translated(kSaved));
}

} // namespace deruriro::absence
