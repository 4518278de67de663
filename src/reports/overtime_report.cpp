/*
 * Selects the attendance lines with overtime hours, splits the hours into tiers and outputs them
 * through a layout. printOvertimeReport drives the run: it takes the maxima from the settings, has
 * overtimeReportRows read, name and sort the rows, then hands them to shifts::runPrint with the
 * report variables. The field list and the value list are written separately and have to agree
 * position by position. The sort order and the layout both follow the request's print mode.
 */
#include "reports/overtime_report.h"

#include "core/date_format.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/program_decimals.h"
#include "core/settings.h"
#include "personnel/employee_selection.h"
#include "platform/db/query.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"
#include "shifts/print_runs.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace deruriro::reports {
namespace {

using db::FieldType;
using db::Value;

// The name of each number from its first row: numbers may repeat.
db::Result<QHash<QString, QString>> namesOf(db::Database& db, const QString& table, const QString& key,
                                            const QString& name)
{
    // Reads the whole table, not just the numbers needed. Keys are trimmed on the right here and
    // again at the lookup, so padded numbers still match.
    db::Rows rows = db::Select(db, u"RZ"_qs, table).fields({key, name}).rows();
    QHash<QString, QString> names;
    for (const db::Row& r : rows) {
        const QString number = text::trimRight(r.text(0));
        if (!names.contains(number))
            names.insert(number, r.text(1));
    }
    // Checked after the loop, so that a read that failed gives its error and not the names
    // gathered up to then.
    if (!rows.ok())
        return rows.error();
    return names;
}

} // namespace

OvertimeMaxima overtimeMaximaFrom(const core::Settings& settings)
{
    // The first two split the hours of a working day; the third goes no further here than the
    // variable nOt3max.
    return {settings.number(core::Mark::OvertimeClass1Hours), settings.number(core::Mark::OvertimeClass2Hours),
            settings.number(core::Mark::OvertimeClass3Hours)};
}

// The order must be that of overtimeReportValues: a field added to one has to be added at the same
// place in the other.
std::vector<db::FieldDef> overtimeReportFields()
{
    const auto c = [](const char* n, int w) { return db::FieldDef{QString::fromLatin1(n), FieldType::Character, w, 0}; };
    const auto n = [](const char* f, int w, int d) { return db::FieldDef{QString::fromLatin1(f), FieldType::Numeric, w, d}; };
    return {{u"datadate"_qs, FieldType::Date, 0, 0},
            c("salesno", 10), c("salesname", 20), c("deptno", 10), c("deptname", 20), c("worktype", 4),
            c("sttime", 8), c("endtime", 8), c("addtime", 8), c("outtime", 8), n("holdchk", 1, 0), c("ottype", 10),
            n("addno", 7, 2), n("ot1", 7, 2), n("ot2", 7, 2), n("ot3", 7, 2), n("ot4", 7, 2)};
}

std::vector<db::Value> overtimeReportValues(const OvertimeReportRow& r)
{
    const auto c = [](const QString& s) { return Value::character(s); };
    const auto n = [](double v) { return Value::numeric(v); };
    // holdchk is one digit wide in the field list, hence the clamp: 12 is output as 9. The choice
    // of tiers was made before, from the unclamped number.
    return {Value::date(r.datadate), c(r.salesno), c(r.salesname), c(r.deptno), c(r.deptname), c(r.worktype),
            c(r.sttime), c(r.endtime), c(r.addtime), c(r.outtime), n(std::clamp(r.holdchk, 0, 9)), c(r.ottype),
            n(r.addno), n(r.tiers.tier1), n(r.tiers.tier2), n(r.tiers.tier3), n(r.tiers.tier4)};
}

