/*
 * Gathers bound conditions on one select over SALES, runs it into rows widened by a department
 * name, and prints such rows through a temporary table. Conditions are added first; run then reads
 * the employees, looks up each department in a separate session and sorts by salesno. A value
 * stands at the position of its field in EmployeeRows::fields, with the department name last, and
 * the lookup by name, the sort and the copy into the print table all rely on that.
 */
#include "personnel/employee_selection.h"

#include "core/field_lookup.h"
#include "output/output_routine.h"
#include "personnel/missing_table.h"
#include "platform/db/data_session.h"
#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::personnel {
namespace {

// The field is taken from DEPT's own definition so that the added column has the type and width of
// the names put into it; the 20-character field is used when the table or the field is not
// defined.
db::FieldDef deptNameField(db::Database& db)
{
    if (const db::TableDef* t = db.table(u"RZ"_qs, u"DEPT"_qs))
        for (const db::FieldDef& f : t->fields)
            if (f.name.compare(u"deptname", Qt::CaseInsensitive) == 0)
                return f;
    return {u"deptname"_qs, db::FieldType::Character, 20, 0};
}

// An invalid date formats as an empty text, and so does a type without a case here, so the caller
// still gets one entry for each row.
QString valueText(const db::Value& v)
{
    switch (v.type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return QString::number(v.toNumber());
    case db::FieldType::Logical: return v.toBool() ? u"1"_qs : u"0"_qs;
    case db::FieldType::Date: return v.toDate().toString(u"yyyyMMdd");
    case db::FieldType::Character:
    case db::FieldType::Memo: return v.toText();
    default: return {};
    }
}

} // namespace

