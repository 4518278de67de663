// The month company with the program's services around it, as the benchmarks of whole runs need
// them: settings of a company working several shifts a day with two decimals, a clock fixed on the
// morning after the month, the change log, temporary names and the process launcher. The caller
// makes its tables through fillTables.
#pragma once
#include "bench_checks.h"
#include "bench_company.h"
#include "bench_engine.h"
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/mark_catalogue.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "month_generator.h"
#include "platform/db/database.h"
#include "platform/os/launcher.h"

#include <QTemporaryDir>

#include <memory>

namespace deruriro::bench::month {

struct ServicedCompany {
    QTemporaryDir dir;
    core::Settings settings;
    core::FixedClock clock{QDateTime(kFirstDay.addDays(kDays), QTime(9, 0))};
    core::Environment environment{dir.path(), clock};
    std::unique_ptr<db::Database> db;
    core::ScriptedMessages messages;
    std::unique_ptr<core::ChangeLog> changeLog;
    std::unique_ptr<core::TempNames> tempNames;
    os::ProcessLauncher launcher;
    std::unique_ptr<core::Services> services;

    explicit ServicedCompany(EngineChoice engine)
    {
        (void)environment.init(1, settings);
        settings.setMark(core::Mark::ShiftMode, u"0"); // several shifts a day: the schedule read by period
        settings.setMark(core::Mark::HourDecimals, u"2");
        settings.setMark(core::Mark::DayDecimals, u"2");
        db = take(engine == EngineChoice::Sqlite ? db::Database::openSqlite({dir.path()})
                                                 : db::Database::openPostgres({Server::get().setting()}));
        attachCompany(*db, dir.path());
        changeLog = std::make_unique<core::ChangeLog>(dir.path(), settings, clock, messages,
                                                      core::Workstation{"PC01", "bench"}, nullptr, 50);
        tempNames = std::make_unique<core::TempNames>(dir.path());
        services = std::make_unique<core::Services>(settings, environment, *db, messages, *changeLog, clock,
                                                    *tempNames, launcher);
    }

    // The company's tables made and filled by `fill` in one transaction.
    template <typename Fill>
    void fillTables(Fill&& fill)
    {
        db::Transaction tx = take(db->begin());
        createCompanyTables(*db);
        fill(tx);
        check(tx.commit());
    }
};

} // namespace deruriro::bench::month
