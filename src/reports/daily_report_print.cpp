/*
 * Prints evaluated rows in one piece, by department or by task group, where each part is a print
 * of its own with its own sorted rows and variables. printDailyReport loads and evaluates, then
 * passes the rows to printReportRows, which also serves a caller that brings its own rows and
 * sheet. The sheet supplies the fields, values, layout and extra variables, so the splitting and
 * sorting here know nothing of them. The first print that fails ends the run with its error, and
 * the parts printed before it stand.
 */
#include "reports/daily_report_print.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "core/program_decimals.h"
#include "personnel/employee_selection.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"
#include "reports/options_from_settings.h"
#include "shifts/print_runs.h"
#include "shifts/task_groups.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

namespace deruriro::reports {
namespace {

using Rows = std::vector<DailyReportRow>;
using Less = std::function<bool(const DailyReportRow&, const DailyReportRow&)>;

constexpr int kRemarkWidth = 200; // `remark` C(200): 18 group numbers of ten bytes and a comma

// Three-way like the by... functions below, so that a zero lets orderBy go on to the next key.
int big5(const QString& a, const QString& b)
{
    return text::compareBig5(a, b);
}

int byDay(const DailyReportRow& a, const DailyReportRow& b)
{
    return a.datadate < b.datadate ? -1 : (b.datadate < a.datadate ? 1 : 0);
}
int byEmployee(const DailyReportRow& a, const DailyReportRow& b) { return big5(a.salesno, b.salesno); }
int byDepartment(const DailyReportRow& a, const DailyReportRow& b) { return big5(a.deptno, b.deptno); }
int byLine(const DailyReportRow& a, const DailyReportRow& b)
{
    return a.line_no < b.line_no ? -1 : (b.line_no < a.line_no ? 1 : 0);
}

// Rows ordered by the keys in turn, stably. The rows are wide, so their places are sorted and each
// row is moved once.
void orderBy(Rows& rows, std::initializer_list<int (*)(const DailyReportRow&, const DailyReportRow&)> keys)
{
    const std::vector<int (*)(const DailyReportRow&, const DailyReportRow&)> order(keys);
    std::vector<size_t> places(rows.size());
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = i;
    // Compares rows through their places, so no row may be moved until the sort is done. If all
    // keys are equal the answer is false, as a strict order demands, and the rows keep their
    // sequence.
    std::stable_sort(places.begin(), places.end(), [&order, &rows](size_t a, size_t b) {
        for (auto key : order)
            if (const int c = key(rows[a], rows[b]); c != 0)
                return c < 0;
        return false;
    });
    Rows ordered;
    ordered.reserve(rows.size());
    for (const size_t i : places)
        ordered.push_back(std::move(rows[i]));
    rows = std::move(ordered);
}

// The employee records linked to the rows, so a layout prints `SALES.<field>`.
const std::vector<report::TableLink>& employeeLink()
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<report::TableLink> links = {{u"SALES"_qs, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, u"salesno"_qs}};
    return links;
}

// Holds references alone, so the arguments of printReportRows must outlast it; it lives for that
// one call. Its methods are const and work on rows handed to them.
class Run {
public:
    Run(const output::OutputContext& context, const DailyReportPrint& print, const DailyOutput& output,
        const ReportSheet& sheet)
        : context_(context), print_(print), output_(output), sheet_(sheet)
    {
    }

