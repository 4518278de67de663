// The work-hours summary against a plain grouped read of the same attendance lines: 2,000 employees
// with a line on each of the 31 days of a month, each line with note hours. Baseline (a): one raw
// grouped select of the four note sums per employee. Measured (b): the summary's work table made by
// its procedure (the grouped query, the rest dates, the names, the table written). The last line
// printed is `ratio: X` = (b) / (a).
#include "schema/container_builder.h"
#include "unreached/work_hours.h"

#include "bench_company.h"
#include "raw_connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace deruriro;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int employees = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = 5;
    QTemporaryDir folder;
    auto opened = db::Database::openSqlite({folder.path()});
    if (!opened)
        return 1;
    db::Database& db = **opened;
    bench::attachCompany(db, folder.path());
    const QDate may(2024, 5, 1);
    {
        auto tx = db.begin();
        bench::createCompanyTables(db);
        auto lines = db.prepareInsert(u"VK"_qs, u"DAYITEM"_qs,
                                      {u"salesno"_qs, u"deptno"_qs, u"datadate"_qs, u"pnote1"_qs, u"pnote2"_qs, u"pnote3"_qs, u"pnote4"_qs});
        auto people = db.prepareInsert(u"RZ"_qs, u"SALES"_qs, {u"salesno"_qs, u"salesname"_qs, u"deptno"_qs});
        auto rest = db.prepareInsert(u"VK"_qs, u"RSTITEM"_qs, {u"rstno"_qs, u"holdate"_qs});
        for (int e = 0; e < employees; ++e) {
            const db::Value no = db::Value::character(u"E%1"_qs.arg(e, 5, 10, QLatin1Char('0')));
            const db::Value dept = db::Value::character(u"D%1"_qs.arg(e % 20));
            (void)people->insert(*tx, std::vector{no, db::Value::character(u"員工%1"_qs.arg(e)), dept});
            for (int d = 0; d < 31; ++d)
                (void)lines->insert(*tx, std::vector{no, dept, db::Value::date(may.addDays(d)), db::Value::numeric(8.25),
                                                     db::Value::numeric(1), db::Value::numeric(0.5), db::Value::numeric(0)});
        }
        for (int d = 0; d < 31; d += 7)
            (void)rest->insert(*tx, std::vector{db::Value::character(u"R1"_qs), db::Value::date(may.addDays(d))});
        bench::check(tx->commit());
    }

    // (a)
    QElapsedTimer timer;
    double baseline = 0;
    {
        RawConnection raw(schema::containerPath(folder.path(), u"VK"_qs));
        for (int r = 0; r < rounds; ++r) {
            timer.restart();
            sqlite3_stmt* grouped = nullptr;
            sqlite3_prepare_v2(raw.db,
                               "SELECT salesno, SUM(pnote1), SUM(pnote2), SUM(pnote3), SUM(pnote4) FROM DAYITEM "
                               "WHERE datadate >= '20240501' AND datadate <= '20240531' GROUP BY salesno ORDER BY salesno",
                               -1, &grouped, nullptr);
            int rows = 0;
            while (sqlite3_step(grouped) == SQLITE_ROW)
                ++rows;
            sqlite3_finalize(grouped);
            baseline += double(timer.nsecsElapsed()) / 1e6;
            if (rows != employees)
                return 1;
        }
    }

    // (b)
    double measured = 0;
    const unreached::WorkHoursRequest month{may, QDate(2024, 5, 31), u""_qs, u"ZZZZZZZZZZ"_qs, u"R1"_qs};
    for (int r = 0; r < rounds; ++r) {
        timer.restart();
        const db::Result<int> made = unreached::buildWorkHours(db, u"WH"_qs, month);
        measured += double(timer.nsecsElapsed()) / 1e6;
        if (!made || *made != employees) {
            std::fprintf(stderr, "%s\n", made ? "wrong row count" : qPrintable(made.error().message));
            return 1;
        }
        (void)db.dropTable(db.workContainer(), u"WH"_qs);
    }
    std::printf("employees: %d, lines: %d, rounds: %d\n", employees, employees * 31, rounds);
    std::printf("baseline: %.1f ms, summary: %.1f ms\n", baseline / rounds, measured / rounds);
    std::printf("ratio: %.2f\n", measured / baseline);
    return 0;
}
