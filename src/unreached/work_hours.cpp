/*
 * Sums the attendance lines per employee, sets the hours worked against the hours required and
 * delivers the rows either to a work table or to a print. Both public entry points go through
 * summaryRows, so the table and the print hold the same figures. summaryRows reads the grouped
 * sums first, and only when there are some does it read the required hours and the two name maps.
 * The field list and the value list are matched by position alone and must be changed together.
 */
#include "unreached/work_hours.h"

#include "personnel/work_tables.h"
#include "platform/db/engine.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "shifts/print_runs.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace deruriro::unreached {
namespace {

const QString kVk = u"VK"_qs;
const QString kRz = u"RZ"_qs;

std::vector<db::FieldDef> summaryFields()
{
    const auto c = [](const char* n, int w) { return db::FieldDef{QString::fromLatin1(n), db::FieldType::Character, w, 0}; };
    const auto n = [](const char* f) { return db::FieldDef{QString::fromLatin1(f), db::FieldType::Numeric, 10, 3}; };
    return {c("salesno", 10), c("salesname", 20), c("deptno", 10), c("deptname", 20), n("worktime"), n("addtime"),
            n("oth1"),        n("oth2"),          n("pnote2"),     n("pnote3"),       n("pnote4")};
}

// The first row's name of each number of a table (entry order), read in one pass.
db::Result<QHash<QString, QString>> firstNames(db::Database& db, const QString& table, const QString& key, const QString& name)
{
    QHash<QString, QString> names;
    db::Rows rows = db::Select(db, kRz, table).fields({key, name}).rows();
    // insert would overwrite an existing key, so the contains test is what makes the first row
    // win.
    for (const db::Row& row : rows)
        if (const QString number = text::trimRight(row.text(0)); !names.contains(number))
            names.insert(number, text::trimRight(row.text(1)));
    if (!rows.ok())
        return rows.error();
    return names;
}

// Cut to 10, the width of salesno in the summary, then freed of trailing blanks, so a typed bound
// compares like a stored number.
QString boundText(const QString& typed) { return text::trimRight(text::cutToWidth(typed, 10)); }

struct Summary {
    QString salesno;
    QString deptno;
    double sums[4] = {};
};

db::Result<std::vector<Summary>> summaries(db::Database& db, const WorkHoursRequest& r)
{
    const db::TableDef* lines = db.table(kVk, u"DAYITEM"_qs);
    if (!lines)
        return db::Error{db::ErrorKind::Definition, u"no table VK.DAYITEM"_qs, {}};
    const QString rid = QString::fromLatin1(db::kRowIdColumn);
    // The table is read twice: the inner query finds each employee's sums and lowest row id, and
    // the join brings back that one line for its deptno. An employee who changed department within
    // the period therefore appears once, under the department of the first line.
    const QString dayitem = db.qualifiedTable(kVk, lines->name);
    // The sums and the first line of each employee, then that line's department by its row id.
    const QString sql = u"SELECT f.salesno, g.s1, g.s2, g.s3, g.s4, f.deptno FROM "
                        "(SELECT salesno, SUM(pnote1) AS s1, SUM(pnote2) AS s2, SUM(pnote3) AS s3, SUM(pnote4) AS s4, "
                        "MIN(%1) AS firstline FROM %2 WHERE datadate >= ? AND datadate <= ? AND salesno >= ? AND salesno <= ? "
                        "GROUP BY salesno) g JOIN %2 f ON f.%1 = g.firstline ORDER BY %3"_qs
                            .arg(db.quoteName(rid), dayitem, db::orderTerms(db, *lines, u"f"_qs, {u"salesno"_qs}));
    db::Result<db::Statement> statement = db.prepare(sql);
    if (!statement)
        return statement.error();
    // Bound in the order of the question marks: first and last date, then first and last employee,
    // both ends included.
    statement->bind(1, db::Value::date(r.from)).bind(2, db::Value::date(r.to));
    statement->bindText(3, boundText(r.firstEmployee)).bindText(4, boundText(r.lastEmployee));
    std::vector<Summary> out;
    db::Rows rows = statement->rows();
    for (const db::Row& row : rows) {
        // The select list puts salesno at 0, the sums at 1 to 4 and deptno at 5.
        Summary s{text::trimRight(row.text(0)), text::trimRight(row.text(5)), {}};
        for (int i = 0; i < 4; ++i)
            s.sums[i] = row.number(1 + i);
        out.push_back(std::move(s));
    }
    if (!rows.ok())
        return rows.error();
    return out;
}

} // namespace

