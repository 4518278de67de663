/*
 * Builds two work tables about leave documents. The line search is filled by a single INSERT ...
 * SELECT inside the database, while the browse list is read here and inserted row by row. Both
 * first look up the table definitions they depend on and return a definition error when one is
 * lacking. Both copy the stored table's field list and append the looked-up columns behind it, so
 * the values must be supplied in that same order.
 */
#include "absence/leave_searches.h"

#include "personnel/work_tables.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

#include <QHash>

namespace deruriro::absence {
namespace {

const QString kAttendance = u"VK"_qs;
const QString kPersonnel = u"RZ"_qs;

// Also used when the table exists but lacks a needed field; the error then still names the table.
db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("absence::leave_searches", "找不到資料表(%1)").arg(what), what};
}

// Ignores case. The result points into `table.fields`, so it is valid only as long as that
// definition is; null means there is no such field.
const db::FieldDef* fieldOf(const db::TableDef& table, QStringView name)
{
    for (const db::FieldDef& f : table.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

} // namespace

db::Status searchLeaveLines(db::Database& db, const QString& table, const LeaveLineSearch& search)
{
    const db::TableDef* lines = db.table(kAttendance, u"SRITEM"_qs);
    const db::TableDef* headers = db.table(kAttendance, u"SREST"_qs);
    const db::TableDef* sales = db.table(kPersonnel, u"SALES"_qs);
    if (!lines || !headers || !sales)
        return missing(!lines ? u"SRITEM"_qs : !headers ? u"SREST"_qs : u"SALES"_qs);
    const db::FieldDef* name = fieldOf(*sales, u"salesname");
    const db::FieldDef* dept = fieldOf(*headers, u"deptno");
    if (!name || !dept)
        return missing(!name ? u"SALES"_qs : u"SREST"_qs);
    const bool byDepartment = text::trimBlanks(search.salesno).isEmpty();

    db::TableDef found;
    found.name = table;
    found.fields = lines->fields;
    found.fields.push_back(*name);
    if (byDepartment)
        found.fields.push_back(*dept);
    if (db::Status s = db.createTable(db.workContainer(), found); !s)
        return s;

    const QString rid = db.quoteName(QLatin1String(db::kRowIdColumn));
    const QString srest = db.qualifiedTable(kAttendance, headers->name);
    // The first document stored under the number gives its department, as the first employee stored
    // under a number gives his name.
    const QString documentDept = u"(SELECT h.deptno FROM %1 h WHERE h.srno = i.srno ORDER BY h.%2 LIMIT 1)"_qs.arg(srest, rid);
    // The two lists grow in step: the column at a position in `into` receives the expression at
    // the same position in `picked`, so an addition to one needs its partner in the other.
    QStringList into, picked;
    for (const db::FieldDef& f : lines->fields) {
        into << db.quoteName(f.name);
        picked << u"i."_qs + db.quoteName(f.name);
    }
    into << db.quoteName(name->name);
    picked << u"COALESCE((SELECT s.salesname FROM %1 s WHERE s.salesno = i.salesno ORDER BY s.%2 LIMIT 1), '')"_qs.arg(
        db.qualifiedTable(kPersonnel, sales->name), rid);
    if (byDepartment) {
        into << db.quoteName(dept->name);
        picked << u"COALESCE(%1, '')"_qs.arg(documentDept);
    }
    // The department filter uses the same subquery that fills the `deptno` column, so the
    // department shown is the one searched for. A line whose number has no document yields NULL
    // there, which equals nothing, and is left out. In a search by employee no document is needed.
    const QString where = byDepartment ? documentDept + u" = ?"_qs : u"i.salesno = ?"_qs;
    const QString sql = u"INSERT INTO %1 (%2) SELECT %3 FROM %4 i WHERE %5 ORDER BY %6"_qs.arg(
        db.qualifiedTable(db.workContainer(), table), into.join(u", "), picked.join(u", "),
        db.qualifiedTable(kAttendance, lines->name), where,
        db::orderTerms(db, *lines, u"i"_qs, {u"srno"_qs, u"line_no"_qs}));
    auto insert = db.prepare(sql);
    if (!insert)
        return insert.error();
    // Either form of the condition holds exactly one placeholder, so one bind is enough; the value
    // is chosen by the same `byDepartment` that chose the condition.
    insert->bind(1, db::Value::character(text::trimRight(byDepartment ? search.deptno : search.salesno)));
    return insert->run();
}

db::Result<db::RowSet*> buildLeaveBrowseList(db::DataSession& session, const QString& table)
{
    db::Database& db = session.database();
    const db::TableDef* headers = db.table(kAttendance, u"SREST"_qs);
    const db::TableDef* sales = db.table(kPersonnel, u"SALES"_qs);
    if (!headers || !sales)
        return missing(!headers ? u"SREST"_qs : u"SALES"_qs);
    const db::FieldDef* name = fieldOf(*sales, u"salesname");
    if (!name)
        return missing(u"SALES"_qs);
    db::TableDef list{table, headers->fields, {}};
    list.fields.push_back(*name);

    // Each number named by the first employee stored under it.
    QHash<QString, QString> names;
    db::Rows employees = db::Select(db, kPersonnel, u"SALES"_qs).fields({u"salesno"_qs, u"salesname"_qs}).rows();
    // Numbers are trimmed on the right here and again at the lookup below, so trailing blanks do
    // not part a document from its employee.
    for (const db::Row& e : employees) {
        const QString number = text::trimRight(e.text(0));
        if (!names.contains(number))
            names.insert(number, e.text(1));
    }
    // The loop also ends when reading fails, so the status is checked before the names are used; a
    // partial map would list documents without their names.
    if (!employees.status())
        return employees.status().error();

    const int salesField = int(fieldOf(*headers, u"salesno") - headers->fields.data());
    db::Rows documents = db::Select(db, kAttendance, u"SREST"_qs).orderBy(u"srno"_qs).rows();
    return personnel::makeWorkTable(session, list, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        for (const db::Row& document : documents) {
            std::vector<db::Value> row = document.values();
            // The name goes last because its field was appended last to the list. A number with no
            // employee gives an empty name, and the document is still listed.
            row.push_back(db::Value::character(names.value(text::trimRight(row[size_t(salesField)].toText()))));
            if (const db::Result<qint64> r = insert.insert(tx, row); !r)
                return r.error();
        }
        // Reports a read that broke off, which the loop alone would take for the end of the
        // documents.
        return documents.status();
    });
}

} // namespace deruriro::absence
