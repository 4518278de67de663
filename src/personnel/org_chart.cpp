/*
 * Reads departments for the organisation chart, readies the chart's lines for saving and fills the
 * work tables behind its two lists. deeperDepartments holds the one query by level; the check of a
 * typed child and the department list both use it, so they agree on which departments lie below a
 * level. For the lines, a line_no of 0 marks a row not yet entered: enterLineCell replaces it with
 * a number, and prepareChartLines leaves out the rows that still have it.
 */
#include "personnel/org_chart.h"

#include "personnel/buffer_rows.h"
#include "personnel/missing_table.h"
#include "personnel/work_tables.h"
#include "platform/db/query.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::personnel {
namespace {

constexpr int kCodeWidth = 10; // DEPT.deptno, DEPTORG.orgno

QString codeText(const QString& typed) { return text::trimRight(text::cutToWidth(typed, kCodeWidth)); }

} // namespace

db::Result<std::vector<Department>> deeperDepartments(db::Database& db, double level, const QString& prefix)
{
    if (!db.table(u"RZ"_qs, u"DEPT"_qs))
        return missingTable(u"DEPT"_qs);
    db::Select select(db, u"RZ"_qs, u"DEPT"_qs);
    select.fields({u"deptno"_qs, u"deptname"_qs, u"deptleve"_qs, u"charger"_qs})
        .where(u"deptleve"_qs, db::Compare::Greater, db::Value::numeric(level))
        .orderBy(u"deptno"_qs);
    // A blank prefix adds no condition, so every department deeper than the level is read. The
    // select is run by rows() below, so a condition can still join after the order is set.
    if (const QString start = text::trimBlanks(prefix); !start.isEmpty())
        select.where(u"deptno"_qs, db::Compare::BeginsWith, db::Value::character(start));
    std::vector<Department> out;
    db::Rows rows = select.rows();
    for (const db::Row& row : rows)
        out.push_back({row.value(0).toText(), row.value(1).toText(), row.value(2).toNumber(), row.value(3).toText()});
    if (!rows.ok())
        return rows.error();
    return out;
}

db::Result<std::optional<Department>> childDepartment(db::Database& db, double level, const QString& typed)
{
    const QString code = codeText(typed);
    // The code serves as a prefix to narrow the read, and the loop then asks for equality: "D1"
    // may bring D1, D10 and D12, of which just D1 is taken. Nothing is returned both for an
    // unknown code and for a department that is not deeper than the level.
    db::Result<std::vector<Department>> deeper = deeperDepartments(db, level, code);
    if (!deeper)
        return deeper.error();
    for (const Department& d : *deeper)
        if (text::compareBig5(d.deptno, code) == 0)
            return std::optional<Department>(d);
    return std::optional<Department>();
}

db::Result<NodeDepartment> nodeDepartment(db::Database& db, const QString& orgno)
{
    if (!db.table(u"RZ"_qs, u"DEPT"_qs))
        return missingTable(u"DEPT"_qs);
    db::Result<db::KeyedRead> read =
        db::KeyedRead::prepare(db, u"RZ"_qs, u"DEPT"_qs, u"deptno"_qs, {u"deptname"_qs, u"deptleve"_qs});
    if (!read)
        return read.error();
    // The result has two layers: a failed read is an error, while a code without a department is a
    // success holding nothing and gives an empty NodeDepartment.
    const db::Result<std::optional<std::vector<db::Value>>> found = read->find(db::Value::character(orgno));
    if (!found)
        return found.error();
    if (!*found)
        return NodeDepartment{};
    // The positions follow the field list given to prepare: the name first, then the level.
    return NodeDepartment{(**found)[0].toText(), (**found)[1].toNumber()};
}

