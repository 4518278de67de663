/*
 * Moves a schedule document between its row buffers and a draft, and runs the save's preparation
 * on it. Writing back matches rows by pkno: buffered rows the draft no longer holds are deleted,
 * new ones inserted, and the rest updated where values differ. The save path reads a draft, cleans
 * and numbers it, applies it to the buffers, settles the dates and then checks the same rows
 * against the database. Setting values moves the buffer's current row; applying a whole draft puts
 * it back at the top.
 */
#include "shifts/schedule_buffers.h"

#include <QHash>
#include <QSet>

namespace deruriro::shifts {
namespace {

// Column positions are looked up once per pass, so a loop over many rows does not search by name
// for each value. A negative position stands for a column the buffer lacks: reading then gives an
// empty text, or 0 for restmark, and writing passes the column over.
struct Fields {
    int tradeno, line_no, salesno, deptno, worktype, datadate, pkno, sttime2, endtime2, addtime2, outtime2, restmark;
    explicit Fields(const db::RowSet& v)
        : tradeno(v.fieldIndex("tradeno")), line_no(v.fieldIndex("line_no")), salesno(v.fieldIndex("salesno")),
          deptno(v.fieldIndex("deptno")), worktype(v.fieldIndex("worktype")), datadate(v.fieldIndex("datadate")),
          pkno(v.fieldIndex("pkno")), sttime2(v.fieldIndex("sttime2")), endtime2(v.fieldIndex("endtime2")),
          addtime2(v.fieldIndex("addtime2")), outtime2(v.fieldIndex("outtime2")), restmark(v.fieldIndex("restmark"))
    {
    }
};

// Compares with the current row, so the caller must have moved to the right one first.
db::Status setIfChanged(db::RowSet& v, int field, const db::Value& value)
{
    if (field < 0 || v.value(field) == value)
        return {};
    return v.setValue(field, value);
}

ScheduleRow rowAt(const db::RowSet& lines, const Fields& f, int position)
{
    const auto text = [&](int field) { return field < 0 ? QString() : lines.valueAt(position, field).toText(); };
    ScheduleRow r;
    r.tradeno = text(f.tradeno);
    r.line_no = lines.valueAt(position, f.line_no).toNumber();
    r.salesno = text(f.salesno);
    r.deptno = text(f.deptno);
    r.worktype = text(f.worktype);
    r.datadate = lines.valueAt(position, f.datadate).toDate();
    r.pkno = int(lines.valueAt(position, f.pkno).toNumber());
    r.sttime2 = text(f.sttime2);
    r.endtime2 = text(f.endtime2);
    r.addtime2 = text(f.addtime2);
    r.outtime2 = text(f.outtime2);
    r.restmark = f.restmark < 0 ? 0 : int(lines.valueAt(position, f.restmark).toNumber());
    return r;
}

db::Status setRowAt(db::RowSet& lines, const Fields& f, int position, const ScheduleRow& r)
{
    // If the buffer cannot move to the position, nothing is set and the status is still success.
    if (!lines.goTo(position))
        return {};
    using db::Value;
    for (const auto& [field, value] :
         {std::pair{f.tradeno, Value::character(r.tradeno)}, std::pair{f.line_no, Value::numeric(r.line_no)},
          std::pair{f.salesno, Value::character(r.salesno)}, std::pair{f.deptno, Value::character(r.deptno)},
          std::pair{f.worktype, Value::character(r.worktype)}, std::pair{f.datadate, Value::date(r.datadate)},
          std::pair{f.pkno, Value::integer(r.pkno)}, std::pair{f.sttime2, Value::character(r.sttime2)},
          std::pair{f.endtime2, Value::character(r.endtime2)}, std::pair{f.addtime2, Value::character(r.addtime2)},
          std::pair{f.outtime2, Value::character(r.outtime2)}, std::pair{f.restmark, Value::integer(r.restmark)}})
        if (db::Status s = setIfChanged(lines, field, value); !s)
            return s;
    return {};
}

} // namespace

ScheduleRow rowAt(const db::RowSet& lines, int position)
{
    return rowAt(lines, Fields(lines), position);
}

// Right after this call, draft index and buffer position are equal. Rows with a zero id or line
// number are taken over as they are; prepareForSave deals with them later.
ScheduleDraft readDraft(const db::RowSet& header, const db::RowSet& lines)
{
    ScheduleDraft draft;
    draft.imaxno = int(header.value("imaxno").toNumber());
    draft.rows.reserve(size_t(lines.rowCount()));
    const Fields f(lines);
    for (int p = 0; p < lines.rowCount(); ++p)
        draft.rows.push_back(rowAt(lines, f, p));
    return draft;
}

db::Status setRowAt(db::RowSet& lines, int position, const ScheduleRow& r)
{
    return setRowAt(lines, Fields(lines), position, r);
}

db::Status applyDraft(db::RowSet& header, db::RowSet& lines, const ScheduleDraft& draft)
{
    if (db::Status s = setIfChanged(header, header.fieldIndex("imaxno"), db::Value::integer(draft.imaxno)); !s)
        return s;
    QHash<int, size_t> byId;
    // Rows with id 0 are left out here and inserted as new ones below. If two draft rows share an
    // id, the later one takes its place in the hash and the earlier counts as new.
    for (size_t i = 0; i < draft.rows.size(); ++i)
        if (draft.rows[i].pkno != 0)
            byId.insert(draft.rows[i].pkno, i);
    // The buffered rows whose id the draft still holds stay; the others go. From the end, as the
    // positions after a deleted row move up.
    const int pkno = lines.fieldIndex("pkno");
    // Marks the draft rows that already have a buffered row. It also settles repeated ids in the
    // buffer: the one nearest the end is kept, the others are deleted.
    std::vector<bool> kept(draft.rows.size(), false);
    for (int p = lines.rowCount() - 1; p >= 0; --p) {
        const int id = int(lines.valueAt(p, pkno).toNumber());
        auto found = id != 0 ? byId.constFind(id) : byId.constEnd();
        if (found != byId.constEnd() && !kept[*found]) {
            kept[*found] = true;
            continue;
        }
        lines.goTo(p);
        if (db::Status s = lines.deleteRow(); !s)
            return s;
    }
    // Kept rows are in the buffer's order; new rows go in at their place in the draft.
    const Fields f(lines);
    // With buffered ids 1, 2, 3 and a draft of 1, 3 and a new row, the pass above deletes position
    // 1 and this loop inserts at position 2. The ascending order matters: the rows before i are
    // final by then, so buffer position i belongs to draft row i when it is written.
    for (size_t i = 0; i < draft.rows.size(); ++i) {
        if (!kept[i])
            lines.insertRow(int(i));
        if (db::Status s = setRowAt(lines, f, int(i), draft.rows[i]); !s)
            return s;
    }
    if (lines.rowCount() > 0)
        lines.top();
    return {};
}

db::Result<PreparedSave> prepareScheduleSave(db::Database& db, db::RowSet& header, db::RowSet& lines,
                                             const QString& tradeno, const QDate& documentDate, bool oneDay,
                                             core::DateFormat dateFormat)
{
    // The stored rows as they were read, by their row ids: in one-day mode they keep their dates
    // unless the document's date itself changed.
    QSet<qint64> untouched;
    // Without a current header row there is no original date to compare with, and an appended one
    // has no stored date; both count as changed. The first test must stay first, as the other two
    // ask about the current row.
    const bool dateChanged = !header.hasCurrentRow() || header.state() == db::RowState::Appended
                             || documentDate != header.original(header.fieldIndex("datadate")).toDate();
    // Has to run before applyDraft, whose stamping and numbering can change a clean row. Row ids
    // are remembered instead of positions, because rows are deleted and inserted in between.
    if (oneDay && !dateChanged)
        for (int p = 0; p < lines.rowCount(); ++p)
            if (lines.stateAt(p) == db::RowState::Clean && lines.goTo(p))
                untouched.insert(lines.rowId());
    ScheduleDraft draft = readDraft(header, lines);
    // With true here, the document's date would also go into the untouched rows, which must keep
    // theirs; the loop below dates the others.
    prepareForSave(draft, tradeno, documentDate, false);
    if (db::Status s = applyDraft(header, lines, draft); !s)
        return s.error();
    // After applyDraft the buffer's rows stand in the draft's order.
    if (oneDay) {
        const Fields f(lines);
        for (int p = 0; p < lines.rowCount() && p < int(draft.rows.size()); ++p) {
            if (!lines.goTo(p) || untouched.contains(lines.rowId()))
                continue;
            // The draft takes the date too, because the check further down reads draft.rows and
            // not the buffer.
            draft.rows[size_t(p)].datadate = documentDate;
            if (db::Status s = setIfChanged(lines, f.datadate, db::Value::date(documentDate)); !s)
                return s.error();
        }
        if (lines.rowCount() > 0)
            lines.top();
    }
    PreparedSave out;
    // The buffers are already updated at this point, so rows dropped by the preparation are gone
    // from them even when none are left to check.
    if (draft.rows.empty())
        return out;
    auto refs = loadScheduleReferences(db);
    if (!refs)
        return refs.error();
    auto check = checkScheduleRows(db, *refs, draft.rows, tradeno);
    if (!check)
        return check.error();
    out.notes = checkMessages(*check, CheckReport::Save, dateFormat);
    out.stopsSave = check->stopsSave();
    return out;
}

} // namespace deruriro::shifts
