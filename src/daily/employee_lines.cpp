/*
 * Edits, totals and saves a buffered view of one employee's lines in a batch. A new line carries
 * number 0 until the save, which takes that 0 as the sign that a number is still due and counts on
 * from the highest one stored. Values are set in the view's current row, so the save moves to a
 * row before changing it, while the totals read by position and leave the current row alone.
 */
#include "daily/employee_lines.h"

#include "platform/db/query.h"
#include "punches/batch_store.h"

namespace deruriro::daily {
namespace {

// The value has to match the type the view gives the field. For an integer field a fraction is cut
// off, so 3.7 becomes 3.
db::Value numberFor(const db::RowSet& rows, int field, double v)
{
    return rows.fields().at(size_t(field)).field.type == db::FieldType::Integer ? db::Value::integer(qint32(v))
                                                                               : db::Value::numeric(v);
}

} // namespace

bool insertLineAfterCurrent(db::RowSet& lines)
{
    const int current = lines.position();
    if (current < 0)
        return false;
    // The insertion makes the new row current, which is why the number set next lands in it and
    // not in the line above.
    lines.insertRow(current + 1);
    (void)lines.setValue("line_no", numberFor(lines, lines.fieldIndex("line_no"), 0));
    return true;
}

bool deleteCurrentLine(db::RowSet& lines)
{
    const int current = lines.position();
    if (current < 0 || !lines.deleteRow())
        return false;
    lines.goTo(std::max(0, current - 1));
    return true;
}

LineTotals lineTotals(const db::RowSet& lines)
{
    LineTotals t;
    const int addno = lines.fieldIndex("addno");
    const int lateno = lines.fieldIndex("lateno");
    const int leftno = lines.fieldIndex("leftno");
    std::array<int, 6> notes{};
    for (size_t i = 0; i < notes.size(); ++i)
        notes[i] = lines.fieldIndex(u"pnote%1"_qs.arg(i + 1));
    for (int p = 0; p < lines.rowCount(); ++p) {
        t.overtimeHours += lines.valueAt(p, addno).toNumber();
        t.lateMinutes += lines.valueAt(p, lateno).toNumber();
        t.earlyMinutes += lines.valueAt(p, leftno).toNumber();
        for (size_t i = 0; i < notes.size(); ++i)
            t.notes[i] += lines.valueAt(p, notes[i]).toNumber();
    }
    return t;
}

// The number of the batch's first row of `table` in the select's order; 0 without a row.
static db::Result<double> firstNumber(db::Select select, const QString& tradeno)
{
    const db::Result<std::optional<std::vector<db::Value>>> row =
        select.equals(u"tradeno"_qs, db::Value::character(tradeno)).first();
    if (!row)
        return row.error();
    return *row ? (**row)[0].toNumber() : 0;
}

db::Result<bool> batchNoAutoCalc(db::Database& db, const QString& tradeno)
{
    db::Select batch(db, punches::kAttendanceContainer, u"DAYIN"_qs);
    const db::Result<double> nosum = firstNumber(batch.fields({u"nosum"_qs}), tradeno);
    if (!nosum)
        return nosum.error();
    // A batch without a row reads as 0 and so counts as computed automatically, as does any value
    // other than 1.
    return *nosum == 1;
}

db::Result<double> highestLineNumber(db::Database& db, const QString& tradeno)
{
    const QString lineNo = u"line_no"_qs;
    db::Select lines(db, punches::kAttendanceContainer, u"DAYITEM"_qs);
    // Sorted downwards, so the first row holds the highest number.
    return firstNumber(lines.fields({lineNo}).orderBy(lineNo, true), tradeno);
}

db::Status saveEmployeeLines(db::Database& db, db::RowSet& lines, const QString& tradeno, const QString& salesno)
{
    // Failure exits go through here, so the deletions and numbers this function puts into the
    // buffer are undone together with the user's own edits.
    const auto failed = [&lines](const db::Error& e) {
        lines.revertAll();
        return db::Status(e);
    };
    db::Result<db::Transaction> tx = db.begin();
    if (!tx)
        return failed(tx.error());
    const db::Result<double> highest = highestLineNumber(db, tradeno);
    if (!highest) {
        tx->rollback();
        return failed(highest.error());
    }
    const int dateField = lines.fieldIndex("datadate");
    // Runs from the end because a deletion moves up the rows behind it, which have been checked by
    // then. Lines without a date go before the numbering and so use up no number.
    for (int p = lines.rowCount() - 1; p >= 0; --p) {
        if (lines.valueAt(p, dateField).toDate().isValid())
            continue;
        lines.goTo(p);
        (void)lines.deleteRow();
    }
    const int lineField = lines.fieldIndex("line_no");
    double next = *highest;
    for (int p = 0; p < lines.rowCount(); ++p) {
        lines.goTo(p);
        (void)lines.setValue("tradeno", db::Value::character(tradeno));
        (void)lines.setValue("salesno", db::Value::character(salesno));
        // With 12 as the highest stored number, lines shown as 3, 0, 7, 0 become 3, 13, 7, 14. An
        // empty batch starts at 1.
        if (lines.valueAt(p, lineField).toNumber() == 0)
            (void)lines.setValue(lineField, numberFor(lines, lineField, ++next));
    }
    if (db::Status s = lines.write(*tx, db::WriteMode::Forced); !s) {
        tx->rollback();
        return failed(s.error());
    }
    if (db::Status s = tx->commit(); !s)
        return failed(s.error());
    return {};
}

} // namespace deruriro::daily