    // Built afresh for every print, so a department or group number set for one part cannot carry
    // over into the next.
    report::Variables variables() const
    {
        const DailyReportRequest& r = print_.request;
        const core::ProgramDecimals decimals = core::programDecimalsFrom(context_.services.settings);
        report::Variables v;
        v.set(u"dBdate"_qs, db::Value::date(r.from));
        v.set(u"dEdate"_qs, db::Value::date(r.to));
        v.set(u"cBsalesno"_qs, personnel::keyBoundVariable(r.salesFrom));
        v.set(u"cEsalesno"_qs, personnel::keyBoundVariable(r.salesTo));
        v.set(u"cBdeptno"_qs, personnel::keyBoundVariable(r.deptFrom));
        v.set(u"cEdeptno"_qs, personnel::keyBoundVariable(r.deptTo));
        v.set(u"cBjbgpno"_qs, personnel::keyBoundVariable(print_.groupFrom));
        v.set(u"cEjbgpno"_qs, personnel::keyBoundVariable(print_.groupTo));
        v.set(u"nPrttype"_qs, db::Value::numeric(int(print_.mode)));
        v.set(u"nOrder"_qs, db::Value::numeric(int(print_.order)));
        v.set(u"cDaydec"_qs, db::Value::character(QString(decimals.daydec)));
        v.set(u"cMindec"_qs, db::Value::character(QString(decimals.mindec)));
        v.set(u"cDaypic"_qs, db::Value::character(decimals.daypic));
        v.set(u"cMinpic"_qs, db::Value::character(decimals.minpic));
        // Blank unless the rows are split: byDepartments and byGroups put their number here for
        // each part.
        v.set(u"cDeptno"_qs, db::Value::character({}));
        v.set(u"cJbgpno"_qs, db::Value::character({}));
        // Set last, so a sheet's value replaces a general one of the same name.
        for (const auto& [name, value] : sheet_.variables.entries())
            v.set(name, value);
        return v;
    }

    // The rows are captured by reference and must live until the print returns. The first insert
    // that fails stops the filling and hands its error back. An empty list still goes to the
    // print, which happens when the exceptions filter leaves nothing.
    db::Status out(const Rows& rows, report::Variables variables) const
    {
        const QString layout = sheet_.layout(print_.mode, print_.order);
        return shifts::runPrint(
            context_, sheet_.fields,
            [this, &rows](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
                for (const DailyReportRow& row : rows)
                    if (db::Result<qint64> r = insert.insert(tx, sheet_.values(row)); !r)
                        return r.error();
                return {};
            },
            std::move(variables), layout, output_.mode, output_.first, output_.last, output_.exportProgram,
            employeeLink());
    }

    // The sheet decides whether the department is a key. By day it groups the employees within the
    // day; by employee it comes last and matters only between rows of the same employee and day.
    db::Status once(Rows rows) const
    {
        if (!sheet_.departmentInOnce && print_.order == DailyOrder::DayEmployee)
            orderBy(rows, {byDay, byEmployee});
        else if (!sheet_.departmentInOnce)
            orderBy(rows, {byEmployee, byDay});
        else if (print_.order == DailyOrder::DayEmployee)
            orderBy(rows, {byDay, byDepartment, byEmployee});
        else
            orderBy(rows, {byEmployee, byDay, byDepartment});
        return out(rows, variables());
    }

