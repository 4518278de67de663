/*
 * Plans a hand-over of attendance or leave days to payroll and then saves it. Planning reads the
 * tables, builds one transfer per employee with its day rows, and collects the ids of the lines to
 * mark together with a test that looks for marks again; a refusal on the way ends as a result
 * without a plan. Saving takes one number per planned employee and then writes the plan. The save
 * relies on the checks made while planning, so a plan has to come from planTransfer. runTransfer
 * joins the two steps and shows the final message in one place.
 */
#include "payroll_transfer/transfer_run.h"

#include "core/messages.h"
#include "absence/written_arithmetic.h"
#include "payroll_transfer/day_settlement.h"
#include "payroll_transfer/leave_kind_map.h"
#include "payroll_transfer/settlement_store.h"
#include "platform/db/query.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <map>

namespace deruriro::payroll_transfer {
namespace {

constexpr int kEmployeeNumberWidth = 10; // SALES.salesno
constexpr int kShiftCodeWidth = 4;       // WKDITEM.worktype

const char* const kBlankPeriod = QT_TRANSLATE_NOOP("payroll_transfer::transfer_run", "期間不可為空白");
const char* const kAlreadyTransferred = QT_TRANSLATE_NOOP("payroll_transfer::transfer_run", "所選擇的範圍有已轉資料，請確認");
const char* const kNothingInRange = QT_TRANSLATE_NOOP("payroll_transfer::transfer_run", "所選擇的範圍無資料，請確認");
const char* const kSaveFailed = QT_TRANSLATE_NOOP("payroll_transfer::transfer_run", "存檔不成功,請重存!");
const char* const kSaved = QT_TRANSLATE_NOOP("payroll_transfer::transfer_run", "匯入存檔成功!");
const char* const kLinkedOnServer =
    QT_TRANSLATE_NOOP("payroll_transfer::transfer_run",
                      "資料存於資料庫伺服器時,無法連結人事薪資資料夾,結轉資料不能寫入人事薪資系統:伺服器的交易不能包含資料夾中的檔案。"
                      "請先取消「連結人事薪資」的設定");
const char* const kNoLeaveInRange = QT_TRANSLATE_NOOP("payroll_transfer::transfer_run", "所選擇的範圍無請假資料，請確認");
const char* const kLeaveTransferred = QT_TRANSLATE_NOOP("payroll_transfer::transfer_run", "所選擇範圍請假資料已結轉過，請確認");
const char* const kReadFailed = QT_TRANSLATE_NOOP("payroll_transfer::transfer_run", "資料讀取失敗,請確認!!\n%1");

// The context string must equal the one given to QT_TRANSLATE_NOOP above; with another one the
// lookup finds nothing and the text stays untranslated.
core::Message said(const char* text)
{
    return {core::MessageKind::Information, QCoreApplication::translate("payroll_transfer::transfer_run", text)};
}

core::Message readFailed(const QString& detail)
{
    // The detail is filled in after translation, because the lookup needs the constant text with
    // its %1 still in place.
    core::Message m = said(kReadFailed);
    m.text = m.text.arg(detail);
    return m;
}

TransferResult stopped(TransferOutcome outcome, const core::Message& message, const QString& detail = {})
{
    TransferResult r;
    r.outcome = outcome;
    r.message = message;
    r.detail = detail;
    return r;
}

// The empty optional is what callers test: a PlannedTransfer without a plan is final, and the
// result beside it says why.
PlannedTransfer stop(TransferOutcome outcome, const core::Message& message, const QString& detail = {})
{
    return {std::nullopt, stopped(outcome, message, detail)};
}

// The detail is added in brackets only when the message does not contain it already: "read error"
// with detail "disk" gives "read error (disk)", while "disk read error" with the same detail stays
// as it is.
QString detailOf(const db::Error& e)
{
    if (e.detail.isEmpty() || e.message.contains(e.detail))
        return e.message;
    return e.message + u" ("_qs + e.detail + u')';
}

// A range end as the employee number field would hold it.
QString rangeEnd(const QString& typed)
{
    // Cutting comes before trimming, since the cut itself can leave blanks at the end: "AB", eight
    // blanks and "X" is cut to ten columns and then trimmed to "AB". The other way round the eight
    // blanks would stay.
    return text::trimRight(text::cutToWidth(typed, kEmployeeNumberWidth));
}

// Both ends belong to the range and are compared in Big5 order. A blank end is not read as open:
// it is compared like any other text, so a blank upper end shuts out every number that is not
// blank itself. Ends given in the wrong order hold nothing.
class EmployeeRange {
public:
    EmployeeRange(const QString& from, const QString& to) : from_(rangeEnd(from)), to_(rangeEnd(to)) {}
    bool holds(QStringView salesno) const
    {
        return text::compareBig5(salesno, from_) >= 0 && text::compareBig5(salesno, to_) <= 0;
    }
    const QString& from() const { return from_; }
    const QString& to() const { return to_; }

private:
    QString from_, to_;
};

// The department names, read once: the first row of each number, as a lookup by number finds it.
db::Result<QHash<QString, QString>> departmentNames(db::Database& db)
{
    QHash<QString, QString> names;
    db::Rows rows = db::Select(db, kPayrollContainer, u"DEPT"_qs).fields({u"deptno"_qs, u"deptname"_qs}).rows();
    for (const db::Row& row : rows) {
        const QString number = text::trimRight(row.text(0));
        // This test is what keeps the first row of a number, because QHash::insert would replace
        // its name with that of a later row. The key is trimmed, so lookups must use a trimmed
        // number too.
        if (!names.contains(number))
            names.insert(number, text::trimRight(row.text(1)));
    }
    // Asked once the rows have been walked, so that a read that failed is not handed on as a full
    // list of names.
    if (!rows.ok())
        return rows.error();
    return names;
}

// The punching employees of the range who are not on unpaid leave, each number once (its first
// master row decides, as it does for the lines), by number.
std::vector<const personnel::EmployeeRecord*> chosenEmployees(const personnel::EmployeeDirectory& directory,
                                                               const EmployeeRange& range)
{
    // The pointers lead into the directory's own rows, so the directory must outlive the returned
    // vector.
    std::vector<const personnel::EmployeeRecord*> chosen;
    // Comparing addresses lets a row through only if find returns that very row, so a repeated
    // number is judged by one row alone. If the row found has kclock off and a duplicate has it
    // on, neither is chosen: the first fails the flag, the second the address.
    for (const personnel::EmployeeRecord& e : directory.rows())
        if (directory.find(e.salesno) == &e && range.holds(e.salesno) && e.kclock && !e.npaytype)
            chosen.push_back(&e);
    // The sort uses the same Big5 comparison as the range test. The transfers of the plan are
    // built in this order.
    std::stable_sort(chosen.begin(), chosen.end(), [](const auto* a, const auto* b) {
        return text::compareBig5(a->salesno, b->salesno) < 0;
    });
    return chosen;
}

// The test the save makes again under its transaction: a marked line of a punching employee in the
// range and the period.
std::function<db::Result<bool>(db::Database&)> markedLineTest(const TransferRequest& request,
                                                              const EmployeeRange& range, QSet<QString> punching)
{
    // All captures are copies, because the function is stored in the plan and runs during the
    // save, when the locals of the planning step are gone. Only the database is handed in at the
    // call.
    return [from = request.from, to = request.to, range, punching = std::move(punching)](
               db::Database& db) -> db::Result<bool> {
        // The query narrows by day, number and mark; whether an employee punches is decided row by
        // row from the set. The set holds trimmed numbers, so the stored number is trimmed before
        // the lookup.
        db::Rows marked = db::Select(db, kLinesContainer, u"DAYITEM"_qs)
                              .fields({u"salesno"_qs})
                              .between(u"datadate"_qs, db::Value::date(from), db::Value::date(to))
                              .between(u"salesno"_qs, db::Value::character(range.from()),
                                       db::Value::character(range.to()))
                              .equals(u"clsmark"_qs, db::Value::numeric(1))
                              .rows();
        bool found = false;
        for (const db::Row& row : marked)
            if (punching.contains(text::trimRight(row.text(0)))) {
                found = true;
                break;
            }
        // A failed read comes back as an error even when a match was found, so a failure cannot
        // pass for "nothing marked".
        if (!marked.ok())
            return marked.error();
        return found;
    };
}

// The leave lines of the range and the period that take part: approved ones only with 1:245 '1'.
std::vector<LeaveLine> takenLeaveLines(punches::PeriodData& period, const TransferRequest& request,
                                       const EmployeeRange& range, bool approvedOnly)
{
    // Planning and the repeated test both pick their lines here, so the two judge by the same
    // filter. The vector does not tell whether the read failed; each caller has to ask the store
    // for its failure before trusting the list.
    std::vector<LeaveLine> taken;
    for (LeaveLine& line : period.leaveLines({request.from, request.to, std::pair{range.from(), range.to()}}))
        if (!approvedOnly || line.approved)
            taken.push_back(std::move(line));
    return taken;
}

// Employee, day and leave name (trimmed), in that order; numbers and names in Big5 order.
struct LeaveSumKey {
    QString salesno;
    QDate day;
    QString srtype;
    // As the order of the map in planLeaveTransfer this does two things: lines that agree in all
    // three parts fall into one sum, and the sums of one employee come out next to each other,
    // which the loop there needs to open one transfer per employee.
    bool operator<(const LeaveSumKey& o) const
    {
        if (const int c = text::compareBig5(salesno, o.salesno))
            return c < 0;
        if (day != o.day)
            return day < o.day;
        return text::compareBig5(srtype, o.srtype) < 0;
    }
};

// Adds up the leave lines by employee, day and leave name and turns each sum into one day row.
// Employees are not filtered by their master record, which only supplies the department.
PlannedTransfer planLeaveTransfer(db::Database& db, const TransferRequest& request, const TransferOptions& options)
{
    const EmployeeRange range(request.employeeFrom, request.employeeTo);
    const bool approvedOnly = options.settlement.approvedLeaveOnly;
    punches::PeriodStore period(db);
    const std::vector<LeaveLine> lines = takenLeaveLines(period, request, range, approvedOnly);
    // Has to come before the test for no lines: a failed read can leave the list empty too, and
    // would then be reported as a range without leave.
    if (!period.readFailure().isEmpty())
        return stop(TransferOutcome::ReadFailed, readFailed(period.readFailure()), period.readFailure());
    if (lines.empty())
        return stop(TransferOutcome::NothingInRange, said(kNoLeaveInRange));
    // One marked line stops the whole run; the unmarked lines beside it are not transferred on
    // their own.
    if (std::any_of(lines.begin(), lines.end(), [](const LeaveLine& l) { return l.clsmark == 1; }))
        return stop(TransferOutcome::AlreadyTransferred, said(kLeaveTransferred));

    SettlementStore store(db);
    const personnel::EmployeeDirectory directory(store.employees());
    // Only the schedule rows are supplied, as the calendar is used here for nothing but the
    // scheduled shift of a day.
    const shifts::ShiftCalendar calendar({}, store.scheduleRows(), {}, options.settlement.schedule);
    // Asked after both reads, so it covers the employees as well as the schedule rows.
    if (!store.readFailure().isEmpty())
        return stop(TransferOutcome::ReadFailed, readFailed(store.readFailure()), store.readFailure());
    auto departments = departmentNames(db);
    if (!departments)
        return stop(TransferOutcome::ReadFailed, readFailed(detailOf(departments.error())), detailOf(departments.error()));

    TransferPlan plan;
    plan.leaveOnly = true;
    plan.marks.table = u"SRITEM"_qs;
    std::map<LeaveSumKey, double> sums;
    for (const LeaveLine& line : lines) {
        // Each line taken is listed for marking, including one whose leave name turns out to have
        // no kind below.
        plan.marks.rowIds.push_back(line.rowId);
        // A new key starts at 0. The number and the leave name are trimmed first, so lines that
        // differ only in padding share a sum: lines of 0.5 and 0.25 for the same employee, day and
        // name become one row of 0.75.
        double& sum = sums[{text::trimRight(line.salesno), line.tradedate, text::trimBlanks(line.srtype)}];
        sum = absence::writtenSum(sum, line.srday);
    }
    // Reads the leave lines afresh through a store of its own, so marks set after planning are
    // seen. The request and the range are copied for the same reason as in markedLineTest.
    plan.marks.alreadyTransferred = [request, range, approvedOnly](db::Database& db) -> db::Result<bool> {
        punches::PeriodStore again(db);
        const std::vector<LeaveLine> now = takenLeaveLines(again, request, range, approvedOnly);
        if (again.failure())
            return *again.failure();
        return std::any_of(now.begin(), now.end(), [](const LeaveLine& l) { return l.clsmark == 1; });
    };

    const LeaveKindMap kinds(options.settlement.customLeave);
    for (const auto& [key, sum] : sums) {
        // The sums arrive grouped by number, so comparing with the last transfer is enough to
        // notice a change of employee.
        if (plan.employees.empty() || plan.employees.back().salesno != key.salesno) {
            EmployeeTransfer transfer;
            transfer.salesno = key.salesno;
            // A number without a master record still gets its transfer; its department fields are
            // then left unset.
            if (const personnel::EmployeeRecord* e = directory.find(key.salesno)) {
                transfer.deptno = e->deptno;
                const QString dept = text::trimRight(e->deptno);
                // A blank department number is not looked up, and a number missing from the map
                // gives an empty name, as QHash::value returns a default string.
                transfer.deptname = dept.isEmpty() ? QString() : departments->value(dept);
            }
            transfer.datadate = request.today;
            plan.employees.push_back(std::move(transfer));
        }
        PayrollDay day;
        day.salesno = key.salesno;
        day.tradedate = key.day;
        // Without a scheduled row for the day the shift code is not set.
        if (const shifts::ScheduleRow* row = calendar.scheduledRow(key.salesno, key.day))
            day.worktype = text::trimRight(text::cutToWidth(row->worktype, kShiftCodeWidth));
        // A leave name that maps to no kind still gives a day row, but no leave field of it is
        // filled.
        const std::optional<LeaveKind> kind = kinds.kindOf(key.srtype);
        if (kind) {
            LeaveDays days;
            days.add(*kind, sum);
            days.writeTo(day, options.settlement.compLeaveField);
        }
        // The working day is what the leave leaves of 1, never below 0: a sum of 0.5 gives 0.5, a
        // sum of 1.5 gives -0.5 and is written as 0. Leave of no known kind takes nothing off and
        // leaves a full 1.
        const double workday = kind ? absence::writtenDifference(1, sum) : 1;
        day.workday = workday > 0 ? workday : 0;
        plan.employees.back().addDay(std::move(day));
    }
    return {std::move(plan), {}};
}

// Gathers the lines to mark first and settles days only after the cheaper refusals are past. Days
// come from the period and the service dates, not from the lines, so an employee without any line
// gets rows as well.
PlannedTransfer planPeriodTransfer(db::Database& db, const TransferRequest& request, const TransferOptions& options)
{

    SettlementStore store(db);
    LoadedRecords loaded = loadSettlementRecords(store, request.from, request.to);
    if (!loaded.failure.isEmpty())
        return stop(TransferOutcome::ReadFailed, readFailed(loaded.failure), loaded.failure);
    // The records are moved into the settlement here, so employees and day lines are read from it
    // from now on, no longer from loaded.
    const DaySettlement settlement(std::move(loaded.records), options.settlement);
    const personnel::EmployeeDirectory directory(settlement.employees());
    const EmployeeRange range(request.employeeFrom, request.employeeTo);

    TransferPlan plan;
    plan.marks.table = u"DAYITEM"_qs;
    bool marked = false;
    QSet<QString> punching;
    for (const PeriodLine& line : settlement.dayLines()) {
        const personnel::EmployeeRecord* employee = directory.find(line.salesno);
        // Unpaid leave is not tested here, unlike in chosenEmployees: lines of a punching employee
        // on unpaid leave are listed for marking, and a mark on them stops the run, although he
        // gets no rows.
        if (!range.holds(line.salesno) || !employee || !employee->kclock)
            continue;
        plan.marks.rowIds.push_back(line.rowId);
        marked = marked || line.clsmark == 1;
    }
    // Uses the same conditions as the line filter above, so that the test repeated in the save
    // looks at the same employees. It walks the directory rather than the lines, and so also
    // covers an employee whose first line appears after planning.
    for (const personnel::EmployeeRecord& e : directory.rows())
        if (e.kclock && range.holds(e.salesno) && directory.find(e.salesno) == &e)
            punching.insert(text::trimRight(e.salesno));
    const std::vector<const personnel::EmployeeRecord*> chosen = chosenEmployees(directory, range);
    if (marked)
        return stop(TransferOutcome::AlreadyTransferred, said(kAlreadyTransferred));
    // Either one is enough to go on: employees without lines still have days to settle, and lines
    // without a chosen employee still have to be marked.
    if (plan.marks.rowIds.empty() && chosen.empty())
        return stop(TransferOutcome::NothingInRange, said(kNothingInRange));
    // The set is moved away here, so it must not be used below.
    plan.marks.alreadyTransferred = markedLineTest(request, range, std::move(punching));

    auto departments = departmentNames(db);
    if (!departments)
        return stop(TransferOutcome::ReadFailed, readFailed(detailOf(departments.error())), detailOf(departments.error()));
    for (const personnel::EmployeeRecord* e : chosen) {
        EmployeeTransfer transfer;
        transfer.salesno = e->salesno;
        transfer.deptno = e->deptno;
        const QString dept = text::trimRight(e->deptno);
        transfer.deptname = dept.isEmpty() ? QString() : departments->value(dept);
        transfer.datadate = request.transferDate;
        // The leaving day itself still counts. For a period of 1 to 30 June, a start on 10 June
        // and a leaving date of 20 June, the loop settles the 10th to the 20th, eleven days. A
        // leaving date after the period changes nothing.
        const QDate last = e->leftdate.isValid() && e->leftdate <= request.to ? e->leftdate : request.to;
        // Days before the start of service are dropped unsettled: their rows are never written.
        QDate first = request.from;
        if (e->startdate.isValid() && e->startdate > first)
            first = e->startdate;
        // When the first day falls after the last, as for someone who left before the period, no
        // day is settled, but the employee stays in the plan.
        for (QDate day = first; day <= last; day = day.addDays(1)) {
            SettledDay settled = settlement.settle(e->salesno, day);
            // A single refused day ends the whole run; the transfers built so far are dropped with
            // the local plan.
            if (settled.refused())
                return stop(TransferOutcome::BadValue, settled.refusal);
            transfer.addDay(std::move(settled.row));
        }
        plan.employees.push_back(std::move(transfer));
    }
    return {std::move(plan), {}};
}

} // namespace

// The period and the payroll link are checked before any table is read. Both kinds of transfer
// then go through the same last check of their values against the stored running totals.
PlannedTransfer planTransfer(db::Database& db, const TransferRequest& request, const TransferOptions& options)
{
    if (!request.from.isValid() || !request.to.isValid())
        return stop(TransferOutcome::BlankPeriod, said(kBlankPeriod));
    // No folder joins a server's transaction; writing the program's own personnel data instead
    // would report a transfer that never reached payroll.
    if (options.payrollLinked && db.engineKind() != db::EngineKind::Sqlite)
        return stop(TransferOutcome::LinkedOnServer, said(kLinkedOnServer));
    PlannedTransfer planned = request.leaveOnly ? planLeaveTransfer(db, request, options)
                                                : planPeriodTransfer(db, request, options);
    if (!planned.plan)
        return planned;
    // This refers into the plan held by planned, so planned must not be moved from until the
    // checks below are done.
    const std::vector<EmployeeTransfer>& employees = planned.plan->employees;
    auto stored = readRunningTotals(db, employees, false);
    if (!stored)
        return stop(TransferOutcome::ReadFailed, readFailed(detailOf(stored.error())), detailOf(stored.error()));
    if (const std::optional<core::Message> refusal = payrollValueRefusal(db, employees, *stored))
        return stop(TransferOutcome::BadValue, *refusal);
    return planned;
}

TransferResult saveTransfer(db::Database& db, core::MessageService& messages, const TransferOptions& options,
                            const TransferPlan& plan)
{
    // The numbers are taken by a call of their own ahead of the save. The count is that of the
    // planned employees, not of their day rows.
    auto numbers =
        takeTransferNumbers(db, messages, options.prefix, int(plan.employees.size()));
    if (!numbers)
        return stopped(TransferOutcome::NoNumbers, {core::MessageKind::Information, numbers.error().message},
                       detailOf(numbers.error()));
    TransferResult result;
    // Stored before the save runs, so that the result names the numbers whichever way the save
    // ends.
    result.numbers = std::move(numbers).value();
    const SaveResult saved = savePayrollTransfer(db, plan.employees, result.numbers, plan.marks);
    switch (saved.status) {
    case SaveStatus::Saved:
        result.outcome = TransferOutcome::Saved;
        result.message = said(kSaved);
        break;
    // Reached when a line was marked between planning and saving. The request is not known here,
    // so the plan's own flag picks the leave or the attendance wording.
    case SaveStatus::AlreadyTransferred:
        result.outcome = TransferOutcome::AlreadyTransferred;
        result.message = said(plan.leaveOnly ? kLeaveTransferred : kAlreadyTransferred);
        break;
    case SaveStatus::Failed:
        result.outcome = TransferOutcome::SaveFailed;
        result.message = said(kSaveFailed);
        // The box shows only the fixed text; what the database said goes into the detail. A failed
        // read, by contrast, shows its detail in the box.
        result.detail = saved.error ? detailOf(*saved.error) : QString();
        break;
    }
    return result;
}

TransferResult runTransfer(db::Database& db, core::MessageService& messages, const TransferRequest& request,
                           const TransferOptions& options)
{
    PlannedTransfer planned = planTransfer(db, request, options);
    // Without a plan the result made while planning is passed on and no number is taken.
    TransferResult result = planned.plan ? saveTransfer(db, messages, options, *planned.plan) : std::move(planned.stop);
    // A result with an empty text shows no box. This matters where the text is not one of the
    // constants above, as with the error's own message when no numbers could be taken.
    if (!result.message.text.isEmpty())
        core::msgbox(messages, result.message);
    return result;
}

} // namespace deruriro::payroll_transfer
