/*
 * Turns the filled boxes of the employee search into one select over SALES, copies the matches
 * into plain structs and can write those to a work table. A typed number ends the search before a
 * query is built. One field list serves both halves: its order is the order of the selected
 * columns, of the reads by position and of the values inserted, so a change to it has to be made
 * in all three places.
 */
#include "personnel/employee_search.h"

#include "personnel/work_tables.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

namespace deruriro::personnel {
namespace {

// A text box as the search reads it: cut to its width, blanks around removed; empty is not filled.
QString containsText(const QString& typed, int width) { return text::trimBlanks(text::cutToWidth(typed, width)); }

const std::vector<db::FieldDef>& hitFields()
{
    static const std::vector<db::FieldDef> fields = {
        {u"salesno"_qs, db::FieldType::Character, 10, 0}, {u"salesname"_qs, db::FieldType::Character, 20, 0},
        {u"startdate"_qs, db::FieldType::Date, 0, 0},     {u"birthdate"_qs, db::FieldType::Date, 0, 0},
        {u"idno"_qs, db::FieldType::Character, 10, 0},
    };
    return fields;
}

} // namespace

db::Result<EmployeeSearchOutcome> searchEmployees(db::Database& db, const EmployeeCriteria& c)
{
    EmployeeSearchOutcome outcome;
    // Just the trailing blanks go, so a leading blank stays part of the number: " A12 " is
    // answered as " A12".
    const QString typed = text::trimRight(text::cutToWidth(c.salesno, 10));
    if (!text::trimBlanks(typed).isEmpty()) {
        outcome.typedNumber = typed;
        return outcome;
    }

    QStringList fields;
    for (const db::FieldDef& f : hitFields())
        fields << f.name;
    db::Select select(db, u"RZ"_qs, u"SALES"_qs);
    select.fields(fields).orderBy(u"salesno"_qs);
    // Contains is the literal, case-sensitive match: LIKE would read '%' and '_' as wildcards and
    // fold the case of Latin letters.
    const auto contains = [&](const char* field, const QString& typedText, int width) {
        // The width counts from the first typed character, blanks included, because the cut comes
        // before the trim: with width 10, three blanks and nine letters leave seven letters to
        // find.
        const QString t = containsText(typedText, width);
        if (!t.isEmpty())
            select.where(QString::fromLatin1(field), db::Compare::Contains, db::Value::character(t));
    };
    contains("idno", c.idno, 10);
    contains("salesname", c.salesname, 20);
    contains("esalesname", c.esalesname, 40);
    contains("tel", c.tel, 20);
    contains("add2", c.add2, 60);
    if (!text::trimBlanks(c.deptno).isEmpty())
        select.equals(u"deptno"_qs, db::Value::character(c.deptno));
    const auto range = [&](const char* field, const QDate& from, const QDate& to) {
        if (from.isValid() && to.isValid())
            select.between(QString::fromLatin1(field), db::Value::date(from), db::Value::date(to));
    };
    range("birthdate", c.birthFrom, c.birthTo);
    range("startdate", c.startFrom, c.startTo);

    db::Rows rows = select.rows();
    for (const db::Row& row : rows)
        outcome.hits.push_back({row.value(0).toText(), row.value(1).toText(), row.value(2).toDate(),
                                row.value(3).toDate(), row.value(4).toText()});
    // Asked after the loop, so a read that failed part way gives an error instead of a shortened
    // hit list that looks complete.
    if (!rows.ok())
        return rows.error();
    return outcome;
}

db::Result<db::RowSet*> storeEmployeeHits(db::DataSession& session, const QString& table,
                                          const std::vector<EmployeeHit>& hits)
{
    return makeWorkTable(session, db::TableDef{table, hitFields(), {}},
                         [&hits](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
                             for (const EmployeeHit& h : hits) {
                                 // The insert takes its values by position, so they stand in the
                                 // order of hitFields(). The first refused insert ends the filling
                                 // and hands its error to makeWorkTable.
                                 const db::Value row[]
                                     = {db::Value::character(h.salesno), db::Value::character(h.salesname),
                                        db::Value::date(h.startdate), db::Value::date(h.birthdate),
                                        db::Value::character(h.idno)};
                                 if (const db::Result<qint64> r = insert.insert(tx, row); !r)
                                     return r.error();
                             }
                             return {};
                         });
}

} // namespace deruriro::personnel
