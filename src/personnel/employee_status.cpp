#include "personnel/employee_status.h"

namespace deruriro::personnel {

EmployeeStatusRule employeeStatusRule(EmployeeStatus status)
{
    switch (status) {
    case EmployeeStatus::InService: return {u"在職員工"_qs, false};
    case EmployeeStatus::Left: return {u"離職員工"_qs, true};
    case EmployeeStatus::All: break;
    }
    return {u"全部員工"_qs, std::nullopt};
}

} // namespace deruriro::personnel