int EmployeeRows::field(QStringView name) const
{
    // The first match wins, letter case aside, so a field of SALES would be found before the
    // appended department name if both had the same name.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QStringList EmployeeRows::column(QStringView name) const
{
    QStringList out;
    const int f = field(name);
    // An unknown name and a selection without rows both answer with an empty list; the caller can
    // tell them apart through field().
    if (f < 0)
        return out;
    for (const std::vector<db::Value>& row : rows)
        out << valueText(row[size_t(f)]);
    return out;
}

void EmployeeRows::sortBy(QStringView name)
{
    // The field has to exist, because its position indexes both rows in every comparison.
    const int f = field(name);
    std::stable_sort(rows.begin(), rows.end(),
                     [f](const auto& a, const auto& b) { return db::compare(a[size_t(f)], b[size_t(f)]) < 0; });
}

QString keyBound(const QString& typed) { return text::cutToWidth(typed, 10); }

// Cut first, then padded: "A1" becomes "A1" and eight blanks, while a text of twelve letters keeps
// its first ten.
db::Value keyBoundVariable(const QString& typed) { return db::Value::character(text::padToWidth(keyBound(typed), 10)); }

void EmployeeQuery::between(const char* field, const db::Value& from, const db::Value& to)
{
    select_.between(QString::fromLatin1(field), from, to);
}

void EmployeeQuery::keyRange(const char* field, const QString& from, const QString& to)
{
    between(field, db::Value::character(keyBound(from)), db::Value::character(keyBound(to)));
}

void EmployeeQuery::equals(const char* field, const db::Value& value)
{
    select_.equals(QString::fromLatin1(field), value);
}

void EmployeeQuery::contains(const char* field, const QString& text)
{
    select_.where(QString::fromLatin1(field), db::Compare::Contains, db::Value::character(text));
}

void EmployeeQuery::notEquals(const char* field, const db::Value& value)
{
    select_.where(QString::fromLatin1(field), db::Compare::NotEqual, value);
}

void EmployeeQuery::anyEquals(std::initializer_list<const char*> fields, const db::Value& value)
{
    // The alternatives go in as one group, so the OR stays inside it; added one by one through
    // where they would be joined by AND like the other conditions.
    std::vector<db::Condition> any;
    for (const char* f : fields)
        any.push_back({QString::fromLatin1(f), db::Compare::Equal, value});
    select_.whereAny(any);
}

void EmployeeQuery::status(EmployeeStatus status)
{
    const EmployeeStatusRule rule = employeeStatusRule(status);
    // This asks whether the optional is set, not what it holds: InService carries a set false,
    // passes this test and reaches the equals below, while All is unset and adds no condition.
    if (!rule.withLeavingDate)
        return;
    const db::Value blank = db::Value::date(QDate());
    if (*rule.withLeavingDate)
        notEquals("leftdate", blank);
    else
        equals("leftdate", blank);
}

db::Result<EmployeeRows> EmployeeQuery::run() const
{
    const db::TableDef* sales = db_.table(u"RZ"_qs, u"SALES"_qs);
    if (!sales)
        return missingTable(u"SALES"_qs);
    EmployeeRows out;
    out.fields = sales->fields;
    out.fields.push_back(deptNameField(db_));
    // Both positions are settled before the first row is read: deptno feeds the name lookup, and
    // salesno is needed by the final sort.
    const int deptno = out.field(u"deptno");
    const int salesno = out.field(u"salesno");
    if (deptno < 0 || salesno < 0)
        return missingTable(u"SALES"_qs);

    // The names are looked up in a session of their own, where DEPT stands in entry order.
    db::DataSession names(db_);
    db::Result<db::RowSet*> depts = names.openTable(u"RZ"_qs, u"DEPT"_qs, db::Buffering::Row);
    if (!depts)
        return depts.error();

    db::Rows employees = select_.rows();
    for (const db::Row& employee : employees) {
        std::vector<db::Value> row = employee.values();
        db::Result<db::Value> name = core::getfldname(row[size_t(deptno)], **depts, u"deptno", u"deptname");
        if (!name)
            return name.error();
        // The name goes in as the last value, matching the field appended to out.fields above.
        row.push_back(*name);
        out.rows.push_back(std::move(row));
    }
    // Rows already gathered are given up when the read fails, so the caller gets the whole
    // selection or an error.
    if (!employees.ok())
        return employees.error();
    // Read in entry order and sorted stably, so equal numbers keep it.
    out.sortBy(u"salesno");
    return out;
}

db::Result<QString> departmentName(db::Database& db, const QString& deptno)
{
    const QString number = keyBound(deptno);
    // A blank number is answered without a query, since the comparison could otherwise find a
    // department whose own number is blank and return its name.
    if (text::trimBlanks(number).isEmpty())
        return QString();
    const db::Result<db::Value> name =
        db::firstValue(db, u"RZ"_qs, u"DEPT"_qs, u"deptno"_qs, db::Value::character(number), u"deptname"_qs);
    if (!name)
        return name.error();
    return text::trimRight(name->toText());
}

db::Status printEmployeeRows(const output::OutputContext& context, const EmployeeRows& rows,
                             report::Variables& variables, const QString& layout, int mode, int first, int last,
                             const QString& exportProgram)
{
    db::Database& db = context.services.database;
    const QString work = db.workContainer();
    const QString name = context.services.tempNames.tempfile(u'C');
    // The steps run inside a lambda so that each early return lands in `made` and the drop below
    // is still reached. The insert and the transaction end with the lambda, before the table is
    // printed or dropped.
    db::Status made = [&]() -> db::Status {
        if (db::Status s = db.createTable(work, db::TableDef{name, rows.fields, {}}); !s)
            return s;
        db::Result<db::RowInserter> insert = db.prepareInsert(work, name);
        if (!insert)
            return insert.error();
        db::Result<db::Transaction> tx = db.begin();
        if (!tx)
            return tx.error();
        for (const std::vector<db::Value>& row : rows.rows)
            if (const db::Result<qint64> r = insert->insert(*tx, row); !r)
                return r.error();
        // The commit is the last answer, so a commit that fails also skips the output.
        return tx->commit();
    }();
    if (made) {
        variables.set(u"nTotpage"_qs, db::Value::numeric(-1));
        output::xReport2(context, {work, name}, variables, mode, layout, first, last, exportProgram);
    }
    // Whatever the output did, the table goes with it.
    if (const db::Result<bool> exists = db.tableExists(work, name); exists && *exists)
        (void)db.dropTable(work, name);
    return made;
}

} // namespace deruriro::personnel
