#include "personnel/org_chart.h"

#include "personnel/buffer_rows.h"
#include "personnel/work_tables.h"
#include "platform/db/database.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::personnel {
namespace {

constexpr int kCodeWidth = 10; // DEPT.deptno, DEPTORG.orgno

db::Error missingTable(const QString& table)
{
    return {db::ErrorKind::Definition, u"找不到檔案(%1)"_qs.arg(table), u"File not found(%1)"_qs.arg(table), table};
}

QString codeText(const QString& typed) { return text::trimRight(text::cutToWidth(typed, kCodeWidth)); }

// The ORDER BY of a text column and then entry order, in the engine's Big5 order.
QString byCode(const db::Database& db, const char* column)
{
    return db.dialect().orderSql(db.quoteName(QString::fromLatin1(column)), db::FieldType::Character) + u", "_qs
           + db.quoteName(QString::fromLatin1(db::kRowIdColumn));
}

} // namespace

db::Result<std::vector<Department>> deeperDepartments(db::Database& db, double level, const QString& prefix)
{
    if (!db.table(u"RZ"_qs, u"DEPT"_qs))
        return missingTable(u"DEPT"_qs);
    const QString start = text::trimBlanks(prefix);
    QString sql = u"SELECT %1, %2, %3, %4 FROM %5 WHERE %3 > ?"_qs.arg(
        db.quoteName(u"deptno"_qs), db.quoteName(u"deptname"_qs), db.quoteName(u"deptleve"_qs),
        db.quoteName(u"charger"_qs), db.qualifiedTable(u"RZ"_qs, u"DEPT"_qs));
    if (!start.isEmpty())
        sql += u" AND begins_with(%1, ?)"_qs.arg(db.quoteName(u"deptno"_qs));
    sql += u" ORDER BY "_qs + byCode(db, "deptno");
    db::Result<db::Statement> stmt = db.prepare(sql);
    if (!stmt)
        return stmt.error();
    stmt->bind(1, db::Value::numeric(level));
    if (!start.isEmpty())
        stmt->bind(2, db::Value::character(start));
    std::vector<Department> out;
    for (;;) {
        const db::Result<bool> more = stmt->next();
        if (!more)
            return more.error();
        if (!*more)
            return out;
        out.push_back({stmt->text(0), stmt->text(1), stmt->number(2), stmt->text(3)});
    }
}

db::Result<std::optional<Department>> childDepartment(db::Database& db, double level, const QString& typed)
{
    const QString code = codeText(typed);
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
    db::Result<db::Statement> stmt = db.prepare(u"SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %5 LIMIT 1"_qs.arg(
        db.quoteName(u"deptname"_qs), db.quoteName(u"deptleve"_qs), db.qualifiedTable(u"RZ"_qs, u"DEPT"_qs),
        db.quoteName(u"deptno"_qs), db.quoteName(QString::fromLatin1(db::kRowIdColumn))));
    if (!stmt)
        return stmt.error();
    stmt->bind(1, db::Value::character(codeText(orgno)));
    const db::Result<bool> found = stmt->next();
    if (!found)
        return found.error();
    if (!*found)
        return NodeDepartment{};
    return NodeDepartment{stmt->text(0), stmt->number(1)};
}

db::Result<bool> enterLineCell(db::RowSet& lines, int position, int column, framework::ScreenState state)
{
    if (column != 0 || !framework::inputsEditable(state) || position < 0 || position >= lines.rowCount())
        return false;
    const int number = lines.fieldIndex("line_no");
    if (lines.valueAt(position, number).toNumber() != 0)
        return false;
    db::CurrentRowGuard keep(lines);
    lines.goTo(position);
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
        if (row[size_t(number)].toNumber() == 0)
            continue;
        row[size_t(code)] = db::Value::character(orgno);
        row[size_t(date)] = db::Value::date(datadate);
        kept.push_back(std::move(row));
    }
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
    QStringList columns;
    for (const db::FieldDef& f : nodes->fields)
        columns << db.quoteName(f.name);
    db::Result<db::Statement> stmt = db.prepare(u"SELECT %1 FROM %2 ORDER BY %3"_qs.arg(
        columns.join(u", "), db.qualifiedTable(u"RZ"_qs, u"DEPTORG"_qs), byCode(db, "orgno")));
    if (!stmt)
        return stmt.error();
    return makeWorkTable(session, db::TableDef{table, nodes->fields, {}},
                         [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
                             std::vector<db::Value> row(nodes->fields.size());
                             for (;;) {
                                 const db::Result<bool> more = stmt->next();
                                 if (!more)
                                     return more.error();
                                 if (!*more)
                                     return {};
                                 for (size_t f = 0; f < row.size(); ++f)
                                     row[f] = stmt->value(int(f), nodes->fields[f].type);
                                 if (const db::Result<qint64> r = insert.insert(tx, row); !r)
                                     return r.error();
                             }
                         });
}

} // namespace deruriro::personnel
