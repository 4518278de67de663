// The transfer run over one month against a plain baseline on the same data in the same run: 2,000
// employees in multi-shift mode (a schedule row per employee and day, every tenth on nights), a
// 31-day month with an attendance line per working day, leave or outside work on about one day in
// twenty, approved overtime, weekends off by the rest-day calendar. The company is made once and its
// files copied afresh for every round of each side (on the server its changes are undone instead).
// (a) raw statements (SQLite's C API, or libpq with --engine=postgresql): the period's lines
// selected, 62,000 day rows (every field) and 2,000 total rows inserted, the marks and 2,000
// running totals updated, in one transaction. (b) the whole run: read once, settle, the block of
// numbers, the save. The last line printed is `ratio: X`, (b) over (a).
#include "bench_engine.h"
#include "core/scripted_messages.h"
#include "payroll_transfer/payroll_rows.h"
#include "payroll_transfer/transfer_run.h"
#include "platform/db/database.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "bench_company.h"
#include "iteration_times.h"
#include "month_generator.h"
#include "raw_connection.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using namespace deruriro;
using deruriro::bench::EngineChoice;

namespace {

// main sets this before it registers the benchmarks and before the first call of company(), whose
// constructor reads it to choose where the data goes.
EngineChoice engine = EngineChoice::Sqlite;

using deruriro::bench::check;
using deruriro::bench::take;
using namespace deruriro::bench::month;

// Holds the generated month and gives each round an unchanged starting state, by freshFolder on
// SQLite and by undoOnServer on the server. dir is declared before db, so the database is
// destroyed before the folder.
struct Company {
    QTemporaryDir dir; // master/ holds the files as made; a/ and b/ the copies each side works on
    std::unique_ptr<db::Database> db;
    // Counted up by fill for each attendance line it stores. The baselines compare what they read
    // with it.
    int lines = 0;

    Company()
    {
        QDir(dir.path()).mkpath("master");
        db = take(engine == EngineChoice::Sqlite ? db::Database::openSqlite({master()})
                                                 : db::Database::openPostgres({bench::Server::get().setting()}));
        bench::attachCompany(*db, master());
        db::Transaction tx = take(db->begin());
        bench::createCompanyTables(*db);
        fill(tx);
        check(tx.commit());
        // Closing the database leaves complete files to copy. From here on db is null on SQLite,
        // and each side opens its own copy, while on the server it stays open for undoOnServer and
        // wholeRun.
        if (engine == EngineChoice::Sqlite)
            db.reset(); // the files are copied from here on
    }

    QString master() const { return dir.filePath("master"); }

