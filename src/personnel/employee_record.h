// The employee as the attendance rules read it: one row of the personnel table, kept in entry order.
// Every field holds its type's empty value when unset (blank text, invalid date, 0, false).
#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

namespace deruriro::personnel {

struct EmployeeRecord {
    QString salesno;   // C(10) employee number, the key
    QString salesname; // C(20)
    QString incardno;  // C(10) own clock card; not unique
    QString deptno;    // C(10)
    QString jobno;     // C(10)
    QString worktype;  // C(1) default shift; the schedule lookups never read it
    bool kclock = false;
    bool npaytype = false;
    QDate startdate;
    QDate leftdate; // in service while invalid
    int leftmark = 0;
    QString posin;  // C(20) job title
    QString hobby1; // C(20)
};

// Employees loaded once for a run, answering by number without a query per punch. Numbers compare
// without trailing blanks; when a number is stored twice the first row in entry order answers.
class EmployeeDirectory {
public:
    EmployeeDirectory() = default;
    explicit EmployeeDirectory(std::vector<EmployeeRecord> rows);

    const EmployeeRecord* find(QStringView salesno) const;
    // Entry order, as loaded.
    const std::vector<EmployeeRecord>& rows() const { return rows_; }

private:
    std::vector<EmployeeRecord> rows_;
    QHash<QString, qsizetype> byNumber_;
};

} // namespace deruriro::personnel
