/*
 * Copies the attendance lines of a date range, for one employee or for all, into a newly created
 * work table with a single INSERT ... SELECT, so no row passes through this program. The table's
 * fields, the insert list and the select list are built one after the other and have to keep the
 * same order, since SQL pairs them by position. The first step that fails ends the search with its
 * own error.
 */
#include "daily/batch_search.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "punches/batch_store.h"

#include <QCoreApplication>

namespace deruriro::daily {
namespace {

db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("daily::batch_search", "找不到資料表(%1)").arg(what), what};
}

} // namespace

db::Status searchLines(db::Database& db, const QString& table, const QDate& from, const QDate& to,
                       const QString& salesno)
{
    const db::TableDef* lines = db.table(punches::kAttendanceContainer, u"DAYITEM"_qs);
    const db::TableDef* sales = db.table(punches::kPersonnelContainer, u"SALES"_qs);
    // DAYITEM is named when both tables are missing; SALES only when the lines are there.
    if (!lines || !sales)
        return missing(lines ? u"SALES"_qs : u"DAYITEM"_qs);
    // Takes over the fields alone from the line table and adds `salesname` as SALES defines it.
    // The name comes last here, as it does in both lists below.
    db::TableDef found;
    found.name = table;
    found.fields = lines->fields;
    for (const db::FieldDef& f : sales->fields)
        if (f.name.compare(u"salesname", Qt::CaseInsensitive) == 0)
            found.fields.push_back(f);
    if (db::Status s = db.createTable(db.workContainer(), found); !s)
        return s;

    QStringList into, picked;
    for (const db::FieldDef& f : lines->fields) {
        into << db.quoteName(f.name);
        picked << u"i."_qs + db.quoteName(f.name);
    }
    into << db.quoteName(u"salesname"_qs);
    const QString rid = db.quoteName(QLatin1String(db::kRowIdColumn));
    // The first employee stored under the number names the line; none gives a blank name.
    picked << u"COALESCE((SELECT s.salesname FROM %1 s WHERE s.salesno = i.salesno ORDER BY s.%2 LIMIT 1), '')"_qs.arg(
        db.qualifiedTable(punches::kPersonnelContainer, sales->name), rid);
    // A number of blanks only means every employee. The same flag adds the third placeholder to
    // the statement and binds it further down; the two must agree, or the parameters no longer
    // match the text.
    const bool oneEmployee = !text::trimBlanks(salesno).isEmpty();
    // Dates are stored as 'YYYYMMDD', so text order is date order.
    const QString sql = u"INSERT INTO %1 (%2) SELECT %3 FROM %4 i WHERE i.datadate >= ? AND i.datadate <= ?%5 "
                        "ORDER BY %6"_qs.arg(
                            db.qualifiedTable(db.workContainer(), table), into.join(u", "), picked.join(u", "),
                            db.qualifiedTable(punches::kAttendanceContainer, lines->name),
                            oneEmployee ? u" AND i.salesno = ?"_qs : QString(),
                            db::orderTerms(db, *lines, u"i"_qs, {u"tradeno"_qs, u"line_no"_qs}));
    auto insert = db.prepare(sql);
    if (!insert)
        return insert.error();
    insert->bind(1, db::Value::date(from)).bind(2, db::Value::date(to));
    if (oneEmployee)
        insert->bind(3, db::Value::character(text::trimRight(salesno)));
    return insert->run();
}

} // namespace deruriro::daily