    void fill(db::Transaction& tx)
    {
        using db::Value;
        TableFiller filler(*db, tx);
        auto insert = [&](const char* container, const char* table, const QStringList& fields,
                          const std::vector<Value>& row) { filler.insert(container, table, fields, row); };
        fillDepartments(filler);
        fillEmployees(filler, {false, true});
        // The values of the two rows below are matched to these fifteen names by position, so a
        // new field needs a value at the same place in both.
        const QStringList shiftFields{"worktype", "sttime", "endtime", "lasttime", "lbtime", "letime", "eattime",
                                      "worktime", "lateno", "preoutno", "ablate", "about", "chklate", "chkpre", "dayout"};
        // The figures have to agree with each other: 0800 to 1700 is nine hours, less the hour
        // from 1200 to 1300, which gives the worktime of 8.
        insert("RZ", "WITEM", shiftFields,
               {Value::character("A"), Value::character("0800"), Value::character("1700"), Value::character("0500"),
                Value::character("1200"), Value::character("1300"), Value::numeric(1), Value::numeric(8),
                Value::numeric(5), Value::numeric(5), Value::numeric(30), Value::numeric(30), Value::numeric(1),
                Value::numeric(1), Value::numeric(0)});
        // The night shift crosses midnight. 2200 to 0600 is eight hours, less the half hour from
        // 0200 to 0230, which gives 7.5.
        insert("RZ", "WITEM", shiftFields,
               {Value::character("N"), Value::character("2200"), Value::character("0600"), Value::character("0800"),
                Value::character("0200"), Value::character("0230"), Value::numeric(0.5), Value::numeric(7.5),
                Value::numeric(5), Value::numeric(5), Value::numeric(30), Value::numeric(30), Value::numeric(1),
                Value::numeric(1), Value::numeric(1)});
        fillRestDays(filler, "R1", {"A", "N"});
        // One header for all leave lines and one for all outside work lines, both with chkmk set.
        // The lines below refer to them by L00001 and O00001. Overtime lines carry chkmk
        // themselves.
        insert("VK", "SREST", {"srno", "chkmk"}, {Value::character("L00001"), Value::numeric(1)});
        insert("VK", "OUTSIDE", {"outsno", "chkmk"}, {Value::character("O00001"), Value::integer(1)});

        // These run on across all employees, because each kind of line belongs to one single
        // document and line_no must not repeat within it.
        int scheduleLine = 0, leaveLine = 0, outsideLine = 0, overtimeLine = 0;
        for (int e = 1; e <= kEmployees; ++e) {
            const QString salesno = employeeNumber(e);
            const char* shift = worksNights(e) ? "N" : "A";
            for (int d = 0; d < kDays; ++d) {
                const QDate date = kFirstDay.addDays(d);
                // Stands before the rest-day test, so the schedule covers all 31 days of each
                // employee, while attendance, leave and overtime exist for working days alone.
                insertScheduleRow(filler, {false, false}, ++scheduleLine, e, d, shift);
                if (restDay(date))
                    continue;
                const int v = variation(e, d);
                // d counts from 0, so employee 1 is away at d = 19, the twentieth day of the
                // month. Adding e shifts the day from one employee to the next.
                const bool away = (e + d) % 20 == 0; // leave or outside work on about one day in twenty
                const bool late = v == 3;
                // A day worker with variation 3 comes in at 0815, and the same test puts the
                // matching 15 into lateno below.
                const QString in = worksNights(e) ? u"2200"_qs : late ? u"0815"_qs : u"0800"_qs;
                // On an away day the employee leaves when the shift's break begins, 1200 or 0200.
                // The other half of the shift is covered by the 0.5 day of the leave or outside
                // work line.
                const QString out = away ? (worksNights(e) ? u"0200"_qs : u"1200"_qs)
                                         : (worksNights(e) ? u"0600"_qs : u"1700"_qs);
                insert("VK", "DAYITEM",
                       {"tradeno", "line_no", "salesno", "datadate", "worktype", "sttime", "endtime", "addno",
                        "lateno", "pnote1"},
                       {Value::character("D00001"), Value::numeric(++lines), Value::character(salesno), Value::date(date),
                        Value::character(shift), Value::character(in), Value::character(out),
                        Value::numeric(v > 15 ? 1.5 : 0), Value::numeric(late ? 15 : 0), Value::numeric(v % 3)});
                // Even employee numbers get a leave line and odd ones outside work, so an away day
                // has exactly one of the two.
                if (away && e % 2 == 0)
                    insert("VK", "SRITEM", {"srno", "line_no", "salesno", "tradedate", "worktype", "srtype", "srday"},
                           {Value::character("L00001"), Value::numeric(++leaveLine), Value::character(salesno),
                            Value::date(date), Value::character(shift), Value::character("病假"), Value::numeric(0.5)});
                else if (away)
                    insert("VK", "OUTSITEM", {"outsno", "line_no", "salesno", "outdate", "srday"},
                           {Value::character("O00001"), Value::numeric(++outsideLine), Value::character(salesno),
                            Value::date(date), Value::numeric(0.5)});
                // The same test as for addno above, so each attendance line with 1.5 hours of
                // overtime has an approved line of 1.5 to go with it.
                if (v > 15)
                    insert("VK", "OVERITEM", {"srno", "line_no", "salesno", "tradedate", "srday", "chkmk"},
                           {Value::character("V00001"), Value::numeric(++overtimeLine), Value::character(salesno),
                            Value::date(date), Value::numeric(1.5), Value::numeric(1)});
            }
        }
    }

    // A fresh copy of the files as made, for one round of one side.
    QString freshFolder(const char* side) const
    {
        const QString folder = dir.filePath(QLatin1String(side));
        // QFile::copy refuses to overwrite, so the copies of the previous round must be gone
        // first. The rounds close their database at the end, before the folder is cleared again.
        QDir(folder).removeRecursively();
        QDir(dir.path()).mkpath(QLatin1String(side));
        // Both files are needed, because attendance is in VK, and the payroll rows and running
        // totals are in RZ.
        for (const char* file : {"VK.db", "RZ.db"})
            if (!QFile::copy(QDir(master()).filePath(QLatin1String(file)), QDir(folder).filePath(QLatin1String(file))))
                throw std::runtime_error("cannot copy the company's files");
        return folder;
    }

