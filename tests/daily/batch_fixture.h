// The attendance and personnel databases of a test, built from the program's definitions, with
// the services of a run over them (scripted messages, a fixed clock, the change log on) and the
// example shifts, employees and schedule rows of the batch editor's rules.
//
// Shift A is the editor's example: 08:00 to 17:00, noon rest 12:00 to 13:00 of one hour, grace 5
// minutes late and 10 early, overtime 17:30 to 22:00, cut-off 23:59. Shift W has an overtime window
// past midnight on a same-day shift (22:00 to 02:00, cut-off 03:00). E1 (王小明, D10, card C1) works
// A on 4 March 2024, E2 (李四, D20, card C2) works A on 4 March too, a rest day in the schedule.
#pragma once
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "platform/db/data_session.h"
#include "platform/os/launcher.h"
#include "punches/store_fixture.h"

#include <QCoreApplication>
#include <QEvent>

#include <array>
#include <ostream>

// Texts in failure messages as the text they are.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace deruriro::daily::testing {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::N;

inline QDate day(int d) { return QDate(2024, 3, d); }

struct BatchFixture {
    BatchFixture()
    {
        (void)environment.init(1, settings);
        settings.set(u"_xtoday", day(5));
        settings.setMark(u"1", 104, 1, u"1"); // the change log on
        settings.setMark(u"1", 257, 1, u"0"); // multi-shift
        settings.setMark(u"2", 10, 1, u"0");  // the computed columns are the system's
        settings.setMark(u"2", 43, 1, u"1");  // rest days from the schedule rows
        settings.setMark(u"1", 274, 1, u"1"); // one hour decimal
        settings.setMark(u"1", 255, 1, u"0"); // serial numbers
        settings.setMark(u"1", 256, 1, u"A");
        settings.setMark(u"1", 113, 1, u"1"); // no question after a save
        (void)changeLog.Crtzvlog();
        storeExamples();
    }
    ~BatchFixture() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(day(5), QTime(9, 41))};
    core::Environment environment{folder.path(), clock};
    // The editor's suites run on SQLite; the data layer's own suites cover the server.
    deruriro::testing::TestData data{deruriro::testing::TestEngine::Sqlite};
    std::unique_ptr<db::Database> db = punches::testing::buildContainers(data);
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};

    void put(const char* container, const char* table, const QStringList& fields,
             const std::vector<std::vector<db::Value>>& rows)
    {
        auto ins = db->prepareInsert(container, table, fields);
        punches::testing::require(ins ? db::Status() : db::Status(ins.error()));
        auto tx = db->begin();
        punches::testing::require(tx ? db::Status() : db::Status(tx.error()));
        for (const auto& row : rows) {
            auto r = ins->insert(*tx, row);
            punches::testing::require(r ? db::Status() : db::Status(r.error()));
        }
        punches::testing::require(tx->commit());
    }
    void exec(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        punches::testing::require(stmt ? db::Status() : db::Status(stmt.error()));
        punches::testing::require(stmt->run());
    }
    // Every row of a query, its columns joined by '|' (numbers in SQLite's own text form).
    QStringList rows(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        punches::testing::require(stmt ? db::Status() : db::Status(stmt.error()));
        QStringList out;
        for (;;) {
            auto more = stmt->next();
            punches::testing::require(more ? db::Status() : db::Status(more.error()));
            if (!*more)
                return out;
            QStringList row;
            for (int c = 0; c < stmt->columnCount(); ++c)
                row << stmt->text(c);
            out << row.join(u'|');
        }
    }
    QStringList logRows(const char* fields)
    {
        QStringList out;
        db::Database* log = changeLog.connection().value();
        auto stmt = log->prepare(u"SELECT %1 FROM ZVLOG.syszvlog ORDER BY _rid"_qs.arg(fields));
        punches::testing::require(stmt ? db::Status() : db::Status(stmt.error()));
        for (;;) {
            auto more = stmt->next();
            if (!more || !*more)
                return out;
            QStringList row;
            for (int c = 0; c < stmt->columnCount(); ++c)
                row << stmt->text(c);
            out << row.join(u'|');
        }
    }

    void storeShift(const QString& code, const QString& sttime, const QString& endtime, const QString& addtime,
                    const QString& outtime, const QString& lasttime, int ovradchk = 0)
    {
        put("RZ", "WITEM",
            {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "lateno", "preoutno", "addtime", "outtime",
             "lasttime", "ovradchk"},
            {{C(code), C(sttime), C(endtime), C("1200"), C("1300"), N(1), N(5), N(10), C(addtime), C(outtime),
              C(lasttime), N(ovradchk)}});
    }
    void storeEmployee(const QString& no, const QString& name, const QString& dept, const QString& card)
    {
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "incardno"}, {{C(no), C(name), C(dept), C(card)}});
    }
    void storeSchedule(const QString& no, const QDate& date, const QString& shift, int restmark = 0,
                       const QString& doc = "S00001")
    {
        put("VK", "STITEM", {"tradeno", "salesno", "datadate", "worktype", "restmark"},
            {{C(doc), C(no), D(date), C(shift), I(restmark)}});
    }
    void storeExamples()
    {
        storeShift("A", "0800", "1700", "1730", "2200", "2359");
        storeShift("W", "0800", "1700", "2200", "0200", "0300", 1);
        storeEmployee("E1", u"王小明"_qs, "D10", "C1");
        storeEmployee("E2", u"李四"_qs, "D20", "C2");
        storeSchedule("E1", day(4), "A");
        storeSchedule("E2", day(4), "A", 1);
    }
    // A batch with lines of (employee, in, out) on 4 March, numbered from 1.
    void storeBatch(const QString& number, const std::vector<std::array<const char*, 3>>& lines, int nosum = 0)
    {
        put("VK", "DAYIN", {"tradeno", "tradedate", "nosum"}, {{C(number), D(day(4)), I(nosum)}});
        std::vector<std::vector<db::Value>> rows;
        double line = 0;
        for (const auto& [salesno, in, out] : lines)
            rows.push_back({C(number), N(++line), C(salesno), D(day(4)), C(in), C(out), C("A")});
        put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "datadate", "sttime", "endtime", "worktype"}, rows);
    }
    void setCounter(const QString& value)
    {
        exec("DELETE FROM VK.SEQNO1");
        put("VK", "SEQNO1", {"dayseqno"}, {{C(value)}});
    }
};

} // namespace deruriro::daily::testing
