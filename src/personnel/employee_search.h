// The employee search (`salesfmt`): what its boxes ask for, the one query over SALES they make and
// the answer its callers read. A typed number wins over every other box and then nothing is read.
// Every "contains" matches the typed text literally and with its letter case, as every text
// comparison of the system does: a quote, '%' or '_' is a character to find, never SQL or a wildcard.
#pragma once
#include "platform/db/data_session.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace deruriro::personnel {

// The boxes of the search dialog as typed. Texts are cut to their boxes' Big5 widths when read.
struct EmployeeCriteria {
    QString salesno; // 員工代號, 10
    QString idno; // 身份證號, 10: contains
    QString salesname; // 中文姓名, 20: contains
    QString esalesname; // 英文姓名, 40: contains
    QString tel; // 通訊電話, 20: contains
    QString add2; // 通訊地址, 60: contains
    QDate birthFrom, birthTo; // 出生日期 從 … 至: only both together, both ends included
    QDate startFrom, startTo; // 到職日期 從 … 至: likewise
    QString deptno; // 部門, 10: equal
};

// One employee found, as the hit list shows it.
struct EmployeeHit {
    QString salesno;
    QString salesname;
    QDate startdate;
    QDate birthdate;
    QString idno;
};

struct EmployeeSearchOutcome {
    std::optional<QString> typedNumber; // the number box, when it was not blank: no query ran
    std::vector<EmployeeHit> hits; // else every employee matching, by `salesno`
};

// The search: the typed number (cut to 10 bytes) when the number box is not blank; else one query
// over every employee, those who have left included, with one condition per filled box in the
// dialog's order, all joined by AND; no box filled finds everyone.
db::Result<EmployeeSearchOutcome> searchEmployees(db::Database& db, const EmployeeCriteria& criteria);

// The hits as the work table the hit list shows (`salesno`, `salesname`, `startdate`, `birthdate`,
// `idno`, in the hits' order), made in the work container under `table` and opened in `session`.
db::Result<db::RowSet*> storeEmployeeHits(db::DataSession& session, const QString& table,
                                          const std::vector<EmployeeHit>& hits);

} // namespace deruriro::personnel
