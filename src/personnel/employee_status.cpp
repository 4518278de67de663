/*
 * Maps a status to its printed title and its condition on the leaving date; All falls out of the
 * switch to the last return, which keeps everyone by leaving the condition unset.
 */
#include "personnel/employee_status.h"

#include <QCoreApplication>

namespace deruriro::personnel {

EmployeeStatusRule employeeStatusRule(EmployeeStatus status)
{
    switch (status) {
    case EmployeeStatus::InService: return {QCoreApplication::translate("personnel::employee_status", "在職員工"), false};
    case EmployeeStatus::Left: return {QCoreApplication::translate("personnel::employee_status", "離職員工"), true};
    case EmployeeStatus::All: break;
    }
    return {QCoreApplication::translate("personnel::employee_status", "全部員工"), std::nullopt};
}

} // namespace deruriro::personnel
