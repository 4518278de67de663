/*
 * Writes a finished transfer to the payroll tables and marks the attendance-side lines it came
 * from, all between one begin and one commit. takeTransferNumbers supplies one number per employee
 * beforehand, and payrollValueRefusal can test the sums against the field definitions before a
 * save is tried. savePayrollTransfer then reads the stored running totals again under lock,
 * appends total rows and day rows, marks the lines and writes the new running totals. Employees
 * and numbers are parallel lists, and the column lists follow the orders of dayNumberFields and
 * runningTotals, so values are matched to fields by position alone.
 */
#include "payroll_transfer/payroll_save.h"

#include "absence/written_arithmetic.h"
#include "core/document_number.h"
#include "platform/db/query.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <QCoreApplication>
#include <QStringList>

#include <stdexcept>

namespace deruriro::payroll_transfer {
namespace {

// Row ids per statement of the marks: few statements, far below every engine's parameter limit.
constexpr size_t kMarksPerStatement = 500;

db::Error missingTable(const QString& container, const QString& table)
{
    const QString name = container + u'.' + table;
    return {db::ErrorKind::Definition, QCoreApplication::translate("payroll_transfer::payroll_save", "找不到資料表(%1)").arg(name), name};
}

db::Error missingField(const QString& table, const QString& field)
{
    const QString name = table + u'.' + field;
    return {db::ErrorKind::Definition, QCoreApplication::translate("payroll_transfer::payroll_save", "資料表沒有欄位(%1)").arg(name), name};
}

// Names match without regard to case, and the result points into the given table definition, so it
// is valid only as long as that definition is.
db::Result<const db::FieldDef*> fieldOf(const db::TableDef& table, const QString& name)
{
    for (const db::FieldDef& f : table.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return missingField(table.name, name);
}

// Turns a null table pointer into an error that names container and table, so callers can
// dereference a successful result.
db::Result<const db::TableDef*> tableOf(db::Database& db, const QString& container, const QString& name)
{
    const db::TableDef* table = db.table(container, name);
    if (!table)
        return missingTable(container, name);
    return table;
}

// The fields of a table that receive one number each, in the order of `names`.
db::Result<std::vector<const db::FieldDef*>> fieldsOf(const db::TableDef& table, const QStringList& names)
{
    // Position k of the result belongs to names[k], which callers rely on when they pair fields
    // with values. The first unknown name ends the search with an error, so a shorter list is
    // never returned.
    std::vector<const db::FieldDef*> fields;
    for (const QString& name : names) {
        auto f = fieldOf(table, name);
        if (!f)
            return f.error();
        fields.push_back(*f);
    }
    return fields;
}

// Keeps the order of dayNumberFields, so name i belongs to totals[i] of an employee.
QStringList totalFieldNames()
{
    QStringList names;
    for (const char* f : dayNumberFields())
        names << totalFieldOf(f);
    return names;
}

QStringList dayFieldNames()
{
    QStringList names;
    for (const char* f : dayNumberFields())
        names << QLatin1String(f);
    return names;
}

// Keeps the order of runningTotals, so name k belongs to values[k] of the stored totals.
QStringList runningFieldNames()
{
    QStringList names;
    for (const RunningTotal& t : runningTotals())
        names << t.employeeField;
    return names;
}

// Both the map of stored totals and the lookups in it use this key, so a number padded with
// trailing blanks on one side still matches the other.
QString employeeKey(QStringView salesno)
{
    return text::trimRight(salesno);
}

// A stored total with the run's total added, on their written decimals.
double withTotal(const StoredTotals& stored, size_t k, const EmployeeTransfer& e)
{
    // The index k counts running totals, not day-row fields; dayIndex leads from one to the other.
    // A stored 12.5 and a transfer total of 1.5 give 14.
    return absence::writtenSum(stored.values[k], e.totals[size_t(runningTotals()[k].dayIndex)]);
}

SaveResult failed(const db::Error& error)
{
    return {SaveStatus::Failed, error};
}

QString qualified(db::Database& db, const QString& container, const QString& table)
{
    return db.qualifiedTable(container, table);
}

// Appends one total row per employee through a single prepared insert, stopping at the first row
// that fails. The number of employee e is numbers[e], so the two lists must have the same length
// and order; savePayrollTransfer checks the length.
db::Status appendTotalRows(db::Database& db, db::Transaction& tx, const std::vector<EmployeeTransfer>& employees,
                           const std::vector<QString>& numbers)
{
    QStringList fields{u"tradeno"_qs, u"datadate"_qs, u"salesno"_qs, u"deptno"_qs, u"deptname"_qs};
    fields << totalFieldNames();
    auto insert = db.prepareInsert(kPayrollContainer, u"WKDAY"_qs, fields);
    if (!insert)
        return insert.error();
    // One buffer serves all rows. Its slots follow the field list: five key columns at 0 to 4,
    // then the totals from 5 on, so a key column added above moves the offset below.
    std::vector<db::Value> row(size_t(fields.size()));
    for (size_t e = 0; e < employees.size(); ++e) {
        const EmployeeTransfer& employee = employees[e];
        row[0] = db::Value::character(numbers[e]);
        row[1] = db::Value::date(employee.datadate);
        row[2] = db::Value::character(employee.salesno);
        row[3] = db::Value::character(employee.deptno);
        row[4] = db::Value::character(employee.deptname);
        for (size_t i = 0; i < employee.totals.size(); ++i)
            row[5 + i] = db::Value::numeric(employee.totals[i]);
        if (auto id = insert->insert(tx, row); !id)
            return id.error();
    }
    return {};
}

// Appends the day rows under the same transfer number and date as the employee's total row, which
// is what ties the two tables together.
db::Status appendDayRows(db::Database& db, db::Transaction& tx, const std::vector<EmployeeTransfer>& employees,
                         const std::vector<QString>& numbers)
{
    QStringList fields{u"tradeno"_qs, u"datadate"_qs, u"salesno"_qs, u"tradedate"_qs, u"worktype"_qs};
    fields << dayFieldNames();
    auto insert = db.prepareInsert(kPayrollContainer, u"WKDITEM"_qs, fields);
    if (!insert)
        return insert.error();
    std::vector<db::Value> row(size_t(fields.size()));
    for (size_t e = 0; e < employees.size(); ++e) {
        const EmployeeTransfer& employee = employees[e];
        // These three slots stay in the buffer for all days of the employee; the inner loop
        // replaces only the date, the shift code and the numbers.
        row[0] = db::Value::character(numbers[e]);
        row[1] = db::Value::date(employee.datadate);
        row[2] = db::Value::character(employee.salesno);
        for (const PayrollDay& day : employee.days) {
            row[3] = db::Value::date(day.tradedate);
            row[4] = db::Value::character(day.worktype);
            const DayNumbers n = dayNumbers(day);
            for (size_t i = 0; i < n.size(); ++i)
                row[5 + i] = db::Value::numeric(n[i]);
            if (auto id = insert->insert(tx, row); !id)
                return id.error();
        }
    }
    return {};
}

// Sets clsmark to 1 on the source lines by row id, in batches. An empty list succeeds at once,
// before the table is even looked up.
db::Status markLines(db::Database& db, const LineMarks& marks)
{
    if (marks.rowIds.empty())
        return {};
    auto table = tableOf(db, kLinesContainer, marks.table);
    if (!table)
        return table.error();
    auto field = fieldOf(**table, u"clsmark"_qs);
    if (!field)
        return field.error();
    // The mark is converted once to the form the field's definition calls for, and the same value
    // is bound in each batch.
    auto transferred = db::normalize(**field, db::Value::numeric(1));
    if (!transferred)
        return transferred.error();
    // Builds an update for exactly this many ids. Parameter 1 is the mark and the ids follow from
    // parameter 2, which is why the binding below adds 2 to a zero-based index.
    const auto statementFor = [&](size_t ids) {
        QStringList marksList(qsizetype(ids), u"?"_qs);
        return db.prepare(u"UPDATE %1 SET %2 = ? WHERE %3 IN (%4)"_qs
                              .arg(qualified(db, kLinesContainer, (*table)->name), db.quoteName((*field)->name),
                                   db.quoteName(QLatin1String(db::kRowIdColumn)), marksList.join(u',')));
    };
    std::optional<db::Statement> full;
    // Full batches share one statement, prepared when the first is needed, and a shorter last
    // batch gets its own: 1200 ids run as 500 and 500 on the shared one, then 200 on another.
    for (size_t from = 0; from < marks.rowIds.size(); from += kMarksPerStatement) {
        const size_t ids = std::min(kMarksPerStatement, marks.rowIds.size() - from);
        // Declared outside the branch because stmt may point into it until the batch has run.
        std::optional<db::Statement> rest;
        db::Statement* stmt = nullptr;
        if (ids == kMarksPerStatement) {
            if (!full) {
                auto made = statementFor(ids);
                if (!made)
                    return made.error();
                full.emplace(std::move(made).value());
            }
            stmt = &*full;
        } else {
            auto made = statementFor(ids);
            if (!made)
                return made.error();
            rest.emplace(std::move(made).value());
            stmt = &*rest;
        }
        stmt->bind(1, *transferred);
        for (size_t i = 0; i < ids; ++i)
            stmt->bindInteger(int(i) + 2, marks.rowIds[from + i]);
        if (db::Status s = stmt->run(); !s)
            return s;
    }
    return {};
}

// Writes finished sums, not increments, so the stored values must be the current ones.
// savePayrollTransfer therefore passes totals read under lock in the same transaction; older
// values would wipe out a change made in between.
db::Status addRunningTotals(db::Database& db, const std::vector<EmployeeTransfer>& employees,
                            const StoredTotalsByEmployee& stored)
{
    auto sales = tableOf(db, kPayrollContainer, u"SALES"_qs);
    if (!sales)
        return sales.error();
    auto fields = fieldsOf(**sales, runningFieldNames());
    if (!fields)
        return fields.error();
    QStringList sets;
    for (const db::FieldDef* f : *fields)
        sets << db.quoteName(f->name) + u" = ?"_qs;
    auto update = db.prepare(u"UPDATE %1 SET %2 WHERE %3 = ?"_qs
                                 .arg(qualified(db, kPayrollContainer, (*sales)->name), sets.join(u", "),
                                      db.quoteName(QLatin1String(db::kRowIdColumn))));
    if (!update)
        return update.error();
    for (const EmployeeTransfer& e : employees) {
        const auto it = stored.constFind(employeeKey(e.salesno));
        if (it == stored.constEnd()) // no longer on file: nothing to add to
            continue;
        for (size_t k = 0; k < fields->size(); ++k) {
            // A sum the field cannot hold ends the save with an error here, before this employee's
            // update is run.
            auto value = db::normalize(*(*fields)[k], db::Value::numeric(withTotal(*it, k, e)));
            if (!value)
                return value.error();
            update->bind(int(k) + 1, *value);
        }
        // The row id is the last parameter, one past the fields of the SET list.
        update->bindInteger(int(fields->size()) + 1, it->rowId);
        if (db::Status s = update->run(); !s)
            return s;
    }
    return {};
}

} // namespace

// Asks for a block of consecutive requests in one call, with tradeno of WKDAY as the document key.
// The count should equal the number of employees, since savePayrollTransfer throws on any other
// length.
db::Result<std::vector<QString>> takeTransferNumbers(db::Database& db, core::MessageService& messages, QChar prefix,
                                                     int count)
{
    core::CounterRequest request;
    request.table = u"seqno"_qs;
    request.field = u"wkdayseqno"_qs;
    request.prefix = prefix;
    request.mode = u'1';
    request.documentTable = u"WKDAY"_qs;
    request.documentKey = u"tradeno"_qs;
    request.count = count;
    return core::getbotnoBlock(db, messages, request);
}

// Reads the running totals with one range query instead of one query per employee. The range can
// bring in employees who are not in the transfer; they stay unused in the map, because later
// lookups go by the transfer's own numbers. An employee without a row is simply absent from the
// result.
db::Result<StoredTotalsByEmployee> readRunningTotals(db::Database& db, const std::vector<EmployeeTransfer>& employees,
                                                     bool locked)
{
    StoredTotalsByEmployee stored;
    if (employees.empty())
        return stored;
    QString lowest = employees.front().salesno;
    QString highest = lowest;
    for (const EmployeeTransfer& e : employees) {
        // The bounds are chosen by Big5 order, not by the order of QString. Bounds chosen in an
        // order other than the one the range query uses could leave employees outside it.
        if (text::compareBig5(e.salesno, lowest) < 0)
            lowest = e.salesno;
        if (text::compareBig5(e.salesno, highest) > 0)
            highest = e.salesno;
    }
    QStringList fields{u"salesno"_qs};
    fields << runningFieldNames();
    db::Select select(db, kPayrollContainer, u"SALES"_qs);
    select.fields(fields).withRowId().between(u"salesno"_qs, db::Value::character(lowest),
                                               db::Value::character(highest));
    // The lock is for the save, which writes back sums based on these values; a reader that only
    // tests them can do without it.
    if (locked)
        select.forUpdate();
    db::Rows rows = select.rows();
    for (const db::Row& row : rows) {
        const QString key = employeeKey(row.text(0));
        // For numbers that are equal once trimmed, the first row read supplies both the totals and
        // the row id that is later updated.
        if (stored.contains(key))
            continue;
        StoredTotals totals;
        totals.rowId = row.rowId();
        totals.values.reserve(size_t(fields.size() - 1));
        // Column 0 is the employee number, so column c becomes values[c - 1].
        for (int c = 1; c < fields.size(); ++c)
            totals.values.push_back(row.number(c));
        stored.insert(key, std::move(totals));
    }
    // A failed read also ends the loop, so this has to be tested before the map is used; otherwise
    // employees not reached would look as if they were no longer on file.
    if (!rows.ok())
        return rows.error();
    return stored;
}

// Looks for a total, or a running total after the addition, that its field cannot hold, and
// returns a message for the first one found. It writes nothing, and it uses the same conversion
// and the same withTotal as the save, so equal stored values give an equal outcome.
std::optional<core::Message> payrollValueRefusal(db::Database& db, const std::vector<EmployeeTransfer>& employees,
                                           const StoredTotalsByEmployee& stored)
{
    const db::TableDef* wkday = db.table(kPayrollContainer, u"WKDAY"_qs);
    const db::TableDef* sales = db.table(kPayrollContainer, u"SALES"_qs);
    if (!wkday || !sales)
        return std::nullopt; // the save names the missing table
    auto totalFields = fieldsOf(*wkday, totalFieldNames());
    auto runningFields = fieldsOf(*sales, runningFieldNames());
    // A missing field is not a value out of range, so no message is made of it; the save looks up
    // the running fields again and returns the error itself.
    if (!totalFields || !runningFields)
        return std::nullopt;
    for (const EmployeeTransfer& e : employees) {
        const QString who = text::trimBlanks(e.salesno);
        for (size_t i = 0; i < e.totals.size(); ++i) {
            const db::FieldDef& f = *(*totalFields)[i];
            if (!db::normalize(f, db::Value::numeric(e.totals[i])))
                return core::Message{core::MessageKind::Information,
                                     QCoreApplication::translate("payroll_transfer::payroll_save", "員工 %1 的結轉合計 %2 為 %3,超出人事薪資欄位的範圍,無法結轉")
                                         .arg(who, f.name, text::formatFixed(e.totals[i], f.decimals))};
        }
        const auto it = stored.constFind(employeeKey(e.salesno));
        // Employees without a stored row are passed over just as addRunningTotals does, though
        // their transfer totals have been tested above.
        if (it == stored.constEnd())
            continue;
        for (size_t k = 0; k < runningFields->size(); ++k) {
            const db::FieldDef& f = *(*runningFields)[k];
            const double sum = withTotal(*it, k, e);
            if (!db::normalize(f, db::Value::numeric(sum)))
                return core::Message{
                    core::MessageKind::Information,
                    QCoreApplication::translate("payroll_transfer::payroll_save",
                                                "員工 %1 的累計 %2 原為 %3,加上本次結轉後為 %4,超出人事薪資欄位的範圍,無法結轉")
                        .arg(who, f.name, text::formatFixed(it->values[k], f.decimals), text::formatFixed(sum, f.decimals))};
        }
    }
    return std::nullopt;
}

// Runs the whole save in a fixed order, and each failure returns before the commit is reached. The
// transfer numbers are only used here, not taken, so they have to be in hand before the call.
SaveResult savePayrollTransfer(db::Database& db, const std::vector<EmployeeTransfer>& employees,
                               const std::vector<QString>& numbers, const LineMarks& marks)
{
    // Checked before the transaction begins, because the append functions index numbers by
    // employee without a test of their own.
    if (numbers.size() != employees.size())
        throw std::invalid_argument("savePayrollTransfer: one number per employee");
    auto tx = db.begin();
    if (!tx)
        return failed(tx.error());
    // Under the transaction's hold on both containers, so what is tested here stays true until the commit.
    if (marks.alreadyTransferred) {
        auto marked = marks.alreadyTransferred(db);
        if (!marked)
            return failed(marked.error());
        // Nothing has been written at this point, and the status carries no error, so the caller
        // can tell this outcome from a failure.
        if (*marked)
            return {SaveStatus::AlreadyTransferred, std::nullopt};
    }
    // Read under lock ahead of the writes, so that the sums written at the end start from values
    // held since this point.
    auto stored = readRunningTotals(db, employees, true);
    if (!stored)
        return failed(stored.error());
    if (db::Status s = appendTotalRows(db, *tx, employees, numbers); !s)
        return failed(s.error());
    if (db::Status s = appendDayRows(db, *tx, employees, numbers); !s)
        return failed(s.error());
    if (db::Status s = markLines(db, marks); !s)
        return failed(s.error());
    if (db::Status s = addRunningTotals(db, employees, *stored); !s)
        return failed(s.error());
    if (db::Status s = tx->commit(); !s)
        return failed(s.error());
    return {SaveStatus::Saved, std::nullopt};
}

} // namespace deruriro::payroll_transfer
