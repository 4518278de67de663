// Whether an employee is in service or has left, as the personnel lists choose them ("在職",
// "離職", "全部"): by `leftdate` alone, so a leaving date still to come counts as left and the
// transferred-out mark plays no part. The title each choice prints with.
#pragma once
#include <QString>

#include <optional>

namespace deruriro::personnel {

enum class EmployeeStatus { InService = 1, Left = 2, All = 3 };

struct EmployeeStatusRule {
    QString title; // "在職員工", "離職員工", "全部員工"
    // Those kept: with a leaving date (true) or without one (false); everyone when unset.
    std::optional<bool> withLeavingDate;
};

EmployeeStatusRule employeeStatusRule(EmployeeStatus status);

} // namespace deruriro::personnel