db::Result<bool> enterLineCell(db::RowSet& lines, int position, int column, framework::ScreenState state)
{
    // Just the first column of an existing row gives a number, and only while the screen can be
    // edited. True comes back solely when a number was written, so false also covers a row that
    // already has one.
    if (column != 0 || !framework::inputsEditable(state) || position < 0 || position >= lines.rowCount())
        return false;
    const int number = lines.fieldIndex("line_no");
    if (lines.valueAt(position, number).toNumber() != 0)
        return false;
    // setValue works on the current row, so the row has to be made current first; the guard is set
    // up before that move.
    db::CurrentRowGuard keep(lines);
    lines.goTo(position);
    // Positions count from 0 and line numbers from 1, so entering the row at position 2 gives it
    // number 3.
    if (db::Status s = lines.setValue(number, db::Value::numeric(position + 1)); !s)
        return s.error();
    return true;
}

db::Status prepareChartLines(db::RowSet& lines, const QString& orgno, const QDate& datadate)
{
    const int code = lines.fieldIndex("orgno");
    const int date = lines.fieldIndex("datadate");
    const int number = lines.fieldIndex("line_no");
    std::vector<BufferRow> kept;
    for (BufferRow& row : shownRows(lines)) {
        // Rows never entered are dropped here, before the key is filled in, so they are not saved
        // as empty lines of the chart.
        if (row[size_t(number)].toNumber() == 0)
            continue;
        row[size_t(code)] = db::Value::character(orgno);
        row[size_t(date)] = db::Value::date(datadate);
        kept.push_back(std::move(row));
    }
    // Sorted by the typed number and then renumbered without gaps: lines numbered 5, 2 and 2
    // become 2, 2 and 5 and are stored as 1, 2 and 3. The stable sort keeps the two equal ones in
    // grid order.
    std::stable_sort(kept.begin(), kept.end(), [number](const BufferRow& a, const BufferRow& b) {
        return a[size_t(number)].toNumber() < b[size_t(number)].toNumber();
    });
    for (size_t i = 0; i < kept.size(); ++i)
        kept[i][size_t(number)] = db::Value::numeric(double(i + 1));
    return replaceRows(lines, kept);
}

db::Result<db::RowSet*> buildDepartmentList(db::DataSession& session, const QString& table, double level,
                                            const QString& prefix)
{
    db::Database& db = session.database();
    const db::TableDef* dept = db.table(u"RZ"_qs, u"DEPT"_qs);
    if (!dept)
        return missingTable(u"DEPT"_qs);
    db::Result<std::vector<Department>> deeper = deeperDepartments(db, level, prefix);
    if (!deeper)
        return deeper.error();
    db::TableDef list{table, {}, {}};
    // The outer loop runs over the names, so the columns stand in this order whatever the order in
    // DEPT, and the values inserted below match them by position. Type and width come from DEPT's
    // definition.
    for (const char* name : {"deptno", "deptname", "deptleve", "charger"})
        for (const db::FieldDef& f : dept->fields)
            if (f.name.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
                list.fields.push_back(f);
    return makeWorkTable(session, list, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        for (const Department& d : *deeper) {
            const db::Value row[] = {db::Value::character(d.deptno), db::Value::character(d.deptname),
                                     db::Value::numeric(d.deptleve), db::Value::character(d.charger)};
            if (const db::Result<qint64> r = insert.insert(tx, row); !r)
                return r.error();
        }
        return {};
    });
}

db::Result<db::RowSet*> buildNodeList(db::DataSession& session, const QString& table)
{
    db::Database& db = session.database();
    const db::TableDef* nodes = db.table(u"RZ"_qs, u"DEPTORG"_qs);
    if (!nodes)
        return missingTable(u"DEPTORG"_qs);
    db::Rows stored = db::Select(db, u"RZ"_qs, u"DEPTORG"_qs).orderBy(u"orgno"_qs).rows();
    // The work table takes DEPTORG's fields as they are, so a stored row can be inserted without
    // rearranging its values.
    return makeWorkTable(session, db::TableDef{table, nodes->fields, {}},
                         [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
                             for (const db::Row& row : stored)
                                 if (const db::Result<qint64> r = insert.insert(tx, row.values()); !r)
                                     return r.error();
                             // The loop also ends when reading fails, so the read's status is the
                             // answer; returning success here would pass off a partial list as the
                             // whole.
                             return stored.status();
                         });
}

} // namespace deruriro::personnel
