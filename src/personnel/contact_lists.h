// The two small lists of the employees' cards and phones without their screens: `psalcard`
// ("員工門禁卡號查詢", layout `rpsalcard`), for one department or all, and `psaltel`
// ("員工聯絡電話表列印", layout `rpsaltel`), by three ranges in department or number order.
#pragma once
#include "personnel/employee_selection.h"

namespace deruriro::personnel {

inline constexpr auto kCardListLayout = "rpsalcard";
inline constexpr auto kPhoneListLayout = "rpsaltel";

struct CardListCriteria {
    EmployeeStatus status = EmployeeStatus::InService; // 資料型態
    QString deptno;                                     // 部門: blank for every department
    QString salesFrom, salesTo;                         // 員工代號
};

// The employees of the range and the status, of the department when one is given, by number.
db::Result<EmployeeRows> selectCardList(db::Database& db, const CardListCriteria& criteria);

// lcPtype, lcDeptname (the department's name, "所有部門" for a blank number, empty for a number no
// department has), lcBsalesno, lcEsalesno and lcDeptno (texts of width 10).
db::Result<report::Variables> cardListVariables(db::Database& db, const CardListCriteria& criteria);

db::Status printCardList(const output::OutputContext& context, const CardListCriteria& criteria, int mode, int first,
                         int last, const QString& exportProgram);

// "排序方式": department, then number; or number.
enum class PhoneListOrder { Department = 1, Employee = 2 };

struct PhoneListCriteria {
    QString salesFrom, salesTo;
    EmployeeStatus status = EmployeeStatus::InService;
    PhoneListOrder order = PhoneListOrder::Department;
    QString deptFrom, deptTo;
    QString jobFrom, jobTo;
};

// "依部門" or "依員工代號".
QString phoneListOrderTitle(PhoneListOrder order);

db::Result<EmployeeRows> selectPhoneList(db::Database& db, const PhoneListCriteria& criteria);

// cDaydec (1:273), lcPtype, lcStype and lcBsalesno .. lcEjobno (texts of width 10).
report::Variables phoneListVariables(const PhoneListCriteria& criteria, const core::Settings& settings);

db::Status printPhoneList(const output::OutputContext& context, const PhoneListCriteria& criteria, int mode, int first,
                          int last, const QString& exportProgram);

} // namespace deruriro::personnel
