/*
 * Prints attendance records one employee at a time: it loads the records of the range once, builds
 * one evaluator over them, and for each employee passes the day rows and a set of named values to
 * the print run. The totals and the employee's own data travel as those named values, while the
 * rows go into the work table.
 */
#include "reports/employee_attendance_print.h"

#include "core/messages.h"
#include "core/program_decimals.h"
#include "reports/options_from_settings.h"
#include "shifts/print_runs.h"

#include <QCoreApplication>

namespace deruriro::reports {

// The names are the link to the layout, which finds each value by its name, so renaming one here
// needs the same change there. The decimals and pictures come from the settings, not from the
// evaluated record.
report::Variables employeeAttendanceVariables(const EmployeeAttendance& a, const EmployeeAttendanceRequest& request,
                                              const core::Settings& settings)
{
    const core::ProgramDecimals decimals = core::programDecimalsFrom(settings);
    const auto c = [](const QString& s) { return db::Value::character(s); };
    const auto n = [](double v) { return db::Value::numeric(v); };
    report::Variables v;
    v.set(u"lcSalesno"_qs, c(a.salesno));
    v.set(u"lcSalesname"_qs, c(a.salesname));
    v.set(u"lcDeptno"_qs, c(a.deptno));
    v.set(u"lcDeptname"_qs, c(a.deptname));
    v.set(u"ldStartdate"_qs, db::Value::date(a.startdate));
    v.set(u"ldLeftdate"_qs, db::Value::date(a.leftdate));
    v.set(u"lcPosin"_qs, c(a.posin));
    v.set(u"ldBdayno"_qs, db::Value::date(request.from));
    v.set(u"ldEdayno"_qs, db::Value::date(request.to));
    v.set(u"lnTlateno"_qs, n(a.totalLate));
    v.set(u"lnTleftno"_qs, n(a.totalEarly));
    v.set(u"lnTHot1"_qs, n(a.overtime.tier1));
    v.set(u"lnTHot2"_qs, n(a.overtime.tier2));
    v.set(u"lnTHot3"_qs, n(a.overtime.tier3));
    v.set(u"lnTHot4"_qs, n(a.overtime.tier4));
    v.set(u"lnTcont"_qs, n(a.daysAttended));
    v.set(u"lcSdayrem"_qs, c(a.leaveSummary));
    v.set(u"cDaydec"_qs, c(QString(decimals.daydec)));
    v.set(u"cMindec"_qs, c(QString(decimals.mindec)));
    v.set(u"cDaypic"_qs, c(decimals.daypic));
    v.set(u"cMinpic"_qs, c(decimals.minpic));
    v.set(u"lHours"_qs, db::Value::logical(request.leaveInHours));
    return v;
}

db::Status printEmployeeAttendance(const output::OutputContext& context, const EmployeeAttendanceRequest& request,
                                   const DailyOutput& output, const StopProbe& stop)
{
    const core::Settings& settings = context.services.settings;
    const EmployeeAttendanceOptions options = employeeAttendanceOptionsFrom(settings);
    const DailyReportRequest range{request.from, request.to, request.salesFrom, request.salesTo, {}, {}, false};
    db::Result<DailyReportRecords> records =
        loadDailyReportRecords(context.services.database, range, options.schedule.multiShift);
    if (!records)
        return records.error();
    // The evaluator keeps a reference to the loaded records, so they must stay alive until the
    // loop below has ended.
    const EmployeeAttendanceEvaluator evaluator(*records, request, options);
    // An empty range is not an error: the user gets the message and the caller a success status.
    if (evaluator.employees().empty()) {
        core::msgbox(context.services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("reports::employee_attendance_print", "無此出勤資料"));
        return {};
    }
    for (const QString& salesno : evaluator.employees()) {
        const EmployeeAttendance a = evaluator.evaluate(salesno);
        // The callback fills the work table from the evaluated rows, held by reference, and gives
        // back the first insert error without trying the remaining rows.
        const db::Status s = shifts::runPrint(
            context, employeeDayFields(),
            [&a](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
                for (const EmployeeDayRow& row : a.days)
                    if (db::Result<qint64> r = insert.insert(tx, employeeDayValues(row)); !r)
                        return r.error();
                return {};
            },
            employeeAttendanceVariables(a, request, settings), u"rpsalday"_qs, output.mode, output.first, output.last,
            output.exportProgram);
        // A failure ends the whole run; employees already output stay so and the later ones are
        // not tried.
        if (!s)
            return s;
        // An empty probe means the run cannot be stopped. Stopping counts as success, so the
        // caller cannot tell it from a full run by the status.
        if (stop && stop())
            break;
    }
    return {};
}

} // namespace deruriro::reports