db::Result<std::vector<OvertimeReportRow>> overtimeReportRows(db::Database& db, const OvertimeReportRequest& request,
                                                              const OvertimeMaxima& maxima)
{
    // The loop below reads the fields by position, 0 for datadate to 9 for addno, so the list
    // cannot be reordered alone. The hours are tested for not being 0 rather than for being above
    // it: a line with negative hours is selected too.
    db::Rows lines = db::Select(db, u"VK"_qs, u"DAYITEM"_qs)
                         .fields({u"datadate"_qs, u"salesno"_qs, u"deptno"_qs, u"worktype"_qs, u"sttime"_qs,
                                  u"endtime"_qs, u"addtime"_qs, u"outtime"_qs, u"holdchk"_qs, u"addno"_qs})
                         .between(u"datadate"_qs, Value::date(request.from), Value::date(request.to))
                         .between(u"salesno"_qs, Value::character(personnel::keyBound(request.salesFrom)),
                                  Value::character(personnel::keyBound(request.salesTo)))
                         .between(u"deptno"_qs, Value::character(personnel::keyBound(request.deptFrom)),
                                  Value::character(personnel::keyBound(request.deptTo)))
                         .where(u"addno"_qs, db::Compare::NotEqual, Value::numeric(0))
                         .rows();
    std::vector<OvertimeReportRow> rows;
    for (const db::Row& l : lines) {
        OvertimeReportRow r;
        r.datadate = l.value(0).toDate();
        r.salesno = l.text(1);
        r.deptno = l.text(2);
        r.worktype = l.text(3);
        r.sttime = l.text(4);
        r.endtime = l.text(5);
        r.addtime = l.text(6);
        r.outtime = l.text(7);
        r.holdchk = int(l.number(8));
        r.addno = l.number(9);
        // A rest flag other than 0 counts as a rest day. The maxima matter on working days alone:
        // restDayTiers gets just the hours.
        const bool working = r.holdchk == 0;
        r.tiers = working ? payroll_transfer::workingDayTiers(r.addno, maxima.first, maxima.second)
                          : payroll_transfer::restDayTiers(r.addno);
        r.ottype = working ? QCoreApplication::translate("reports::overtime_report", "平時加班")
                           : QCoreApplication::translate("reports::overtime_report", "假日加班");
        rows.push_back(std::move(r));
    }
    if (!lines.ok())
        return lines.error();
    // Nothing to name or sort, so the two name tables are not read. printOvertimeReport tells this
    // empty result apart from an error.
    if (rows.empty())
        return rows;
    db::Result<QHash<QString, QString>> employees = namesOf(db, u"SALES"_qs, u"salesno"_qs, u"salesname"_qs);
    if (!employees)
        return employees.error();
    db::Result<QHash<QString, QString>> departments = namesOf(db, u"DEPT"_qs, u"deptno"_qs, u"deptname"_qs);
    if (!departments)
        return departments.error();
    // A number missing from the hash gives an empty name, and the row stays in the report.
    for (OvertimeReportRow& r : rows) {
        r.salesname = employees->value(text::trimRight(r.salesno));
        r.deptname = departments->value(text::trimRight(r.deptno));
    }
    const auto big5 = [](const QString& a, const QString& b) { return text::compareBig5(a, b); };
    // Stable, so rows that compare equal stay in the order the query gave them: by date that is
    // the order within a day, by department the order of one employee's lines on one day.
    std::stable_sort(rows.begin(), rows.end(), [&](const OvertimeReportRow& a, const OvertimeReportRow& b) {
        if (request.mode == OvertimePrintMode::ByDepartment) {
            if (const int c = big5(a.deptno, b.deptno); c != 0)
                return c < 0;
            if (a.datadate != b.datadate)
                return a.datadate < b.datadate;
            return big5(a.salesno, b.salesno) < 0;
        }
        return a.datadate < b.datadate;
    });
    return rows;
}

QString overtimeReportLayout(OvertimePrintMode mode)
{
    return mode == OvertimePrintMode::ByDepartment ? u"rpsalot1"_qs : u"rpsalot"_qs;
}

db::Status printOvertimeReport(const output::OutputContext& context, const OvertimeReportRequest& request,
                               const DailyOutput& output)
{
    const core::Settings& settings = context.services.settings;
    const OvertimeMaxima maxima = overtimeMaximaFrom(settings);
    db::Result<std::vector<OvertimeReportRow>> rows = overtimeReportRows(context.services.database, request, maxima);
    if (!rows)
        return rows.error();
    // An empty result is no failure: the message is shown and a good status returned, with nothing
    // passed to runPrint.
    if (rows->empty()) {
        core::msgbox(context.services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("reports::overtime_report", "無此期間資料!!"));
        return {};
    }
    const core::ProgramDecimals decimals = core::programDecimalsFrom(settings);
    // The range bounds go in through keyBoundVariable, not through the keyBound that the query
    // uses.
    report::Variables v;
    v.set(u"dBdate"_qs, Value::date(request.from));
    v.set(u"dEdate"_qs, Value::date(request.to));
    v.set(u"cBsalesno"_qs, personnel::keyBoundVariable(request.salesFrom));
    v.set(u"cEsalesno"_qs, personnel::keyBoundVariable(request.salesTo));
    v.set(u"cBdeptno"_qs, personnel::keyBoundVariable(request.deptFrom));
    v.set(u"cEdeptno"_qs, personnel::keyBoundVariable(request.deptTo));
    v.set(u"nPrttype"_qs, Value::numeric(int(request.mode)));
    v.set(u"nOt1max"_qs, Value::numeric(maxima.first));
    v.set(u"nOt2max"_qs, Value::numeric(maxima.second));
    v.set(u"nOt3max"_qs, Value::numeric(maxima.third));
    v.set(u"cDaydec"_qs, Value::character(QString(decimals.daydec)));
    v.set(u"cMindec"_qs, Value::character(QString(decimals.mindec)));
    v.set(u"cDaypic"_qs, Value::character(decimals.daypic));
    v.set(u"cMinpic"_qs, Value::character(decimals.minpic));
    // The callback holds rows by reference, so they must live until runPrint returns. The first
    // insert that fails ends it with that error.
    return shifts::runPrint(
        context, overtimeReportFields(),
        [&rows](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            for (const OvertimeReportRow& row : *rows)
                if (db::Result<qint64> r = insert.insert(tx, overtimeReportValues(row)); !r)
                    return r.error();
            return {};
        },
        std::move(v), overtimeReportLayout(request.mode), output.mode, output.first, output.last, output.exportProgram);
}

} // namespace deruriro::reports
