// What the listings print of an employee, from the first SALES row of each number (never a join,
// which would list a line twice where two rows share a number): one bound query over the employee
// range per run.
#pragma once
#include "platform/db/database.h"

#include <QHash>
#include <QString>

namespace deruriro::reports {

struct EmployeeName {
    QString salesname, deptno, posin, hobby1; // without trailing blanks
    bool kclock = false;                      // punches the clock
};
// By number without trailing blanks.
using EmployeeNames = QHash<QString, EmployeeName>;

// The employees numbered from `from` to `to` (each bound cut to the number's width).
db::Result<EmployeeNames> readEmployeeNames(db::Database& db, const QString& from, const QString& to);

// The name of the first DEPT row of each number.
db::Result<QHash<QString, QString>> readDepartmentNames(db::Database& db);

} // namespace deruriro::reports
