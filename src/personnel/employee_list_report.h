// The employee list `psales` ("員工基本資料表列印") without its screen: which employees it lists,
// in which order, with which seniority, and what the layout `rpsales` is handed besides the rows.
#pragma once
#include "core/settings.h"
#include "personnel/employee_selection.h"

#include <QDate>

namespace deruriro::personnel {

inline constexpr auto kEmployeeListLayout = "rpsales";

// "排序方式", in the screen's order.
enum class EmployeeListOrder { Department = 1, Employee, StartDate, ContactAddress, Seniority, JobGrade };
// "勞退類別": `oldmk` 0, 1, or either.
enum class PensionScheme { New = 1, Old = 2, All = 3 };

struct EmployeeListCriteria {
    QString salesFrom, salesTo; // 員工代號
    QString deptFrom, deptTo;   // 部門代號
    QString jobFrom, jobTo;     // 職等代號
    int seniorityFrom = 0, seniorityTo = 0; // whole years; an end of 0 filters nothing
    QDate birthFrom, birthTo; // only with an end date; an empty date is earlier than every date
    EmployeeStatus status = EmployeeStatus::InService;
    EmployeeListOrder order = EmployeeListOrder::Department;
    PensionScheme pension = PensionScheme::All;
};

// Where the seniority comes from: counted from `startdate` to `today` (setting 1:289 '1'), or the
// typed `tyear` and `tmonth` of the employee record.
struct SeniorityRule {
    bool computed = false;
    QDate today; // `_xtoday`
};
SeniorityRule seniorityRule(const core::Settings& settings);

// The order's title: "依部門", "依員工代號", "依到職日", "依通訊地址", "依年資", "依職等".
QString employeeListOrderTitle(EmployeeListOrder order);

// The employees of the ranges and the status, with "年" in `otherdrvid` and "月" in `langoth`
// (the words beside the seniority), `tyear` and `tmonth` as the rule gives them, filtered by the
// seniority, the birth date and the pension scheme, in the order chosen (equal keys by number).
db::Result<EmployeeRows> selectEmployeeList(db::Database& db, const EmployeeListCriteria& criteria,
                                            const SeniorityRule& seniority);

// The named values of the layout: cDaydec (1:273), lcPtype, lcStype and the bounds lcBsalesno ..
// lcEjobno (texts of width 10), lnByear, lnEyear, ldBdayno, ldEdayno.
report::Variables employeeListVariables(const EmployeeListCriteria& criteria, const core::Settings& settings);

// One output run of the list (the modes and pages of the report button bar).
db::Status printEmployeeList(const output::OutputContext& context, const EmployeeListCriteria& criteria, int mode,
                             int first, int last, const QString& exportProgram);

} // namespace deruriro::personnel
