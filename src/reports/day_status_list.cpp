/*
 * Judges from one day's punches whether employees are late, absent or without a shift, and prints
 * the outcome as a table. buildDayStatusList reads employees, schedule rows, shifts and punches,
 * picks one schedule row per employee, sorts the entries, gives them their punch and word, and
 * fills the table by field name. printDayStatusList builds that table and hands it to the shifts'
 * print run. The entries point into the schedule rows, so those rows must stay in place until the
 * table is filled.
 */
#include "reports/day_status_list.h"

#include "core/clock_time.h"
#include "core/messages.h"
#include "core/program_decimals.h"
#include "personnel/employee_selection.h"
#include "personnel/missing_table.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "punches/options_from_settings.h"
#include "reports/employee_names.h"
#include "shifts/print_runs.h"

#include <QCoreApplication>

#include <algorithm>

namespace deruriro::reports {
namespace {

using db::FieldType;

// Both ends belong to the range, and the comparison follows Big5 order. Trailing blanks are
// dropped from the key and from both bounds, so a padded department number equals its unpadded
// form.
bool inRange(const QString& key, const QString& from, const QString& to)
{
    const QString k = text::trimRight(key);
    return text::compareBig5(k, text::trimRight(personnel::keyBound(from))) >= 0
           && text::compareBig5(text::trimRight(personnel::keyBound(to)), k) >= 0;
}

// An employee's entry while the list is built. `row` is borrowed from the schedule rows and not
// owned. An empty `brtime` means no punch in the window or no shift to judge by; an empty `word`
// means neither late, absent nor without a shift.
struct Status {
    const shifts::ScheduleRow* row = nullptr;
    QString salesno, hobby1, brtime, word;
};

// The earliest punch of the window; blank when the window holds none.
QString firstPunch(const std::vector<punches::StoredPunch>& punches, QStringView salesno, const QDate& day,
                   const shifts::ShiftRecord& shift)
{
    QString first;
    for (const punches::StoredPunch& p : punches) {
        // `salesno` arrives trimmed, so the stored number is trimmed to match. A punch without a
        // time is passed over, because an empty string sorts before any time and would wipe out
        // one already found.
        if (text::trimRight(p.salesno) != salesno || p.datadate != day || p.brtime.isEmpty())
            continue;
        // Times are compared as text, which gives clock order while they share one fixed-width
        // form. With a cut-off of 12:00 and `dayout` 0, 11:59 is inside and 12:00 is not; with
        // another `dayout`, 12:01 is inside and 12:00 is not.
        const bool inWindow = shift.dayout == 0 ? p.brtime < shift.lasttime : p.brtime > shift.lasttime;
        if (inWindow && (first.isEmpty() || p.brtime < first))
            first = p.brtime;
    }
    return first;
}

} // namespace

db::Result<ListingTable> buildDayStatusList(db::Database& db, const DayListRequest& request,
                                            const shifts::ScheduleOptions& schedule)
{
    const db::TableDef* punchTable = db.table(punches::kAttendanceContainer, u"BRCITEM"_qs);
    if (!punchTable)
        return personnel::missingTable(u"BRCITEM"_qs);
    ListingTable table;
    table.fields = punchTable->fields;
    table.fields.push_back({u"worktype"_qs, FieldType::Character, 4, 0});
    table.fields.push_back({u"deptno"_qs, FieldType::Character, 10, 0});
    table.fields.push_back({u"hobby1"_qs, FieldType::Character, 20, 0});
    // The field definitions are complete by now, so a blank day gives an empty table with its full
    // structure and no error.
    if (!request.day.isValid())
        return table;

    db::Result<EmployeeNames> employees = readEmployeeNames(db, request.salesFrom, request.salesTo);
    if (!employees)
        return employees.error();
    punches::AttendanceStore store(db);
    // With several shifts a day the rows of the requested day are enough. With one shift the
    // period stays unset, because the row that applies may bear another date and the earliest one
    // is chosen below.
    std::optional<std::pair<QDate, QDate>> period;
    if (schedule.multiShift)
        period = std::pair(request.day, request.day);
    const std::vector<shifts::ScheduleRow> rows = store.scheduleRowsBetween(request.salesFrom, request.salesTo, period);
    const shifts::ShiftCalendar calendar(store.shifts(), rows, {}, schedule);
    const std::vector<punches::StoredPunch> punches = store.storedPunches(request.day, request.day);
    // One check after the reads covers rows, shifts and punches. It has to come before the
    // judging, or punches lost to a failed read would show up as absences.
    if (store.failure())
        return *store.failure();

    // One row per employee, in entry order of the rows first, then by number.
    QHash<QString, qsizetype> chosen;
    // `chosen` holds positions in this vector, not pointers, since push_back may move the
    // elements. The positions are valid until the sorts below reorder the vector.
    std::vector<Status> listed;
    for (const shifts::ScheduleRow& row : rows) {
        const QString salesno = text::trimRight(row.salesno);
        const auto employee = employees->constFind(salesno);
        if (employee == employees->constEnd() || !employee->kclock)
            continue;
        if (!inRange(row.deptno, request.deptFrom, request.deptTo))
            continue;
        if (schedule.multiShift && row.datadate != request.day)
            continue;
        // The first row met makes the entry, and with several shifts it stays. With one shift a
        // strictly earlier date replaces it: rows of the 5th, the 3rd and again the 3rd leave the
        // first row of the 3rd.
        const auto at = chosen.constFind(salesno);
        if (at == chosen.constEnd()) {
            chosen.insert(salesno, qsizetype(listed.size()));
            listed.push_back({&row, salesno, employee->hobby1, {}, {}});
        } else if (!schedule.multiShift && row.datadate < listed[size_t(*at)].row->datadate) {
            listed[size_t(*at)].row = &row;
        }
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Status& a, const Status& b) { return text::compareBig5(a.salesno, b.salesno) < 0; });
    // The sort is stable, so the employee order made just before survives inside each department.
    if (request.mode == DayListMode::ByDepartment)
        std::stable_sort(listed.begin(), listed.end(), [](const Status& a, const Status& b) {
            return text::compareBig5(text::trimRight(a.row->deptno), text::trimRight(b.row->deptno)) < 0;
        });

