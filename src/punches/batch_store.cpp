/*
 * Writes an attendance batch and finds an earlier one by its import file name. save() wraps
 * write() in a transaction of its own, while write() alone works inside the caller's. Within
 * write(), one decision, whether any line has a non-zero note, fixes both the column list and the
 * values put in each row, so lineFields() and fillLine() must be given the same flag.
 * findImportedBatch() reads headers with the same field list that write() stores them with.
 */
#include "punches/batch_store.h"

#include "platform/db/batch_inserter.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::punches {
namespace {

const QString kHeaderTable = u"DAYIN"_qs;
const QString kLineTable = u"DAYITEM"_qs;

const QStringList kHeaderFields{"tradeno", "tradedate", "nosum", "importfile"};

// The names stand in the order fillLine() writes its values: 19 fixed ones, then pnote1 to pnote20
// when notes are wanted, 39 in all.
QStringList lineFields(bool withNotes)
{
    QStringList fields{"tradeno", "datadate", "salesno", "incardno", "line_no", "deptno",  "worktype",
                       "holdchk", "sttime",   "endtime", "addtime",  "outtime", "addno",   "lateno",
                       "leftno",  "rem",      "clsmark", "rintime",  "nochk"};
    if (withNotes)
        for (int i = 1; i <= 20; ++i)
            fields << u"pnote%1"_qs.arg(i);
    return fields;
}

// One non-zero note on a single line is enough to have the note columns written for the whole
// batch.
bool hasNotes(const std::vector<AttendanceLine>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const AttendanceLine& l) {
        return std::any_of(l.pnote.begin(), l.pnote.end(), [](double n) { return n != 0; });
    });
}

// `row` must already have one slot per name of lineFields() for the same flag; nothing here grows
// it. With notes, pnote fills slots 19 to 38, so it has to hold 20 values.
void fillLine(const AttendanceLine& l, bool withNotes, std::vector<db::Value>& row)
{
    using db::Value;
    size_t i = 0;
    row[i++] = Value::character(l.tradeno);
    row[i++] = Value::date(l.datadate);
    row[i++] = Value::character(l.salesno);
    row[i++] = Value::character(l.incardno);
    row[i++] = Value::numeric(l.line_no);
    row[i++] = Value::character(l.deptno);
    row[i++] = Value::character(l.worktype);
    row[i++] = Value::numeric(l.holdchk);
    row[i++] = Value::character(l.sttime);
    row[i++] = Value::character(l.endtime);
    row[i++] = Value::character(l.addtime);
    row[i++] = Value::character(l.outtime);
    row[i++] = Value::numeric(l.addno);
    row[i++] = Value::numeric(l.lateno);
    row[i++] = Value::numeric(l.leftno);
    row[i++] = Value::character(l.rem);
    row[i++] = Value::numeric(l.clsmark);
    row[i++] = Value::character(l.rintime);
    row[i++] = Value::integer(l.nochk);
    if (withNotes)
        for (double note : l.pnote)
            row[i++] = Value::numeric(note);
}

} // namespace

SaveResult BatchStore::save(const BatchHeader& header, const std::vector<AttendanceLine>& lines)
{
    // Begin, write and commit end in one status, so a commit that fails is reported just like a
    // refused insert.
    const db::Status written = [&]() -> db::Status {
        auto tx = db_.begin();
        if (!tx)
            return tx.error();
        // An early return leaves `tx` uncommitted: it rolls back and neither table keeps a row.
        if (db::Status s = write(*tx, header, lines); !s)
            return s;
        return tx->commit();
    }();
    if (written)
        return {true, {}};
    const db::Error& e = written.error();
    return {false, e.detail.isEmpty() || e.message.contains(e.detail) ? e.message
                                                                       : e.message + u" ("_qs + e.detail + u')'};
}

db::Status BatchStore::write(db::Transaction& tx, const BatchHeader& header, const std::vector<AttendanceLine>& lines)
{
    // The counters are 0 on every imported line; a column left out takes its empty value, 0.
    const bool withNotes = hasNotes(lines);
    const QStringList itemFields = lineFields(withNotes);
    // Both inserts are prepared before the first row goes in, so a table or field that cannot be
    // prepared stops the batch with nothing written.
    auto headerInsert = db_.prepareInsert(container_, kHeaderTable, kHeaderFields);
    if (!headerInsert)
        return headerInsert.error();
    auto lineInsert = db::BatchInserter::prepare(db_, container_, kLineTable, itemFields);
    if (!lineInsert)
        return lineInsert.error();

    const db::Value head[] = {db::Value::character(header.tradeno), db::Value::date(header.tradedate),
                              db::Value::integer(header.nosum), db::Value::character(header.importfile)};
    if (auto r = headerInsert->insert(tx, head); !r)
        return r.error();
    // One buffer serves all lines; fillLine() overwrites every slot, so no value carries over from
    // the line before.
    std::vector<db::Value> row(size_t(itemFields.size()));
    for (const AttendanceLine& line : lines) {
        fillLine(line, withNotes, row);
        if (db::Status s = lineInsert->add(tx, row); !s)
            return s;
    }
    // The line insert is finished before the caller commits, and its status counts as the result
    // of the whole write.
    return lineInsert->finish(tx);
}

db::Result<std::optional<BatchHeader>> findImportedBatch(db::Database& db, const QString& key, const QString& container)
{
    const db::Value wanted = db::Value::character(text::trimBlanks(key));
    // Contains only narrows the candidates: key "A.TXT" also fetches "DATA.TXT", which the whole
    // comparison in the loop drops. The order by tradeno makes the first match the lowest number.
    db::Rows rows = db::Select(db, container, kHeaderTable)
                        .fields(kHeaderFields)
                        .where(u"importfile"_qs, db::Compare::Contains, wanted)
                        .orderBy(u"tradeno"_qs)
                        .rows();
    // The name as the field stores it: a long one was cut when its batch was saved. Blanks around a
    // stored name do not count, so the names holding it are compared whole.
    const QString name = rows.ok() ? db::normalize(rows.fields()[3], wanted).value().toText() : QString();
    std::optional<BatchHeader> found;
    for (const db::Row& row : rows) {
        if (text::trimBlanks(row.text(3)) != name)
            continue;
        found = BatchHeader{row.text(0), row.value(1).toDate(), int(row.integer(2)), row.text(3)};
        break;
    }
    // Checked again after the loop, because the rows can fail while being fetched; the error then
    // wins over a missing match.
    if (!rows.ok())
        return rows.error();
    return found;
}

} // namespace deruriro::punches
