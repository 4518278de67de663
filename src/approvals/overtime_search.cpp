/*
 * Finds overtime records and lists them in work tables with the employee's name added. Two small
 * functions decide from the criteria what the search should do; two others build the tables, one
 * of lines and one of applications. Both builders extend the source table's definition by the name
 * field and pass a query to fill, which copies the rows, drops those a filter refuses and appends
 * each name. Names and department answers are cached per run, so a repeated number costs no
 * further lookup.
 */
#include "approvals/overtime_search.h"

#include "personnel/work_tables.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QHash>

namespace deruriro::approvals {
namespace {

const QString kAttendance = u"VK"_qs;
const QString kPersonnel = u"RZ"_qs;

bool blank(const QString& s) { return text::trimBlanks(s).isEmpty(); }

db::Error missingTable(const QString& table)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("approvals::overtime_search", "找不到檔案(%1)").arg(table),
            table};
}

// A table's fields with the employee's name after them.
db::Result<db::TableDef> withNameField(db::Database& db, const QString& source, const QString& table)
{
    const db::TableDef* from = db.table(kAttendance, source);
    const db::TableDef* sales = db.table(kPersonnel, u"SALES"_qs);
    // The source table is named first when both definitions are missing.
    if (!from || !sales)
        return missingTable(from ? u"SALES"_qs : source);
    // The name goes after the source's own fields, so an index found in this definition also fits
    // a row read from the source.
    db::TableDef out{table, from->fields, {}};
    for (const db::FieldDef& f : sales->fields)
        if (f.name.compare(u"salesname", Qt::CaseInsensitive) == 0)
            out.fields.push_back(f);
    return out;
}

// The employee's name by number, each number read once.
class EmployeeNames {
public:
    explicit EmployeeNames(db::KeyedRead read) : read_(std::move(read)) {}
    db::Result<db::Value> of(const db::Value& salesno)
    {
        // The key drops trailing blanks, so padded and unpadded forms of a number share one entry.
        const QString key = text::trimRight(salesno.toText());
        if (const auto it = names_.constFind(key); it != names_.constEnd())
            return db::Value::character(*it);
        db::Result<std::optional<std::vector<db::Value>>> found = read_.find(salesno);
        if (!found)
            return found.error();
        // An employee not on file gets a blank name, and that is cached as well, so the missing
        // number is not looked up again. Index 0 is the only field the read asks for.
        const QString name = *found ? (**found)[0].toText() : QString();
        names_.insert(key, name);
        return db::Value::character(name);
    }

private:
    db::KeyedRead read_;
    QHash<QString, QString> names_;
};

db::Result<EmployeeNames> employeeNames(db::Database& db)
{
    db::Result<db::KeyedRead> read = db::KeyedRead::prepare(db, kPersonnel, u"SALES"_qs, u"salesno"_qs, {u"salesname"_qs});
    if (!read)
        return read.error();
    return EmployeeNames(std::move(*read));
}

// Rows of `select` with the name of the employee in field `salesField` appended, those `keep` takes.
db::Result<db::RowSet*> fill(db::DataSession& session, const db::TableDef& def, const db::Select& select,
                             int salesField, const std::function<db::Result<bool>(const db::Row&)>& keep)
{
    db::Database& db = session.database();
    db::Result<EmployeeNames> names = employeeNames(db);
    if (!names)
        return names.error();
    db::Rows rows = select.rows();
    // The callback holds the names, the rows and the filter by reference, so it has to run before
    // this function returns.
    return personnel::makeWorkTable(session, def, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        for (const db::Row& row : rows) {
            // An empty filter takes every row; calling an empty std::function would throw, hence
            // the test.
            if (keep) {
                const db::Result<bool> kept = keep(row);
                if (!kept)
                    return kept.error();
                if (!*kept)
                    continue;
            }
            std::vector<db::Value> values = row.values();
            db::Result<db::Value> name = names->of(values[size_t(salesField)]);
            if (!name)
                return name.error();
            // The name must come last, matching the place withNameField gave it in the definition.
            values.push_back(*name);
            if (const db::Result<qint64> r = insert.insert(tx, values); !r)
                return r.error();
        }
        // Reports a read that stopped early, which the loop alone cannot tell from the end of the
        // rows.
        return rows.status();
    });
}

int fieldIndex(const db::TableDef& def, QStringView name)
{
    for (size_t i = 0; i < def.fields.size(); ++i)
        if (def.fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

// The first filled criterion, in the order number, employee, department, sets its flag alone. An
// employee and a department together give false, true, false; with nothing filled the default
// struct comes back.
CriteriaInputs criteriaInputs(const OvertimeCriteria& c)
{
    if (!blank(c.number))
        return {true, false, false};
    if (!blank(c.salesno))
        return {false, true, false};
    if (!blank(c.deptno))
        return {false, false, true};
    return {};
}

// A number wins over the other criteria and needs no list. Employee and department lead to the
// same step, and findOvertimeLines chooses between them.
SearchStep searchStep(const OvertimeCriteria& c)
{
    if (!blank(c.number))
        return SearchStep::AnswerNumber;
    if (!blank(c.salesno) || !blank(c.deptno))
        return SearchStep::ListLines;
    return SearchStep::Cancel;
}

db::Result<db::RowSet*> findOvertimeLines(db::DataSession& session, const QString& table, const OvertimeCriteria& criteria)
{
    db::Database& db = session.database();
    db::Result<db::TableDef> def = withNameField(db, u"OVERITEM"_qs, table);
    if (!def)
        return def.error();
    const int salesField = fieldIndex(*def, u"salesno");
    const int numberField = fieldIndex(*def, u"srno");
    db::Select lines(db, kAttendance, u"OVERITEM"_qs);
    lines.orderBy(u"srno"_qs);
    // The employee takes precedence, and the department is then ignored. The number is not read
    // here, and with both others blank the code below would match applications whose department is
    // blank, so this function is meant for the ListLines step.
    if (!blank(criteria.salesno)) {
        lines.equals(u"salesno"_qs, db::Value::character(criteria.salesno));
        return fill(session, *def, lines, salesField, {});
    }
    // A line belongs to the first application stored under its number.
    db::Result<db::KeyedRead> application =
        db::KeyedRead::prepare(db, kAttendance, u"OVERWORK"_qs, u"srno"_qs, {u"deptno"_qs});
    if (!application)
        return application.error();
    const QString wanted = text::trimRight(criteria.deptno);
    // Remembers the answer per application number, so an application with five lines is looked up
    // once.
    QHash<QString, bool> inDepartment;
    return fill(session, *def, lines, salesField, [&](const db::Row& row) -> db::Result<bool> {
        const db::Value number = row.value(numberField);
        const QString key = number.toText();
        if (const auto it = inDepartment.constFind(key); it != inDepartment.constEnd())
            return *it;
        const db::Result<std::optional<std::vector<db::Value>>> found = application->find(number);
        if (!found)
            return found.error();
        // A number without a stored application counts as outside the department, and its lines
        // are left out.
        const bool in = *found && text::trimRight((**found)[0].toText()) == wanted;
        inDepartment.insert(key, in);
        return in;
    });
}

db::Result<db::RowSet*> buildOvertimeBrowseList(db::DataSession& session, const QString& table)
{
    db::Database& db = session.database();
    db::Result<db::TableDef> def = withNameField(db, u"OVERWORK"_qs, table);
    if (!def)
        return def.error();
    // No filter and no order: every application is listed, in whatever order the query yields.
    return fill(session, *def, db::Select(db, kAttendance, u"OVERWORK"_qs), fieldIndex(*def, u"salesno"), {});
}

} // namespace deruriro::approvals
