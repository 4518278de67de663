// What the personnel list reports share: one query over SALES with every condition bound (never
// written into the statement), the rows it gives in the shape of the lists' work tables (every
// field of SALES in its own type and width, then the department's name), and the one output road
// of such rows: a work table of the run, the output routine over it, and the table gone again on
// every path.
#pragma once
#include "output/output_services.h"
#include "personnel/employee_status.h"
#include "platform/db/query.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

namespace deruriro::personnel {

// The employees a list selected, in the list's order.
struct EmployeeRows {
    std::vector<db::FieldDef> fields; // SALES's, then `deptname`
    std::vector<std::vector<db::Value>> rows;

    // The position of a field, -1 when there is none.
    int field(QStringView name) const;
    // The field down the rows, as text (numbers as written, dates as yyyyMMdd, logicals 1 or 0).
    QStringList column(QStringView name) const;
    // The rows sorted by the field, stably: rows with equal values keep their order.
    void sortBy(QStringView name);
};

// A key range's bound as the lists read it: its first 10 characters (Big5 bytes).
QString keyBound(const QString& typed);
// The same as a report variable: a text of width 10.
db::Value keyBoundVariable(const QString& typed);

// The conditions of one query over SALES, joined by AND. Texts compare as the data layer compares
// them (Big5 order, trailing blanks not counting), so a blank start bound takes in the employees
// whose key is blank and a blank end bound only those.
class EmployeeQuery {
public:
    explicit EmployeeQuery(db::Database& db) : db_(db), select_(db, u"RZ"_qs, u"SALES"_qs) {}

    // from <= field <= to, both ends included.
    void between(const char* field, const db::Value& from, const db::Value& to);
    // The key range of a text field, each bound as keyBound reads it.
    void keyRange(const char* field, const QString& from, const QString& to);
    void equals(const char* field, const db::Value& value);
    // The text field holds `text` anywhere, literally (the data layer's contains_text), as the
    // employee search matches a name part.
    void contains(const char* field, const QString& text);
    void notEquals(const char* field, const db::Value& value);
    // At least one of the fields equals the value.
    void anyEquals(std::initializer_list<const char*> fields, const db::Value& value);
    // The employees the status keeps (employeeStatusRule).
    void status(EmployeeStatus status);

    // Every employee that meets all the conditions, by `salesno` (equal numbers in entry order),
    // each with the name of the first department of its number (blank when there is none: a join
    // would list an employee twice where two departments share a number).
    db::Result<EmployeeRows> run() const;

private:
    db::Database& db_;
    db::Select select_;
};

// The name of the first department of that number, without trailing blanks; empty for a blank
// number or one no department has.
db::Result<QString> departmentName(db::Database& db, const QString& deptno);

// One output of a list: the rows copied into a new work table of the run, the page count by a file
// run (`nTotpage` -1), the output routine with the layout, and the work table dropped whatever the
// output did. An error only when the work table cannot be made; the output road says its own.
db::Status printEmployeeRows(const output::OutputContext& context, const EmployeeRows& rows,
                             report::Variables& variables, const QString& layout, int mode, int first, int last,
                             const QString& exportProgram);

} // namespace deruriro::personnel