    // On the server: what a round wrote, undone.
    void undoOnServer()
    {
        // Built from the same list that the baselines write, so a running field added there is put
        // back to 0 as well.
        QStringList zero;
        for (const QString& f : runningFields())
            zero << f + u" = 0"_qs;
        db::Transaction tx = take(db->begin());
        // Empties what a round inserts and puts the marks and running totals back to 0, in one
        // transaction. Another table or column written by a round has to be added here, or the
        // next round would start from its leftovers.
        for (const QString& sql : {u"DELETE FROM rz.wkday"_qs, u"DELETE FROM rz.wkditem"_qs,
                                   u"DELETE FROM rz.seqno"_qs, u"UPDATE vk.dayitem SET clsmark = 0"_qs,
                                   u"UPDATE rz.sales SET "_qs + zero.join(u", ")})
            check(take(db->prepare(sql)).run());
        check(tx.commit());
    }
};

Company& company()
{
    // The first call builds the company for the chosen engine, so the engine has to be settled by
    // then. The benchmarks make that call ahead of their timing loop.
    static std::unique_ptr<Company> c;
    if (!c)
        c = std::make_unique<Company>();
    return *c;
}

// Employee 12 gets W00012. The letter is the same as the prefix in runOptions.
QByteArray numberOf(int e) { return QString::asprintf("W%05d", e).toLatin1(); }

// The fields the baseline writes, in the tables' order.
QStringList tableFields(const char* table)
{
    // Taken from the schema, so a column added to a table is written by the baselines too. Their
    // leading columns are filled by position, however, and changing the order of those means
    // changing the baselines.
    QStringList names;
    for (const db::FieldDef& f : schema::rzSchema().table(QLatin1String(table))->fields)
        names << f.name;
    return names;
}

// Each round works on its own copy of the files, so that it inserts into tables as they were made.
// Copying, opening and closing are kept out of the time; preparing the statements is part of it.
void baseline(benchmark::State& state)
{
    Company& c = company();
    qint64 written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = c.freshFolder("a");
        auto raw = std::make_unique<RawConnection>(QDir(folder).filePath("VK.db"));
        // Attaching RZ to the same connection lets one transaction cover both files. Tables in RZ
        // are then named with the prefix, and DAYITEM is found in VK.db without one.
        raw->exec(("ATTACH DATABASE '" + QDir(folder).filePath("RZ.db").toStdString() + "' AS RZ").c_str());
        state.ResumeTiming();

        // The caller owns the statement and has to finalize it, as is done below, before the
        // connection is closed.
        const auto prepare = [&](const QString& sql) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(raw->db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(raw->db));
            return s;
        };
        // For statements that return no rows. The reset makes the statement ready for the bindings
        // of the next row.
        const auto step = [&](sqlite3_stmt* s) {
            if (sqlite3_step(s) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(raw->db));
            sqlite3_reset(s);
        };
        raw->exec("BEGIN IMMEDIATE");
        // Dates are stored as yyyyMMdd text, which sorts in date order, so a text comparison
        // selects the month. The limits are written out and have to follow the month in the
        // generator.
        sqlite3_stmt* lines = prepare("SELECT _rid, salesno, datadate, sttime, endtime, addno FROM DAYITEM "
                                      "WHERE datadate >= '20240301' AND datadate <= '20240331'");
        int read = 0;
        while (sqlite3_step(lines) == SQLITE_ROW)
            ++read;
        sqlite3_finalize(lines);
        // Reading too few lines would make the baseline look faster than it is, so a wrong count
        // stops the run.
        if (read != c.lines)
            throw std::runtime_error("the baseline read the wrong lines");