db::Result<double> requiredHours(db::Database& db, const WorkHoursRequest& request)
{
    db::Select select(db, kVk, u"RSTITEM"_qs);
    select.fields({u"holdate"_qs}).between(u"holdate"_qs, db::Value::date(request.from), db::Value::date(request.to)).unordered();
    // A blank calendar number adds no condition, so the rest dates of all calendars are read.
    if (!text::trimBlanks(request.rstno).isEmpty())
        select.equals(u"rstno"_qs, db::Value::character(request.rstno));
    // A set, because two calendars can name the same date, which must be taken off only once.
    QSet<QDate> rest;
    db::Rows rows = select.rows();
    for (const db::Row& row : rows)
        rest.insert(row.value(0).toDate());
    if (!rows.ok())
        return rows.error();
    // Both ends count: 1 to 31 December is 30 + 1 = 31 days, and with 9 rest dates 22 * 7 = 154
    // hours are required. A period whose end lies before its start gives 0, not a negative number.
    const qint64 days = request.from.daysTo(request.to) + 1;
    return double(std::max<qint64>(0, days - rest.size())) * kRequiredHoursPerDay;
}

namespace {

// The summary's rows, by number.
db::Result<std::vector<std::vector<db::Value>>> summaryRows(db::Database& db, const WorkHoursRequest& request)
{
    const db::Result<std::vector<Summary>> found = summaries(db, request);
    if (!found)
        return found.error();
    std::vector<std::vector<db::Value>> rows;
    // No lines is a valid empty result, not an error, and saves the three reads below.
    if (found->empty())
        return rows;
    const db::Result<double> required = requiredHours(db, request);
    if (!required)
        return required.error();
    const db::Result<QHash<QString, QString>> employees = firstNames(db, u"SALES"_qs, u"salesno"_qs, u"salesname"_qs);
    if (!employees)
        return employees.error();
    const db::Result<QHash<QString, QString>> departments = firstNames(db, u"DEPT"_qs, u"deptno"_qs, u"deptname"_qs);
    if (!departments)
        return departments.error();
    for (const Summary& s : *found) {
        const double worked = s.sums[0];
        // With 154 hours required, 220 worked give an excess of 66 and 16 above the cap of 50; 140
        // worked give 0 and 0. The excess is written whole, so it still contains the part above
        // the cap.
        const double excess = std::max(0.0, worked - *required);
        const double above = excess > kExcessCap ? excess - kExcessCap : 0;
        // In the order of summaryFields: the excess goes to addtime, 0 to oth1 and the part above
        // the cap to oth2. A number without a SALES or DEPT row gets an empty name.
        rows.push_back({db::Value::character(s.salesno), db::Value::character(employees->value(s.salesno)),
                        db::Value::character(s.deptno), db::Value::character(departments->value(s.deptno)),
                        db::Value::numeric(worked), db::Value::numeric(excess), db::Value::numeric(0),
                        db::Value::numeric(above), db::Value::numeric(s.sums[1]), db::Value::numeric(s.sums[2]),
                        db::Value::numeric(s.sums[3])});
    }
    return rows;
}

personnel::WorkTableFill insertAll(const std::vector<std::vector<db::Value>>& rows)
{
    // The rows are captured by reference, so the caller's vector must outlive the fill; the first
    // failed insert ends it and its error is passed on.
    return [&rows](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        for (const std::vector<db::Value>& row : rows)
            if (const db::Result<qint64> r = insert.insert(tx, row); !r)
                return r.error();
        return {};
    };
}

} // namespace

db::Result<int> buildWorkHours(db::Database& db, const QString& table, const WorkHoursRequest& request)
{
    const db::Result<std::vector<std::vector<db::Value>>> rows = summaryRows(db, request);
    if (!rows)
        return rows.error();
    // Runs for an empty summary too, whereas printWorkHours stops before any output.
    if (db::Status s = personnel::fillWorkTable(db, {table, summaryFields(), {}}, insertAll(*rows)); !s)
        return s.error();
    return int(rows->size());
}

db::Result<bool> printWorkHours(const output::OutputContext& context, const WorkHoursRequest& request, const WorkHoursRun& run)
{
    const db::Result<std::vector<std::vector<db::Value>>> rows = summaryRows(context.services.database, request);
    if (!rows)
        return rows.error();
    if (rows->empty())
        return false;
    if (db::Status s = shifts::runPrint(context, summaryFields(), insertAll(*rows), {}, kWorkHoursLayout, run.mode, run.first,
                                        run.last, run.exportProgram, {}, 0, 0);
        !s)
        return s.error();
    return true;
}

} // namespace deruriro::unreached
