/*
 * Builds one INSERT ... SELECT that copies the matching headers or lines into a fresh work table.
 * The work table takes the field list of the searched table, so a row arrives with the same fields
 * whichever form runs. The line form adds its employee and card conditions and looks the
 * employee's name up in SALES. Both table definitions are checked before the work table is
 * created, and a failure at any step is returned as the status.
 */
#include "punches/punch_search.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "punches/batch_store.h"

#include <QCoreApplication>

namespace deruriro::punches {
namespace {

db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("punches::punch_search", "找不到資料表(%1)").arg(what), what};
}

} // namespace

db::Status searchPunchDocuments(db::Database& db, const QString& table, const PunchSearch& search)
{
    const QString source = search.lines ? u"BRCITEM"_qs : u"BRCARD"_qs;
    const db::TableDef* def = db.table(kAttendanceContainer, source);
    const db::TableDef* sales = db.table(kPersonnelContainer, u"SALES"_qs);
    // The searched table is named first when both definitions are absent.
    if (!def || !sales)
        return missing(def ? u"SALES"_qs : source);
    db::TableDef found;
    found.name = table;
    found.fields = def->fields;
    if (db::Status s = db.createTable(db.workContainer(), found); !s)
        return s;

    const QString rid = db.quoteName(QLatin1String(db::kRowIdColumn));
    QStringList into, picked;
    // The two lists grow in step: the n-th picked expression fills the n-th field of the work
    // table.
    for (const db::FieldDef& f : def->fields) {
        into << db.quoteName(f.name);
        if (search.lines && f.name.compare(u"salesname", Qt::CaseInsensitive) == 0)
            // The first employee stored under the number names the line, as it is named now.
            picked << u"COALESCE((SELECT s.salesname FROM %1 s WHERE s.salesno = i.salesno ORDER BY s.%2 LIMIT 1), '')"_qs
                          .arg(db.qualifiedTable(kPersonnelContainer, sales->name), rid);
        else
            picked << u"i."_qs + db.quoteName(f.name);
    }
    // Dates are stored as 'YYYYMMDD', so text order is date order.
    QString where;
    QStringList order;
    const bool oneCard = search.lines && !text::trimBlanks(search.card).isEmpty();
    if (search.lines) {
        where = u"i.datadate >= ? AND i.datadate <= ? AND i.salesno >= ? AND i.salesno <= ?"_qs;
        // This adds the fifth placeholder, so the bind of value 5 below has to stay under the same
        // oneCard test.
        if (oneCard)
            where += u" AND i.incardno = ?"_qs;
        order = {u"brcno"_qs, u"datadate"_qs, u"salesno"_qs};
    } else {
        where = u"i.brdate >= ? AND i.brdate <= ?"_qs;
        order = {u"brdate"_qs};
    }
    // The six pieces go in through a single arg call, so a percent sign inside one of them is not
    // taken for a place marker.
    const QString sql = u"INSERT INTO %1 (%2) SELECT %3 FROM %4 i WHERE %5 ORDER BY %6"_qs.arg(
        db.qualifiedTable(db.workContainer(), table), into.join(u", "), picked.join(u", "),
        db.qualifiedTable(kAttendanceContainer, def->name), where, db::orderTerms(db, *def, u"i"_qs, order));
    auto insert = db.prepare(sql);
    if (!insert)
        return insert.error();
    insert->bind(1, db::Value::date(search.from)).bind(2, db::Value::date(search.to));
    if (search.lines) {
        // Stored texts carry no trailing blanks, so the bounds lose theirs before they are
        // compared; leading blanks count and stay.
        insert->bind(3, db::Value::character(text::trimRight(search.employeeFrom)))
            .bind(4, db::Value::character(text::trimRight(search.employeeTo)));
        if (oneCard)
            insert->bind(5, db::Value::character(text::trimRight(search.card)));
    }
    return insert->run();
}

} // namespace deruriro::punches