        const QStringList dayFields = tableFields("WKDITEM");
        const QStringList totalFields = tableFields("WKDAY");
        // One placeholder stands in the text and the rest are added by repetition, so three fields
        // would give ?,?,?.
        sqlite3_stmt* day = prepare(u"INSERT INTO RZ.WKDITEM (%1) VALUES (?%2)"_qs
                                        .arg(dayFields.join(u", "), u",?"_qs.repeated(dayFields.size() - 1)));
        sqlite3_stmt* total = prepare(u"INSERT INTO RZ.WKDAY (%1) VALUES (?%2)"_qs
                                          .arg(totalFields.join(u", "), u",?"_qs.repeated(totalFields.size() - 1)));
        // One parameter for each running field, in list order. The row id in the WHERE comes after
        // them, at sets.size() + 1.
        QStringList sets;
        for (const QString& f : runningFields())
            sets << f + u" = ?"_qs;
        sqlite3_stmt* sales = prepare(u"UPDATE RZ.SALES SET "_qs + sets.join(u", ") + u" WHERE _rid = ?"_qs);
        for (int e = 1; e <= kEmployees; ++e) {
            const QByteArray number = numberOf(e);
            const QByteArray salesno = employeeNumber(e).toLatin1();
            for (int d = 0; d < kDays; ++d) {
                const QByteArray date = kFirstDay.addDays(d).toString(u"yyyyMMdd").toLatin1();
                // Parameters count from 1. The first four are bound by position as number, run
                // date, employee and day. SQLite copies the TRANSIENT texts, while the STATIC ones
                // are literals that outlive the statement.
                sqlite3_bind_text(day, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(day, 2, "20240405", 8, SQLITE_STATIC);
                sqlite3_bind_text(day, 3, salesno.constData(), int(salesno.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(day, 4, date.constData(), int(date.size()), SQLITE_TRANSIENT);
                // Parameter i belongs to dayFields[i - 1], because the list counts from 0.
                // worktype and remark get text, workday gets 1 and the remaining fields 0, so all
                // columns are written.
                for (int i = 5; i <= int(dayFields.size()); ++i) {
                    const QString& f = dayFields[i - 1];
                    if (f == u"worktype")
                        sqlite3_bind_text(day, i, "A", 1, SQLITE_STATIC);
                    else if (f == u"remark")
                        sqlite3_bind_text(day, i, "", 0, SQLITE_STATIC);
                    else
                        sqlite3_bind_double(day, i, f == u"workday" ? 1.0 : 0.0);
                }
                step(day);
            }
            sqlite3_bind_text(total, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(total, 2, "20240405", 8, SQLITE_STATIC);
            sqlite3_bind_text(total, 3, salesno.constData(), int(salesno.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(total, 4, "D01", 3, SQLITE_STATIC);
            // A length of -1 makes SQLite read up to the terminating zero, which avoids counting
            // the UTF-8 bytes of the Chinese text by hand.
            sqlite3_bind_text(total, 5, "部門1", -1, SQLITE_STATIC);
            for (int i = 6; i <= int(totalFields.size()); ++i)
                sqlite3_bind_double(total, i, totalFields[i - 1] == u"twkday" ? 21.0 : 0.0);
            step(total);
            // The first running field gets the month's 21 days and the others 0.
            for (int i = 1; i <= int(sets.size()); ++i)
                sqlite3_bind_double(sales, i, i == 1 ? 21.0 : 0.0);
            // Uses e as the row id, which rests on the employees being stored in the order of
            // their numbers from row 1.
            sqlite3_bind_int64(sales, int(sets.size()) + 1, e);
            step(sales);
            // 31 day rows and one total row, so 64,000 in a round. The running totals and the
            // marks change existing rows and are not counted.
            written += kDays + 1;
        }
        sqlite3_finalize(day);
        sqlite3_finalize(total);
        sqlite3_finalize(sales);
        // Inside the same transaction as the inserts, so the lines are marked together with the
        // payroll rows or not at all.
        raw->exec("UPDATE DAYITEM SET clsmark = 1 WHERE datadate >= '20240301' AND datadate <= '20240331'");
        raw->exec("COMMIT");

        state.PauseTiming();
        // Closes the files with timing paused, before the next round deletes the folder.
        raw.reset();
        state.ResumeTiming();
    }
    // written adds up over all rounds, and dividing by their number gives the rows of one.
    state.counters["rows"] = double(written / qint64(state.iterations()));
}

// The same on the server through libpq: prepared statements in one transaction, values as text.
void baselinePg(benchmark::State& state)
{
    Company& c = company();
    qint64 written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Undoes the previous round through the company's own connection and commits before the
        // new connection starts its work.
        c.undoOnServer();
        PGconn* raw = bench::Server::get().connect();
        state.ResumeTiming();

        // A statement's name lasts as long as its connection. Each round connects anew, so the
        // same three names can be prepared again.
        const auto prepare = [&](const char* name, const QString& sql, int parameters) {
            PGresult* r = PQprepare(raw, name, sql.toUtf8().constData(), parameters, nullptr);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                throw std::runtime_error(PQresultErrorMessage(r));
            PQclear(r);
        };
        // Without lengths and formats libpq takes each value as zero-terminated text, so numbers
        // have to be passed as text too. The result has to be cleared on each call, or it would
        // stay allocated for every row written.
        const auto run = [&](const char* name, const std::vector<const char*>& values) {
            PGresult* r = PQexecPrepared(raw, name, int(values.size()), values.data(), nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                throw std::runtime_error(PQresultErrorMessage(r));
            PQclear(r);
        };
        bench::exec(raw, "BEGIN");
        // PQexec fetches the complete result at once, so the count is known without stepping
        // through the rows.
        PGresult* lines = PQexec(raw, "SELECT _rid, salesno, datadate, sttime, endtime, addno FROM vk.dayitem "
                                      "WHERE datadate >= '20240301' AND datadate <= '20240331'");
        if (PQresultStatus(lines) != PGRES_TUPLES_OK || PQntuples(lines) != c.lines)
            throw std::runtime_error("the baseline read the wrong lines");
        PQclear(lines);

        const QStringList dayFields = tableFields("WKDITEM");
        const QStringList totalFields = tableFields("WKDAY");
        // PostgreSQL numbers its parameters, so three fields give $1, $2, $3.
        const auto placeholders = [](qsizetype n) {
            QStringList p;
            for (qsizetype i = 1; i <= n; ++i)
                p << u"$%1"_qs.arg(i);
            return p.join(u", ");
        };
        prepare("day", u"INSERT INTO rz.wkditem (%1) VALUES (%2)"_qs.arg(dayFields.join(u", "), placeholders(dayFields.size())),
                int(dayFields.size()));
        prepare("total", u"INSERT INTO rz.wkday (%1) VALUES (%2)"_qs.arg(totalFields.join(u", "), placeholders(totalFields.size())),
                int(totalFields.size()));
        QStringList sets;
        const QStringList running = runningFields();
        // Field i of the list takes parameter i + 1, and the row id takes the one after the last
        // field.
        for (int i = 0; i < running.size(); ++i)
            sets << u"%1 = $%2"_qs.arg(running[i]).arg(i + 1);
        prepare("sales", u"UPDATE rz.sales SET %1 WHERE _rid = $%2"_qs.arg(sets.join(u", ")).arg(running.size() + 1),
                int(running.size()) + 1);
        for (int e = 1; e <= kEmployees; ++e) {
            const QByteArray number = numberOf(e);
            const QByteArray salesno = employeeNumber(e).toLatin1();
            // Holds bare pointers and is reused for all days of the employee. The texts it points
            // to must stay alive until run returns, and the date has to be set again each day
            // because its buffer ends with the loop body.
            std::vector<const char*> values(size_t(dayFields.size()), "0");
            for (int d = 0; d < kDays; ++d) {
                const QByteArray date = kFirstDay.addDays(d).toString(u"yyyyMMdd").toLatin1();
                values[0] = number.constData();
                values[1] = "20240405";
                values[2] = salesno.constData();
                values[3] = date.constData();
                // The list and the values both count from 0 here, so the fields after the first
                // four start at 4, where the SQLite baseline starts at parameter 5.
                for (int i = 4; i < int(dayFields.size()); ++i) {
                    const QString& f = dayFields[i];
                    values[size_t(i)] = f == u"worktype" ? "A" : f == u"remark" ? "" : f == u"workday" ? "1" : "0";
                }
                run("day", values);
            }
            std::vector<const char*> totals(size_t(totalFields.size()), "0");
            totals[0] = number.constData();
            totals[1] = "20240405";
            totals[2] = salesno.constData();
            totals[3] = "D01";
            totals[4] = "部門1";
            // Set by position as the sixth field, whereas the SQLite baseline finds twkday by its
            // name.
            totals[5] = "21";
            run("total", totals);
            const QByteArray rowId = QByteArray::number(e);
            // One value for each running field and, added at the end, the row id for the WHERE.
            // rowId has to outlive the call, since sums keeps a pointer into it.
            std::vector<const char*> sums(size_t(running.size()), "0");
            sums[0] = "21";
            sums.push_back(rowId.constData());
            run("sales", sums);
            written += kDays + 1;
        }
        bench::exec(raw, "UPDATE vk.dayitem SET clsmark = 1 WHERE datadate >= '20240301' AND datadate <= '20240331'");
        bench::exec(raw, "COMMIT");

        state.PauseTiming();
        // The connection closes with timing paused, as on the SQLite side.
        PQfinish(raw);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(written / qint64(state.iterations()));
}

// Settings that fit the generated month: overtime comes from the approved lines that fill stores,
// and the prefix gives numbers starting with the same letter as the baselines'.
payroll_transfer::TransferOptions runOptions()
{
    payroll_transfer::TransferOptions o;
    o.settlement.fraction = {2, 2, false};
    o.settlement.schedule = {true, false, true, core::DateFormat::TaiwanYear};
    o.settlement.overtimeSource = payroll_transfer::OvertimeSource::ApprovedLine;
    o.settlement.firstTierMost = 2;
    o.settlement.secondTierWidth = 2;
    o.prefix = u'W';
    return o;
}

// Runs the transfer as one call on either engine. Preparing the data before it and counting the
// result after it happen with timing paused.
void wholeRun(benchmark::State& state)
{
    Company& c = company();
    core::ScriptedMessages messages;
    qint64 written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // fresh owns the round's copy on SQLite and stays empty on the server. db points to
        // whichever database the round uses; on SQLite the company's own is already closed, so it
        // has to be replaced below.
        std::unique_ptr<db::Database> fresh;
        db::Database* db = c.db.get();
        if (engine == EngineChoice::Sqlite) {
            const QString folder = c.freshFolder("b");
            fresh = take(db::Database::openSqlite({folder}));
            bench::attachCompany(*fresh, folder);
            db = fresh.get();
        } else {
            c.undoOnServer();
        }
        state.ResumeTiming();

        // E0001 to E9999 takes in all 2,000 employees, and 5 April 2024 is the run date the
        // baselines write as 20240405.
        const payroll_transfer::TransferResult result = payroll_transfer::runTransfer(
            *db, messages, {kFirstDay, kLastDay, u"E0001"_qs, u"E9999"_qs, QDate(2024, 4, 5), false, {}},
            runOptions());
        // A run that stopped early would give a short but meaningless time, so any outcome other
        // than Saved ends the benchmark with the run's own message.
        if (result.outcome != payroll_transfer::TransferOutcome::Saved)
            throw std::runtime_error("the run did not save: " + (result.message.text + u' ' + result.detail).toStdString());

        state.PauseTiming();
        db::Statement rows = take(db->prepare(u"SELECT count(*) FROM "_qs + db->qualifiedTable("RZ", "WKDITEM")));
        take(rows.next());
        // Day rows are counted in the table, and the numbers given out are added for the total
        // rows: 62,000 and 2,000 make 64,000. This is assigned and not added up, so the counter
        // below needs no division by the rounds.
        written = rows.integer(0) + qint64(result.numbers.size());
        // Closes the copy so that the next round can delete its folder. On the server there is
        // nothing to close.
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(written);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Has to come before the registration, which chooses the baseline by engine, and before the
    // benchmark library reads the arguments.
    engine = bench::takeEngineOption(argc, argv);
    // Both baselines are registered under one name, so the output below reads the same keys for
    // either engine.
    deruriro::bench::registerFastestOf("baseline", engine == EngineChoice::Sqlite ? baseline : baselinePg, 5);
    deruriro::bench::registerFastestOf("wholeRun", wholeRun, 5);
    benchmark::Initialize(&argc, argv);
    deruriro::bench::IterationTimes collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("engine: %s\n", bench::engineName(engine));
    auto& ms = collector.ms;
    std::printf("baseline, %d lines read, %.0f payroll rows written raw with the marks and totals: %.1f ms\n",
                company().lines, collector.counters["baseline"]["rows"], ms["baseline"]);
    std::printf("whole run, read once, settled, numbered and saved, %.0f payroll rows: %.1f ms\n",
                collector.counters["wholeRun"]["rows"], ms["wholeRun"]);
    // Both sides ran on the engine printed above, so the ratio compares like with like. 600 ms
    // against 400 ms would print 1.50.
    std::printf("ratio: %.2f\n", ms["wholeRun"] / ms["baseline"]);
    return 0;
}
