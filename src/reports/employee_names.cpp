/*
 * Reads employee and department names into hashes keyed by number without trailing blanks, so that
 * a listing can look them up without a query for each line.
 */
#include "reports/employee_names.h"

#include "personnel/employee_selection.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

namespace deruriro::reports {

db::Result<EmployeeNames> readEmployeeNames(db::Database& db, const QString& from, const QString& to)
{
    EmployeeNames out;
    db::Select select(db, u"RZ"_qs, u"SALES"_qs);
    select.fields({u"salesno"_qs, u"salesname"_qs, u"deptno"_qs, u"posin"_qs, u"hobby1"_qs, u"kclock"_qs})
        .between(u"salesno"_qs, db::Value::character(personnel::keyBound(from)),
                 db::Value::character(personnel::keyBound(to)));
    db::Rows rows = select.rows();
    for (const db::Row& row : rows) {
        const QString number = text::trimRight(row.text(0));
        // The test is needed because QHash::insert would replace the first row's entry with that
        // of a later row.
        if (!out.contains(number))
            out.insert(number, {text::trimRight(row.text(1)), text::trimRight(row.text(2)), text::trimRight(row.text(3)),
                                text::trimRight(row.text(4)), row.value(5).toBool()});
    }
    // Asked after the loop, so that a read that failed part way gives an error and not a short
    // list.
    if (!rows.ok())
        return rows.error();
    return out;
}

// Reads the whole table, with no range; a caller must trim a number before looking it up.
db::Result<QHash<QString, QString>> readDepartmentNames(db::Database& db)
{
    QHash<QString, QString> out;
    db::Select select(db, u"RZ"_qs, u"DEPT"_qs);
    select.fields({u"deptno"_qs, u"deptname"_qs});
    db::Rows rows = select.rows();
    for (const db::Row& row : rows) {
        const QString number = text::trimRight(row.text(0));
        if (!out.contains(number))
            out.insert(number, text::trimRight(row.text(1)));
    }
    if (!rows.ok())
        return rows.error();
    return out;
}

} // namespace deruriro::reports
