/*
 * Creates the work tables behind the schedule search and the two schedule prints, each with a
 * single INSERT ... SELECT over the STITEM rows. A Builder collects columns as pairs of field
 * definition and SQL expression, and fill() then creates the table and inserts the rows. The
 * expressions refer to the schedule row by the alias `i`, which fill() sets. Looked-up values come
 * from subqueries, so each selected schedule row gives exactly one work row. Column calls must
 * precede fill(), and their order is the column order.
 */
#include "schedules/schedule_tables.h"

#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "output/whole_pages.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

#include <functional>
#include <vector>

namespace deruriro::schedules {
namespace {

db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("schedules::schedule_tables", "找不到資料表(%1)").arg(what), what};
}

// A column of the work table and what fills it, as an SQL expression over the rows `i`.
struct Column {
    db::FieldDef field;
    QString expression;
};

// The name is compared without regard to case. The pointer leads into the given definition and is
// valid only as long as that is; null means no such field.
const db::FieldDef* fieldOf(const db::TableDef& table, QStringView name)
{
    for (const db::FieldDef& f : table.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Gathers columns and remembers the first error met by table() or lookedUp(), so a caller can
// chain look-ups without testing each one. The error comes out of fill().
class Builder {
public:
    explicit Builder(db::Database& db) : db_(db) {}

    const db::TableDef* table(const QString& container, const QString& name)
    {
        const db::TableDef* t = db_.table(container, name);
        if (!t && !error_)
            error_ = missing(name);
        return t;
    }
    QString rid() const { return db_.quoteName(QLatin1String(db::kRowIdColumn)); }
    QString qualified(const QString& container, const QString& name) const { return db_.qualifiedTable(container, name); }

    // Every field of the schedule rows, as stored.
    void rowFields(const db::TableDef& rows)
    {
        for (const db::FieldDef& f : rows.fields)
            columns_.push_back({f, u"i."_qs + db_.quoteName(f.name)});
    }
    // `field` of the first row of `table` whose `key` equals the row's `rowKey`; blank without one.
    void lookedUp(const QString& container, const QString& tableName, const QString& key, const QString& rowKey,
                  const QString& field, const QString& as = {})
    {
        const db::TableDef* t = table(container, tableName);
        const db::FieldDef* f = t ? fieldOf(*t, field) : nullptr;
        if (!f) {
            if (t && !error_)
                error_ = missing(tableName + u'.' + field);
            return;
        }
        db::FieldDef def = *f;
        if (!as.isEmpty())
            def.name = as;
        // The blank follows the field's type: an empty string for character and memo fields, NULL
        // for the others. COALESCE uses it when no row matches and also when the matched field is
        // itself NULL.
        const QString blank = f->type == db::FieldType::Character || f->type == db::FieldType::Memo ? u"''"_qs
                                                                                                      : u"NULL"_qs;
        // Ordering by row id with LIMIT 1 picks the earliest row when a key occurs twice, where a
        // join would double the schedule row. For the employee name it reads, quoting aside:
        // SELECT x.salesname FROM SALES x WHERE x.salesno = i.salesno.
        columns_.push_back({def, u"COALESCE((SELECT x.%1 FROM %2 x WHERE x.%3 = %4 ORDER BY x.%5 LIMIT 1), %6)"_qs.arg(
                                     db_.quoteName(f->name), qualified(container, t->name), db_.quoteName(key), rowKey,
                                     rid(), blank)});
    }
    void add(const db::FieldDef& field, const QString& expression) { columns_.push_back({field, expression}); }

    // Creates the work table and fills it from the rows `i` of the schedule rows, with the condition
    // given, in the order of the fields given (then entry order); `bind` binds the condition's values.
    db::Status fill(const QString& table, const db::TableDef& rows, const QString& where, const QStringList& order,
                    const std::function<void(db::Statement&)>& bind)
    {
        // Tested before createTable, so a missing table or field leaves no work table behind.
        if (error_)
            return *error_;
        db::TableDef def;
        def.name = table;
        QStringList into, picked;
        // Definition, target name and expression are appended together, which keeps the three
        // lists in step; the INSERT matches them by position.
        for (const Column& c : columns_) {
            def.fields.push_back(c.field);
            into << db_.quoteName(c.field.name);
            picked << c.expression;
        }
        if (db::Status s = db_.createTable(db_.workContainer(), def); !s)
            return s;
        // The alias `i` after the source table is what the column expressions, conditions and sort
        // terms refer to. Rows are inserted in sorted order, so the work table's entry order is
        // the print order.
        const QString sql = u"INSERT INTO %1 (%2) SELECT %3 FROM %4 i%5 ORDER BY %6"_qs.arg(
            qualified(db_.workContainer(), table), into.join(u", "), picked.join(u", "),
            qualified(kScheduleContainer, rows.name), where.isEmpty() ? QString() : u" WHERE "_qs + where,
            db::orderTerms(db_, rows, u"i"_qs, order));
        auto insert = db_.prepare(sql);
        if (!insert)
            return insert.error();
        if (bind)
            bind(*insert);
        return insert->run();
    }

private:
    db::Database& db_;
    std::vector<Column> columns_;
    std::optional<db::Error> error_;
};

// Drops trailing blanks from a typed code before it is bound for comparison.
db::Value code(const QString& typed) { return db::Value::character(text::trimRight(typed)); }

} // namespace

// Collects every schedule row, or those of one employee when a number is given, with the
// employee's name added.
db::Status searchScheduleRows(db::Database& db, const QString& table, const QString& salesno)
{
    Builder b(db);
    const db::TableDef* rows = b.table(kScheduleContainer, u"STITEM"_qs);
    if (!rows)
        return missing(u"STITEM"_qs);
    b.rowFields(*rows);
    b.lookedUp(kPersonnelContainer, u"SALES"_qs, u"salesno"_qs, u"i.salesno"_qs, u"salesname"_qs);
    // One flag governs both the condition and its binding, so a placeholder and its value are
    // present together or not at all.
    const bool oneEmployee = !text::trimBlanks(salesno).isEmpty();
    return b.fill(table, *rows, oneEmployee ? u"i.salesno = ?"_qs : QString(),
                  {u"tradeno"_qs, u"line_no"_qs}, [&](db::Statement& s) {
                      if (oneEmployee)
                          s.bind(1, code(salesno));
                  });
}

// Collects the rows of one document in line order, with shift times, document header fields and
// names looked up for each row, then pads the table to whole pages.
db::Status buildDocumentPrint(db::Database& db, const QString& table, const QString& tradeno)
{
    Builder b(db);
    const db::TableDef* rows = b.table(kScheduleContainer, u"STITEM"_qs);
    if (!rows)
        return missing(u"STITEM"_qs);
    b.rowFields(*rows);
    for (const char16_t* time : {u"sttime", u"endtime", u"addtime", u"outtime"})
        b.lookedUp(kPersonnelContainer, u"WITEM"_qs, u"worktype"_qs, u"i.worktype"_qs, QString::fromUtf16(time));
    for (const char16_t* header : {u"rem", u"checker", u"chkmark", u"chkdate"})
        b.lookedUp(kScheduleContainer, u"SETTIME"_qs, u"tradeno"_qs, u"i.tradeno"_qs, QString::fromUtf16(header));
    b.lookedUp(kPersonnelContainer, u"SALES"_qs, u"salesno"_qs, u"i.salesno"_qs, u"salesname"_qs);
    // The department name goes by the deptno stored in the schedule row, not by the employee's
    // SALES row.
    b.lookedUp(kPersonnelContainer, u"DEPT"_qs, u"deptno"_qs, u"i.deptno"_qs, u"deptname"_qs);
    if (db::Status s = b.fill(table, *rows, u"i.tradeno = ?"_qs, {u"line_no"_qs},
                              [&](db::Statement& st) { st.bind(1, code(tradeno)); });
        !s)
        return s;
    // Padding comes last, once the document's own rows are in the table.
    return output::padToWholePages(db, table, kPrintPageRows);
}

bool rowTimesMode(const core::Settings& settings)
{
    // Both settings must agree: TimesFromSchedule has an effect here only while ShiftMode is '0'.
    return settings.character(core::Mark::ShiftMode) == u'0' && settings.isOn(core::Mark::TimesFromSchedule);
}

// Builds the period table and returns its number of rows, so the caller can recognise an empty
// selection by 0.
db::Result<int> buildPeriodReport(db::Database& db, const QString& table, const PeriodSelection& selection)
{
    Builder b(db);
    const db::TableDef* rows = b.table(kScheduleContainer, u"STITEM"_qs);
    if (!rows)
        return missing(u"STITEM"_qs);
    b.rowFields(*rows);
    b.lookedUp(kPersonnelContainer, u"SALES"_qs, u"salesno"_qs, u"i.salesno"_qs, u"salesname"_qs);
    for (const char16_t* time : {u"sttime", u"endtime", u"addtime", u"outtime"}) {
        const QString name = QString::fromUtf16(time);
        // The times come either from the schedule row's own fields or from the shift's WITEM row.
        // With rowTimes, sttime2 fills a column named sttime, so the work table has the same
        // column names in both cases.
        if (selection.rowTimes) {
            const db::FieldDef* own = fieldOf(*rows, name + u'2');
            if (!own)
                return missing(u"STITEM."_qs + name + u'2');
            b.add({name, own->type, own->width, own->decimals}, u"i."_qs + db.quoteName(own->name));
        } else {
            b.lookedUp(kPersonnelContainer, u"WITEM"_qs, u"worktype"_qs, u"i.worktype"_qs, name);
        }
    }
    QStringList where{u"i.salesno >= ?"_qs, u"i.salesno <= ?"_qs, u"i.datadate >= ?"_qs, u"i.datadate <= ?"_qs};
    // The values stand in the order of the placeholders in `where`. Each optional condition below
    // must add to both lists: with shift and department given the department is value 6, with the
    // department alone it is value 5.
    std::vector<db::Value> values{code(selection.firstEmployee), code(selection.lastEmployee),
                                  db::Value::date(selection.from), db::Value::date(selection.to)};
    if (!text::trimBlanks(selection.worktype).isEmpty()) {
        where << u"i.worktype = ?"_qs;
        values.push_back(code(selection.worktype));
    }
    if (!text::trimBlanks(selection.deptno).isEmpty()) {
        where << u"i.deptno = ?"_qs;
        values.push_back(code(selection.deptno));
    }
    // Dates are stored as 'YYYYMMDD', so their order is the calendar's.
    QStringList order;
    // Rows equal in all the listed fields keep their entry order, which fill() adds as the last
    // sort term.
    switch (selection.order) {
    case PeriodOrder::Date: order = {u"datadate"_qs}; break;
    case PeriodOrder::DepartmentDate: order = {u"deptno"_qs, u"datadate"_qs}; break;
    case PeriodOrder::EmployeeDate: order = {u"salesno"_qs, u"datadate"_qs}; break;
    case PeriodOrder::DepartmentEmployeeDate: order = {u"deptno"_qs, u"salesno"_qs, u"datadate"_qs}; break;
    }
    if (db::Status s = b.fill(table, *rows, where.join(u" AND "), order,
                              [&](db::Statement& st) {
                                  // Placeholders count from 1 and the vector from 0, hence the
                                  // shift by one.
                                  for (size_t i = 0; i < values.size(); ++i)
                                      st.bind(int(i) + 1, values[i]);
                              });
        !s)
        return s.error();
    return output::workTableRows(db, table);
}

} // namespace deruriro::schedules