    // Collects the distinct department numbers first, then goes through all rows once per number.
    // Rows with a blank department form a part of their own. Without rows nothing is printed.
    db::Status byDepartments(const Rows& rows) const
    {
        QStringList numbers;
        for (const DailyReportRow& row : rows)
            if (!numbers.contains(text::trimRight(row.deptno)))
                numbers << text::trimRight(row.deptno);
        std::stable_sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) { return big5(a, b) < 0; });
        for (const QString& number : numbers) {
            Rows part;
            for (const DailyReportRow& row : rows)
                if (big5(row.deptno, number) == 0)
                    part.push_back(row);
            if (print_.order == DailyOrder::DayEmployee)
                orderBy(part, {byDay, byEmployee});
            else
                orderBy(part, {byEmployee, byDay});
            report::Variables v = variables();
            v.set(u"cDeptno"_qs, db::Value::character(number));
            if (db::Status s = out(part, std::move(v)); !s)
                return s;
        }
        return {};
    }

    // Works in two passes: the first writes all of a row's groups into its remark, the second
    // copies the rows into each group's part. The remarks must be complete before the copying, as
    // the copies carry them. A row in two groups is printed in both, and one in no group is not
    // printed.
    db::Status byGroups(Rows rows) const
    {
        db::Result<shifts::TaskGroupMembership> groups = shifts::loadTaskGroups(context_.services.database);
        if (!groups)
            return groups.error();
        QStringList cut;
        for (DailyReportRow& row : rows) {
            QString remark;
            for (const QString& number : groups->groupsOn(row.salesno, row.datadate))
                remark += text::padToWidth(number, shifts::kGroupNumberWidth) + u',';
            // Eighteen numbers take 18 × 11 = 198 bytes and fit; nineteen would take 209. The
            // notice gets one entry per cut row, so an employee can appear in it for several days.
            if (text::big5Width(remark) > kRemarkWidth) {
                remark = text::cutToWidth(remark, kRemarkWidth);
                cut << core::formatDate(row.datadate, context_.services.environment.dateFormat()) + u' '
                           + text::trimRight(row.salesno) + u' ' + text::trimRight(row.salesname);
            }
            row.remark = remark;
        }
        // By day the groups follow their stored order, by employee the order of their numbers.
        const shifts::GroupOrder order =
            print_.order == DailyOrder::DayEmployee ? shifts::GroupOrder::Stored : shifts::GroupOrder::ByNumber;
        for (const shifts::TaskGroup* group : groups->groupsBetween(print_.groupFrom, print_.groupTo, order)) {
            const QString number = text::trimRight(group->jbgpno);
            Rows part;
            for (const DailyReportRow& row : rows) {
                if (!groups->isMember(number, row.salesno, row.datadate))
                    continue;
                // A copy, since the same row may be needed again for another group. Its line_no
                // becomes the employee's place in this group, which the sort below uses in place
                // of the employee number.
                DailyReportRow member = row;
                member.jbgpno = number;
                member.line_no = groups->lineIn(number, row.salesno);
                part.push_back(std::move(member));
            }
            // A group in the range without a member among the rows gets no print, not an empty
            // one.
            if (part.empty())
                continue;
            if (print_.order == DailyOrder::DayEmployee)
                orderBy(part, {byDay, byLine});
            else
                orderBy(part, {byLine, byDay});
            report::Variables v = variables();
            v.set(u"cJbgpno"_qs, db::Value::character(number));
            if (db::Status s = out(part, std::move(v)); !s)
                return s;
        }
        if (!cut.isEmpty())
            core::msgbox(context_.services.messages, core::MessageKind::Information,
                         QCoreApplication::translate("reports::daily_report_print", "下列人員當日所屬任務編組超過18組,備註欄只列前18組,"
                                                               "各編組仍照常列印:\n%1")
                             .arg(cut.join(u'\n')));
        return {};
    }

private:
    const output::OutputContext& context_;
    const DailyReportPrint& print_;
    const DailyOutput& output_;
    const ReportSheet& sheet_;
};

} // namespace

// By group the layout is the same in either order. The return after the switch covers a mode
// outside the listed ones.
QString dailyReportLayout(DailyPrintMode mode, DailyOrder order)
{
    const bool byEmployee = order == DailyOrder::EmployeeDay;
    switch (mode) {
    case DailyPrintMode::Once: return byEmployee ? u"rpdaywk2"_qs : u"rpdaywk"_qs;
    case DailyPrintMode::ByDepartment: return byEmployee ? u"rpdaywk3"_qs : u"rpdaywk1"_qs;
    case DailyPrintMode::ByGroup: return u"rpdaywk2"_qs;
    }
    return u"rpdaywk"_qs;
}

db::Status printDailyReport(const output::OutputContext& context, const DailyReportPrint& print,
                            const DailyOutput& output)
{
    const DailyReportOptions options = dailyReportOptionsFrom(context.services.settings);
    db::Result<DailyReportRecords> records =
        loadDailyReportRecords(context.services.database, print.request, options.schedule.multiShift);
    if (!records)
        return records.error();
    std::optional<Rows> rows = evaluateDailyReport(*records, print.request, options);
    // No days left is not a failure: the user gets a notice and the caller a successful status.
    if (!rows) {
        core::msgbox(context.services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("reports::daily_report_print", "此範圍無任何資料"));
        return {};
    }
    static const ReportSheet sheet{dailyReportFields(), dailyReportValues, dailyReportLayout, {}, true};
    return printReportRows(context, print, output, std::move(*rows), sheet);
}

// Printing once or by group takes the rows over, because these sort them or fill in remarks. By
// department each part is copied out, so a reference is enough.
db::Status printReportRows(const output::OutputContext& context, const DailyReportPrint& print,
                           const DailyOutput& output, std::vector<DailyReportRow> rows, const ReportSheet& sheet)
{
    const Run run(context, print, output, sheet);
    switch (print.mode) {
    case DailyPrintMode::Once: return run.once(std::move(rows));
    case DailyPrintMode::ByDepartment: return run.byDepartments(rows);
    case DailyPrintMode::ByGroup: return run.byGroups(std::move(rows));
    }
    return {};
}

} // namespace deruriro::reports
