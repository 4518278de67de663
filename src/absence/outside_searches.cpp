/*
 * Copies outside-work lines into a new work table with a single INSERT from a SELECT. It looks up
 * the table definitions, creates the work table from them, builds the statement from the same
 * field list and then binds the search values. The first step that fails ends the search with its
 * error.
 */
#include "absence/outside_searches.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::absence {
namespace {

const QString kAttendance = u"VK"_qs;
const QString kPersonnel = u"RZ"_qs;

db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition,
            QCoreApplication::translate("absence::outside_searches", "找不到資料表(%1)").arg(what), what};
}

} // namespace

db::Status searchOutsideLines(db::Database& db, const QString& table, const OutsideLineSearch& search)
{
    const db::TableDef* lines = db.table(kAttendance, u"OUTSITEM"_qs);
    const db::TableDef* sales = db.table(kPersonnel, u"SALES"_qs);
    if (!lines || !sales)
        return missing(!lines ? u"OUTSITEM"_qs : u"SALES"_qs);
    const db::FieldDef* name = nullptr;
    for (const db::FieldDef& f : sales->fields)
        if (f.name.compare(u"salesname", Qt::CaseInsensitive) == 0)
            name = &f;
    if (!name)
        return missing(u"SALES.salesname"_qs);

    // The name column reuses the field definition from SALES. The table is created before the
    // statement is prepared, because the statement names it.
    db::TableDef found{table, lines->fields, {}};
    found.fields.push_back(*name);
    if (db::Status s = db.createTable(db.workContainer(), found); !s)
        return s;

    // Both lists grow in step: the expression at one position in `picked` fills the column at the
    // same position in `into`.
    QStringList into, picked;
    for (const db::FieldDef& f : lines->fields) {
        into << db.quoteName(f.name);
        picked << u"i."_qs + db.quoteName(f.name);
    }
    into << db.quoteName(name->name);
    // A subquery instead of a join keeps one row per line: a number stored twice in SALES would
    // double the line in a join. Row-id order with LIMIT 1 settles which name is taken, and
    // COALESCE turns a missing one into an empty text.
    picked << u"COALESCE((SELECT s.salesname FROM %1 s WHERE s.salesno = i.salesno ORDER BY s.%2 LIMIT 1), '')"_qs.arg(
        db.qualifiedTable(kPersonnel, sales->name), db.quoteName(QLatin1String(db::kRowIdColumn)));
    // Decides both whether the statement has a third placeholder and whether a third value is
    // bound; the two must agree.
    const bool oneEmployee = !text::trimBlanks(search.salesno).isEmpty();
    const QString sql = u"INSERT INTO %1 (%2) SELECT %3 FROM %4 i WHERE i.outdate >= ? AND i.outdate <= ?%5 ORDER BY %6"_qs.arg(
        db.qualifiedTable(db.workContainer(), table), into.join(u", "), picked.join(u", "),
        db.qualifiedTable(kAttendance, lines->name), oneEmployee ? u" AND i.salesno = ?"_qs : QString(),
        db::orderTerms(db, *lines, u"i"_qs, {u"outsno"_qs, u"line_no"_qs}));
    auto insert = db.prepare(sql);
    if (!insert)
        return insert.error();
    insert->bind(1, db::Value::date(search.from));
    insert->bind(2, db::Value::date(search.to));
    if (oneEmployee)
        insert->bind(3, db::Value::character(text::trimRight(text::cutToWidth(search.salesno, 10))));
    return insert->run();
}

} // namespace deruriro::absence
