// A company at the end of its month, as a benchmark of the whole close needs it: 2,000 employees in
// 20 departments on day, night (every tenth) and flexible (every tenth from the fifth) shifts, a
// schedule row per employee and day, weekends off by the rest-day calendar, approved leave on 5% and
// outside work on 2% of the working days, approved overtime, and the month's clock file of four
// punches per employee and day (248,000 lines). What the close writes is undone by `undoClose`, so
// every round starts from the same tables.
#pragma once
#include "serviced_company.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>

namespace deruriro::bench::month {

inline bool flexible(int e) { return e % 10 == 5; }
inline const char* shiftOf(int e) { return worksNights(e) ? "N" : flexible(e) ? "F" : "A"; }
// Leave on one working day in twenty, outside work on one in fifty, overtime where v is high.
inline bool onLeave(int e, int d) { return (e + d) % 20 == 0; }
inline bool outside(int e, int d) { return !onLeave(e, d) && (e * 3 + d) % 50 == 1; }

struct Company : ServicedCompany {
    EngineChoice engine;
    QString clockFile;

    explicit Company(EngineChoice e, const QString& shippedLayouts) : ServicedCompany(e), engine(e)
    {
        fillTables([this](db::Transaction& tx) { fill(tx); });
        const QString rpt = QDir(environment.programFolder()).filePath(u"rpt"_qs);
        QDir().mkpath(rpt);
        for (const QString& name : QDir(shippedLayouts).entryList({u"rpdaywk*.json"_qs}))
            if (!QFile::copy(QDir(shippedLayouts).filePath(name), QDir(rpt).filePath(name)))
                throw std::runtime_error("cannot copy the daily report's layouts");
        clockFile = dir.filePath(u"clock202403.txt"_qs);
        writeClockFile(clockFile);
    }

    QString table(const char* container, const char* name) const
    {
        return db->qualifiedTable(QLatin1String(container), QLatin1String(name));
    }

    // What a close wrote: the batch, the payroll rows and numbers, the running totals.
    void undoClose()
    {
        QStringList zero;
        for (const QString& f : runningFields())
            zero << f + u" = 0"_qs;
        db::Transaction tx = take(db->begin());
        for (const QString& sql : {u"DELETE FROM "_qs + table("VK", "DAYITEM"), u"DELETE FROM "_qs + table("VK", "DAYIN"),
                                   u"DELETE FROM "_qs + table("RZ", "WKDAY"), u"DELETE FROM "_qs + table("RZ", "WKDITEM"),
                                   u"DELETE FROM "_qs + table("RZ", "SEQNO"),
                                   u"UPDATE "_qs + table("RZ", "SALES") + u" SET "_qs + zero.join(u", ")})
            check(take(db->prepare(sql)).run());
        check(tx.commit());
    }

    qint64 count(const char* container, const char* name)
    {
        db::Statement s = take(db->prepare(u"SELECT count(*) FROM "_qs + table(container, name)));
        take(s.next());
        return s.integer(0);
    }

private:
    void fill(db::Transaction& tx)
    {
        using db::Value;
        TableFiller filler(*db, tx);
        auto insert = [&](const char* container, const char* table, const QStringList& fields,
                          const std::vector<Value>& row) { filler.insert(container, table, fields, row); };
        fillDepartments(filler);
        fillEmployees(filler, {true, true});
        const QStringList shiftFields{"worktype", "sttime",  "endtime", "addtime", "outtime", "lasttime", "lbtime",
                                      "letime",   "eattime", "worktime", "lateno", "preoutno", "ablate",  "about",
                                      "chklate",  "chkpre",  "dayout"};
        auto shift = [&](const char* type, const char* start, const char* end, const char* add, const char* out,
                         const char* last, const char* breakStart, const char* breakEnd, double meal, double hours,
                         bool overnight) {
            insert("RZ", "WITEM", shiftFields,
                   {Value::character(type), Value::character(start), Value::character(end), Value::character(add),
                    Value::character(out), Value::character(last), Value::character(breakStart),
                    Value::character(breakEnd), Value::numeric(meal), Value::numeric(hours), Value::numeric(5),
                    Value::numeric(5), Value::numeric(30), Value::numeric(30), Value::numeric(1), Value::numeric(1),
                    Value::numeric(overnight ? 1 : 0)});
        };
        shift("A", "0800", "1700", "1730", "2100", "2359", "1200", "1300", 1, 8, false);
        shift("N", "2200", "0600", "", "", "0800", "0200", "0230", 0.5, 7.5, true);
        shift("F", "0800", "1800", "1830", "2100", "2359", "1200", "1300", 1, 8, false);
        // The flexible shift's start may move within an hour of its own.
        check(take(db->prepare(u"UPDATE "_qs + table("RZ", "WITEM") + u" SET unchk = 1, untime = '0830', unhour = 1 "
                                                                       u"WHERE worktype = 'F'"_qs))
                  .run());
        fillRestDays(filler, "R1", {"A", "N", "F"});
        insert("VK", "SREST", {"srno", "chkmk"}, {Value::character("L00001"), Value::numeric(1)});
        insert("VK", "OUTSIDE", {"outsno", "chkmk"}, {Value::character("O00001"), Value::integer(1)});
        insert("VK", "OVERWORK", {"srno", "chkmk"}, {Value::character("V00001"), Value::integer(1)});
        int scheduleLine = 0, leaveLine = 0, outsideLine = 0, overtimeLine = 0;
        for (int e = 1; e <= kEmployees; ++e) {
            const Value who = Value::character(employeeNumber(e));
            const Value type = Value::character(shiftOf(e));
            for (int d = 0; d < kDays; ++d) {
                const QDate date = kFirstDay.addDays(d);
                insertScheduleRow(filler, {true, true}, ++scheduleLine, e, d, shiftOf(e));
                if (restDay(date))
                    continue;
                if (onLeave(e, d))
                    insert("VK", "SRITEM",
                           {"srno", "line_no", "salesno", "tradedate", "worktype", "sttime", "endtime", "srtype", "srday"},
                           {Value::character("L00001"), Value::numeric(++leaveLine), who, Value::date(date), type,
                            Value::character(worksNights(e) ? "0200" : "1300"),
                            Value::character(worksNights(e) ? "0600" : "1700"), Value::character("病假"),
                            Value::numeric(0.5)});
                if (outside(e, d))
                    insert("VK", "OUTSITEM", {"outsno", "line_no", "salesno", "outdate", "sttime", "endtime", "srday"},
                           {Value::character("O00001"), Value::numeric(++outsideLine), who, Value::date(date),
                            Value::character("1500"), Value::character("1700"), Value::numeric(0.25)});
                if (variation(e, d) > 15)
                    insert("VK", "OVERITEM", {"srno", "line_no", "salesno", "tradedate", "srday", "chkmk"},
                           {Value::character("V00001"), Value::numeric(++overtimeLine), who, Value::date(date),
                            Value::numeric(1.5), Value::numeric(1)});
            }
        }
    }
};

} // namespace deruriro::bench::month
