// The one generator of the benchmarks' month company: 2,000 employees in 20 departments over the
// 31 days from 2024-03-01, every tenth on nights, weekends off, and the month's clock file of four
// punches per employee and day. Each benchmark takes the tables it measures over from here and names
// the columns it fills, so a benchmark's rows keep their shape while the rules that make them are
// written once.
#pragma once
#include "bench_checks.h"
#include "payroll_transfer/payroll_rows.h"
#include "platform/db/database.h"

#include <QDate>
#include <QFile>
#include <QStringList>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace deruriro::bench::month {

inline constexpr int kEmployees = 2000;
inline constexpr int kDays = 31;
inline constexpr int kPunchesPerDay = 4;
inline const QDate kFirstDay(2024, 3, 1);
inline const QDate kLastDay = kFirstDay.addDays(kDays - 1);

inline QString employeeNumber(int e) { return QString::asprintf("E%04d", e); }
inline QString department(int e) { return QString::asprintf("D%02d", e % 20); }
inline QByteArray cardOf(int e) { return QString::asprintf("%06d", e).toLatin1(); }
inline bool worksNights(int e) { return e % 10 == 0; }
inline bool restDay(const QDate& d) { return d.dayOfWeek() >= 6; }
// 0 to 19 per employee-day: how late, how long the overtime.
inline int variation(int e, int d) { return (e * 7 + d * 3) % 20; }

// The running totals of the employee master, as a transfer adds to them.
inline QStringList runningFields()
{
    QStringList names;
    for (const payroll_transfer::RunningTotal& t : payroll_transfer::runningTotals())
        names << t.employeeField;
    return names;
}

// Rows inserted inside one transaction, one prepared insert per table and field list.
class TableFiller {
public:
    TableFiller(db::Database& db, db::Transaction& tx) : db_(db), tx_(tx) {}
    void insert(const char* container, const char* table, const QStringList& fields, const std::vector<db::Value>& row)
    {
        const QString key = QLatin1String(container) + u'.' + QLatin1String(table) + u':' + fields.join(u',');
        auto it = inserters_.find(key);
        if (it == inserters_.end())
            it = inserters_.emplace(key, take(db_.prepareInsert(container, table, fields))).first;
        take(it->second.insert(tx_, row));
    }

private:
    db::Database& db_;
    db::Transaction& tx_;
    std::map<QString, db::RowInserter> inserters_;
};

inline void fillDepartments(TableFiller& f)
{
    for (int d = 0; d < 20; ++d)
        f.insert("RZ", "DEPT", {"deptno", "deptname"},
                 {db::Value::character(QString::asprintf("D%02d", d)), db::Value::character(u"部門%1"_qs.arg(d))});
}

// The employee master; the card and the weekly day off only where the benchmark reads them.
struct EmployeeColumns {
    bool card = true;
    bool workday = false;
};

inline void fillEmployees(TableFiller& f, EmployeeColumns columns)
{
    using db::Value;
    QStringList fields{"salesno", "salesname"};
    if (columns.card)
        fields << "incardno";
    fields << "deptno" << "kclock";
    if (columns.workday)
        fields << "workday";
    for (int e = 1; e <= kEmployees; ++e) {
        std::vector<Value> row{Value::character(employeeNumber(e)), Value::character(u"員工%1"_qs.arg(e))};
        if (columns.card)
            row.push_back(Value::character(QString::fromLatin1(cardOf(e))));
        row.push_back(Value::character(department(e)));
        row.push_back(Value::logical(true));
        if (columns.workday)
            row.push_back(Value::numeric(e % 7));
        f.insert("RZ", "SALES", fields, row);
    }
}

// The weekends off, for each shift named.
inline void fillRestDays(TableFiller& f, const char* rstno, const std::vector<const char*>& shifts)
{
    int line = 0;
    for (int d = 0; d < kDays; ++d)
        if (const QDate date = kFirstDay.addDays(d); restDay(date))
            for (const char* type : shifts)
                f.insert("VK", "RSTITEM", {"rstno", "line_no", "holdate", "worktype"},
                         {db::Value::character(rstno), db::Value::numeric(++line), db::Value::date(date),
                          db::Value::character(type)});
}

// One schedule row of employee e on day d, numbered `line` from 1 in employee-then-day order; the
// department and the schedule key only where the benchmark reads them.
struct ScheduleColumns {
    bool department = false;
    bool pkno = false;
};

inline void insertScheduleRow(TableFiller& f, ScheduleColumns columns, int line, int e, int d, const char* shift)
{
    using db::Value;
    QStringList fields{"tradeno", "line_no", "salesno"};
    std::vector<Value> row{Value::character("S00001"), Value::numeric(line), Value::character(employeeNumber(e))};
    if (columns.department) {
        fields << "deptno";
        row.push_back(Value::character(department(e)));
    }
    fields << "worktype" << "datadate";
    row.push_back(Value::character(shift));
    row.push_back(Value::date(kFirstDay.addDays(d)));
    if (columns.pkno) {
        fields << "pkno";
        row.push_back(Value::integer(line));
    }
    f.insert("VK", "STITEM", fields, row);
}

// The month's clock file in the custom layout: card 1-10, year 12-15, month 16-17, day 18-19, hour
// 20-21, minute 22-23, clock position 25-26. Day by day, each employee's four punches: a day shift's
// arrival, noon out and back, and leaving (some days late, some with overtime); a night shift's
// from the evening into the next morning.
inline void writeClockFile(const QString& path, const std::function<QByteArray(int)>& card = cardOf)
{
    QByteArray bytes;
    bytes.reserve(kEmployees * kDays * kPunchesPerDay * 30);
    auto punch = [&](const QByteArray& c, const QDate& date, int minutes) {
        bytes += c.leftJustified(10, ' ');
        bytes += QString::asprintf(" %04d%02d%02d%02d%02d 01\r\n", date.year(), date.month(), date.day(), minutes / 60,
                                   minutes % 60)
                     .toLatin1();
    };
    for (int d = 0; d < kDays; ++d) {
        const QDate date = kFirstDay.addDays(d);
        for (int e = 1; e <= kEmployees; ++e) {
            const QByteArray c = card(e);
            const int v = variation(e, d);
            if (worksNights(e)) {
                punch(c, date, 21 * 60 + 50 + v / 2);
                punch(c, date.addDays(1), 2 * 60 + v);
                punch(c, date.addDays(1), 2 * 60 + 30 + v / 2);
                punch(c, date.addDays(1), 6 * 60 + v);
            } else {
                punch(c, date, 7 * 60 + 50 + v);
                punch(c, date, 12 * 60 + v / 2);
                punch(c, date, 12 * 60 + 55 + v / 4);
                punch(c, date, v < 10 ? 17 * 60 + v : 18 * 60 + 30 + v);
            }
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the clock file");
}

} // namespace deruriro::bench::month