    for (Status& s : listed) {
        const shifts::ShiftRecord* shift = calendar.shift(text::trimRight(s.row->worktype));
        // Without a shift record there is neither window nor start, so the punch stays blank even
        // when the employee has punched.
        if (!shift) {
            s.word = kNoShiftWord;
            continue;
        }
        // The shift's start is the fallback: it stands when the schedule gives no times or holds
        // no row for the day.
        QString start = shift->sttime;
        // The day's own start in either shift mode, unlike the import's day shift.
        if (schedule.timesFromSchedule)
            if (const shifts::ScheduleRow* today = calendar.firstRowOfDay(s.salesno, request.day))
                start = today->sttime2;
        s.brtime = firstPunch(punches, s.salesno, request.day, *shift);
        // Late takes a punch at or after the start and more minutes than `lateno`: with a start of
        // 08:00 and `lateno` 5, 08:05 gets no word and 08:06 is late. An earlier punch is stopped
        // by the first condition before turndout is asked.
        if (s.brtime.isEmpty())
            s.word = kAbsentWord;
        else if (s.brtime >= start
                 && core::turndout(start, s.brtime, core::kUnitMinutes, 0, shift->dayout) > shift->lateno)
            s.word = kLateWord;
    }

    // Values are matched by field name because the first fields come from BRCITEM's definition. A
    // field not named here gets the empty value of its type, which keeps the row as long as the
    // field list.
    for (const Status& s : listed) {
        std::vector<db::Value> values;
        for (const db::FieldDef& f : table.fields) {
            const QString& n = f.name;
            if (n == u"line_no")
                values.push_back(db::Value::numeric(s.row->line_no));
            else if (n == u"salesno")
                values.push_back(db::Value::character(s.salesno));
            else if (n == u"brtime")
                values.push_back(db::Value::character(s.brtime));
            else if (n == u"srno")
                values.push_back(db::Value::character(s.word));
            else if (n == u"datadate")
                values.push_back(db::Value::date(request.day));
            else if (n == u"worktype")
                values.push_back(db::Value::character(s.row->worktype));
            else if (n == u"deptno")
                values.push_back(db::Value::character(s.row->deptno));
            else if (n == u"hobby1")
                values.push_back(db::Value::character(s.hobby1));
            else
                values.push_back(db::Value::empty(f.type));
        }
        table.rows.push_back(std::move(values));
    }
    return table;
}

db::Status printDayStatusList(const output::OutputContext& context, const DayListRequest& request,
                              const ListingOutput& output)
{
    core::Services& services = context.services;
    // Checked before the build, since a blank day would otherwise give an empty table and the
    // message for a day without data. Both messages end the run with the default status, so the
    // caller sees no error.
    if (!request.day.isValid()) {
        core::msgbox(services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("reports::day_lists", "日期不可為空白!!!"));
        return {};
    }
    db::Result<ListingTable> table =
        buildDayStatusList(services.database, request, punches::scheduleOptionsFrom(services.settings));
    if (!table)
        return table.error();
    if (table->rows.empty()) {
        core::msgbox(services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("reports::day_lists", "無此日期資料!!"));
        return {};
    }
    const core::ProgramDecimals decimals = core::programDecimalsFrom(services.settings);
    report::Variables v;
    v.set(u"dDate"_qs, db::Value::date(request.day));
    v.set(u"cDaydec"_qs, db::Value::character(QString(decimals.daydec)));
    v.set(u"cMindec"_qs, db::Value::character(QString(decimals.mindec)));
    // The joins go by salesno and deptno, so both must remain among the table's fields.
    static const std::vector<report::TableLink> links = {
        {u"SALES"_qs, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, u"salesno"_qs},
        {u"DEPT"_qs, u"RZ"_qs, u"DEPT"_qs, u"deptno"_qs, u"deptno"_qs},
    };
    // The callback inserts the rows in their sorted order and stops at the first failure, passing
    // its error on. It captures the table by reference and may therefore run only while this call
    // lasts.
    return shifts::runPrint(
        context, table->fields,
        [&table](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            for (const std::vector<db::Value>& row : table->rows)
                if (db::Result<qint64> r = insert.insert(tx, row); !r)
                    return r.error();
            return {};
        },
        std::move(v), dayStatusLayout(request.mode), output.mode,
        output.first, output.last, output.exportProgram, links);
}

QString dayStatusLayout(DayListMode mode)
{
    return mode == DayListMode::ByDepartment ? u"rpdayios1"_qs : u"rpdayios"_qs;
}

} // namespace deruriro::reports
