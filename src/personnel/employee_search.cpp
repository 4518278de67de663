#include "personnel/employee_search.h"

#include "personnel/work_tables.h"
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
    const QString typed = text::trimRight(text::cutToWidth(c.salesno, 10));
    if (!text::trimBlanks(typed).isEmpty()) {
        outcome.typedNumber = typed;
        return outcome;
    }

    QStringList conditions;
    std::vector<db::Value> values;
    // contains_text() is the literal, case-sensitive "contains": LIKE would read '%' and '_' as
    // wildcards and fold the case of Latin letters.
    const auto contains = [&](const char* field, const QString& typedText, int width) {
        const QString t = containsText(typedText, width);
        if (t.isEmpty())
            return;
        conditions << u"contains_text(%1, ?)"_qs.arg(db.quoteName(QString::fromLatin1(field)));
        values.push_back(db::Value::character(t));
    };
    contains("idno", c.idno, 10);
    contains("salesname", c.salesname, 20);
    contains("esalesname", c.esalesname, 40);
    contains("tel", c.tel, 20);
    contains("add2", c.add2, 60);
    if (const QString dept = text::trimRight(text::cutToWidth(c.deptno, 10)); !text::trimBlanks(dept).isEmpty()) {
        conditions << u"%1 = ?"_qs.arg(db.quoteName(u"deptno"_qs));
        values.push_back(db::Value::character(dept));
    }
    const auto range = [&](const char* field, const QDate& from, const QDate& to) {
        if (!from.isValid() || !to.isValid())
            return;
        const QString f = db.quoteName(QString::fromLatin1(field));
        conditions << u"%1 >= ? AND %1 <= ?"_qs.arg(f);
        values.push_back(db::Value::date(from));
        values.push_back(db::Value::date(to));
    };
    range("birthdate", c.birthFrom, c.birthTo);
    range("startdate", c.startFrom, c.startTo);

    QStringList columns;
    for (const db::FieldDef& f : hitFields())
        columns << db.quoteName(f.name);
    QString sql = u"SELECT %1 FROM %2"_qs.arg(columns.join(u", "), db.qualifiedTable(u"RZ"_qs, u"SALES"_qs));
    if (!conditions.isEmpty())
        sql += u" WHERE "_qs + conditions.join(u" AND ");
    sql += u" ORDER BY %1, %2"_qs.arg(db.quoteName(u"salesno"_qs), db.quoteName(QString::fromLatin1(db::kRowIdColumn)));

    db::Result<db::Statement> stmt = db.prepare(sql);
    if (!stmt)
        return stmt.error();
    for (size_t i = 0; i < values.size(); ++i)
        stmt->bind(int(i) + 1, values[i]);
    for (;;) {
        const db::Result<bool> more = stmt->next();
        if (!more)
            return more.error();
        if (!*more)
            break;
        outcome.hits.push_back(
            {stmt->value(0, db::FieldType::Character).toText(), stmt->value(1, db::FieldType::Character).toText(),
             stmt->value(2, db::FieldType::Date).toDate(), stmt->value(3, db::FieldType::Date).toDate(),
             stmt->value(4, db::FieldType::Character).toText()});
    }
    return outcome;
}

db::Result<db::RowSet*> storeEmployeeHits(db::DataSession& session, const QString& table,
                                          const std::vector<EmployeeHit>& hits)
{
    return makeWorkTable(session, db::TableDef{table, hitFields(), {}},
                         [&hits](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
                             for (const EmployeeHit& h : hits) {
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
