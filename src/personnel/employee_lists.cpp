/*
 * Builds the employee browse list as a work table and joins the ticked keys of a list into one
 * text. The browse list takes the field layout of SALES, adds two name columns, then copies the
 * employees one by one and looks up both names for each. The lookups run on tables opened in a
 * local session, which must live until the work table is filled. Errors from opening, looking up
 * or inserting end the build and go back to the caller.
 */
#include "personnel/employee_lists.h"

#include "core/field_lookup.h"
#include "personnel/missing_table.h"
#include "personnel/work_tables.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::personnel {
namespace {

// The name field of a reference table, for the column beside the employee.
db::FieldDef nameField(db::Database& db, const QString& table, const QString& field)
{
    // The field name is matched without regard to case, and the definition found is used whole, so
    // the added column has the type and width of its source.
    if (const db::TableDef* t = db.table(u"RZ"_qs, table))
        for (const db::FieldDef& f : t->fields)
            if (f.name.compare(field, Qt::CaseInsensitive) == 0)
                return f;
    // Without such a table or field the column is still made, as 20 characters of text.
    return {field, db::FieldType::Character, 20, 0};
}

} // namespace

db::Result<db::RowSet*> buildEmployeeBrowseList(db::DataSession& session, const QString& table)
{
    db::Database& db = session.database();
    const db::TableDef* sales = db.table(u"RZ"_qs, u"SALES"_qs);
    if (!sales)
        return missingTable(u"SALES"_qs);
    // The two names follow the SALES fields, department first. The rows filled in below must have
    // the same order: if SALES had 50 fields, deptname would be at index 50 and jobgrade at 51.
    db::TableDef list{table, sales->fields, {}};
    list.fields.push_back(nameField(db, u"DEPT"_qs, u"deptname"_qs));
    list.fields.push_back(nameField(db, u"JOBGRADE"_qs, u"jobgrade"_qs));

    // The names are looked up in a session of their own, so the caller's tables never move.
    db::DataSession names(db);
    db::Result<db::RowSet*> depts = names.openTable(u"RZ"_qs, u"DEPT"_qs, db::Buffering::Row);
    if (!depts)
        return depts.error();
    db::Result<db::RowSet*> grades = names.openTable(u"RZ"_qs, u"JOBGRADE"_qs, db::Buffering::Row);
    if (!grades)
        return grades.error();

    // The position comes from the distance to the match: a third field gives 2. A field that is
    // not found gives the field count, which the check below catches.
    const int deptField = int(std::find_if(sales->fields.begin(), sales->fields.end(),
                                           [](const db::FieldDef& f) { return f.name == u"deptno"; })
                              - sales->fields.begin());
    const int jobField = int(std::find_if(sales->fields.begin(), sales->fields.end(),
                                          [](const db::FieldDef& f) { return f.name == u"jobno"; })
                             - sales->fields.begin());
    // Must come before the rows are filled, where both positions index the employee's values
    // unchecked.
    if (deptField >= int(sales->fields.size()) || jobField >= int(sales->fields.size()))
        return missingTable(u"SALES"_qs);
    db::Rows employees = db::Select(db, u"RZ"_qs, u"SALES"_qs)
                             .where(u"leftmark"_qs, db::Compare::NotEqual, db::Value::integer(1))
                             .orderBy(u"salesno"_qs)
                             .rows();

    return makeWorkTable(session, list, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        for (const db::Row& employee : employees) {
            // A copy of the employee's values, to be lengthened by the two names. The positions
            // found in the SALES definition are used on it, so the values have to stand in that
            // same field order.
            std::vector<db::Value> row = employee.values();
            db::Result<db::Value> dept = core::getfldname(row[size_t(deptField)], **depts, u"deptno", u"deptname");
            if (!dept)
                return dept.error();
            db::Result<db::Value> grade = core::getfldname(row[size_t(jobField)], **grades, u"jobno", u"jobgrade");
            if (!grade)
                return grade.error();
            row.push_back(*dept);
            row.push_back(*grade);
            if (const db::Result<qint64> r = insert.insert(tx, row); !r)
                return r.error();
        }
        // The loop also ends when reading fails, so the status of the read decides whether the
        // list is complete.
        return employees.status();
    });
}

QString joinTickedKeys(const db::RowSet& rows, QStringView keyField, QStringView tickField)
{
    const int key = rows.fieldIndex(keyField);
    const int tick = rows.fieldIndex(tickField);
    // A missing field gives the same empty text as a list with nothing ticked.
    if (key < 0 || tick < 0)
        return {};
    QStringList keys;
    for (int r = 0; r < rows.rowCount(); ++r) {
        // A numeric tick must be exactly 1, so 2 is not ticked; a text field never counts, even
        // when it holds "1".
        const db::Value& t = rows.valueAt(r, tick);
        const bool ticked = t.type() == db::FieldType::Logical                         ? t.toBool()
            : t.type() == db::FieldType::Numeric || t.type() == db::FieldType::Integer ? t.toNumber() == 1
                                                                                       : false;
        if (ticked)
            keys << text::trimBlanks(rows.valueAt(r, key).toText());
    }
    return keys.join(u',');
}

} // namespace deruriro::personnel
