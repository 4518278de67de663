// The payroll side of a transfer as rows: a day row's numbers by their field names, an employee's
// totals (the total row), and the running totals of the employee master that a transfer adds to.
// The day-row numbers and the totals share one order, so the total of a field is at the field's
// index; sums are taken on their written decimals.
#pragma once
#include "payroll_transfer/payroll_day.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace deruriro::payroll_transfer {

// The numeric fields of a payroll day row, in the day table's order: workday .. eday, pnote1 ..
// pnote20, ud1day .. ud6day.
inline constexpr int kDayNumberCount = 44;
const std::array<const char*, kDayNumberCount>& dayNumberFields();
// The field of the total row that sums a day-row field ("twkday", "tdyoff", else "t" + name).
QString totalFieldOf(const char* dayField);
// The index of a day-row field in dayNumberFields(); -1 when it is none of them.
int dayNumberIndex(QStringView dayField);

using DayNumbers = std::array<double, kDayNumberCount>;
DayNumbers dayNumbers(const PayrollDay& day);

// One running total of the employee master and the day-row field whose total it receives: the
// seventeen of the employee screen (`spday` into `spdayt`), then the six custom leave kinds.
struct RunningTotal {
    QString employeeField;
    int dayIndex; // in dayNumberFields()
};
const std::vector<RunningTotal>& runningTotals();

// One employee's share of a transfer: its total row and its day rows, which take one transfer
// number at the save.
struct EmployeeTransfer {
    QString salesno;
    QString deptno;
    QString deptname;
    QDate datadate; // the transfer date, on the total row and on every day row
    std::vector<PayrollDay> days;
    DayNumbers totals{}; // the sums of the day rows

    void addDay(PayrollDay day);
};

} // namespace deruriro::payroll_transfer
