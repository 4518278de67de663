/*
 * Lists the attendance lines of one day with the employee's name, position and, on request, leave
 * totals for the calendar year, and prints them. buildDayWorkList starts from the DAYITEM fields
 * and appends six more; values meet fields by position, so both must be appended in the same
 * order. printDayWorkList reads the mark that decides on the yearly leave, builds the table, picks
 * the layout by the same mark and passes both to the shifts' print run.
 */
#include "reports/day_work_list.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/program_decimals.h"
#include "core/settings.h"
#include "personnel/employee_selection.h"
#include "personnel/missing_table.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "punches/batch_store.h"
#include "reports/employee_names.h"
#include "shifts/print_runs.h"

#include <QCoreApplication>

#include <array>

namespace deruriro::reports {
namespace {

using db::FieldType;
using YearLeave = std::array<double, 4>;

// The order is that of the totals in YearLeave, whose index is the position of the leave type in
// kYearLeaveTypes. The two lists must be changed together, and there is room for four types.
const QStringList kYearFields = {u"sday"_qs, u"eday"_qs, u"spdayt"_qs, u"dother2"_qs};

// Each employee's days of the four types over the year: one query over the year's leave lines.
db::Result<QHash<QString, YearLeave>> readYearLeave(db::Database& db, const DayListRequest& r)
{
    QHash<QString, YearLeave> out;
    // The period is the whole calendar year of the requested day, so leave entered for later
    // months counts too. Order is not needed because the lines are only summed.
    db::Select select(db, punches::kAttendanceContainer, u"SRITEM"_qs);
    select.fields({u"salesno"_qs, u"srtype"_qs, u"srday"_qs})
        .between(u"salesno"_qs, db::Value::character(personnel::keyBound(r.salesFrom)),
                 db::Value::character(personnel::keyBound(r.salesTo)))
        .between(u"tradedate"_qs, db::Value::date(QDate(r.day.year(), 1, 1)), db::Value::date(QDate(r.day.year(), 12, 31)))
        .unordered();
    db::Rows rows = select.rows();
    for (const db::Row& row : rows) {
        // A type outside the list gives -1 and is left out; without the test it would become an
        // index beyond the array.
        const qsizetype type = kYearLeaveTypes.indexOf(row.text(1).trimmed());
        if (type < 0)
            continue;
        // An employee's first line creates the entry with four zeros. Lines of 1 and 0.5 days of
        // the second type leave 0, 1.5, 0, 0.
        YearLeave& days = out[text::trimRight(row.text(0))];
        days[size_t(type)] += row.number(2);
    }
    // The loop also ends when reading fails, so the state is asked afterwards and partial totals
    // are not returned.
    if (!rows.ok())
        return rows.error();
    return out;
}

} // namespace

db::Result<ListingTable> buildDayWorkList(db::Database& db, const DayListRequest& request, bool yearLeave)
{
    const db::TableDef* lines = db.table(punches::kAttendanceContainer, u"DAYITEM"_qs);
    if (!lines)
        return personnel::missingTable(u"DAYITEM"_qs);
    ListingTable table;
    table.fields = lines->fields;
    table.fields.push_back({u"salesname"_qs, FieldType::Character, 20, 0});
    table.fields.push_back({u"posin"_qs, FieldType::Character, 20, 0});
    for (const QString& f : kYearFields)
        table.fields.push_back({f, FieldType::Numeric, 10, 5});
    if (!request.day.isValid())
        return table;

    db::Result<EmployeeNames> employees = readEmployeeNames(db, request.salesFrom, request.salesTo);
    if (!employees)
        return employees.error();
    // When the totals are not wanted an empty map takes their place: no query runs, and the lookup
    // below yields zeros for everyone.
    db::Result<QHash<QString, YearLeave>> leave = yearLeave ? readYearLeave(db, request) : QHash<QString, YearLeave>{};
    if (!leave)
        return leave.error();

    // No field list is given, because the rows must bring the DAYITEM fields in the order
    // `table.fields` began with. The listing keeps the order of this query, department first and
    // then employee.
    db::Select select(db, punches::kAttendanceContainer, u"DAYITEM"_qs);
    select.equals(u"datadate"_qs, db::Value::date(request.day))
        .between(u"salesno"_qs, db::Value::character(personnel::keyBound(request.salesFrom)),
                 db::Value::character(personnel::keyBound(request.salesTo)))
        .between(u"deptno"_qs, db::Value::character(personnel::keyBound(request.deptFrom)),
                 db::Value::character(personnel::keyBound(request.deptTo)))
        .orderBy(u"deptno"_qs)
        .orderBy(u"salesno"_qs)
        .orderBy(u"datadate"_qs);
    db::Rows rows = select.rows();
    const int salesnoAt = table.field(u"salesno");
    for (const db::Row& row : rows) {
        std::vector<db::Value> values = row.values();
        const QString salesno = text::trimRight(values[size_t(salesnoAt)].toText());
        const auto employee = employees->constFind(salesno);
        // A line is dropped when its employee was not read in the range or does not have `kclock`
        // set.
        if (employee == employees->constEnd() || !employee->kclock)
            continue;
        // Name, position and the four totals are pushed in the order their fields were appended
        // above; a change there needs the same change here.
        values.push_back(db::Value::character(employee->salesname));
        values.push_back(db::Value::character(employee->posin));
        const YearLeave days = leave->value(salesno, YearLeave{});
        for (const double d : days)
            values.push_back(db::Value::numeric(d));
        table.rows.push_back(std::move(values));
    }
    if (!rows.ok())
        return rows.error();
    return table;
}

// Mark 0 gives rpdayio, or rpdayio1 by department; any other mark gives rpdayio2, or rpdayio3 by
// department.
QString dayWorkLayout(DayListMode mode, QChar yearLeaveMark)
{
    const bool plain = yearLeaveMark == u'0';
    if (mode == DayListMode::ByDepartment)
        return plain ? u"rpdayio1"_qs : u"rpdayio3"_qs;
    return plain ? u"rpdayio"_qs : u"rpdayio2"_qs;
}

db::Status printDayWorkList(const output::OutputContext& context, const DayListRequest& request,
                            const ListingOutput& output)
{
    core::Services& services = context.services;
    // Tested first, because a blank day would otherwise come back as an empty table and bring up
    // the message for missing data.
    if (!request.day.isValid()) {
        core::msgbox(services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("reports::day_lists", "日期不可為空白!!!"));
        return {};
    }
    // The leave is read for mark 1 and the totals stay zero otherwise. The mark is kept because
    // the layout is chosen by it further down.
    const QChar mark = services.settings.character(core::Mark::DayListYearLeave);
    db::Result<ListingTable> table = buildDayWorkList(services.database, request, mark == u'1');
    if (!table)
        return table.error();
    if (table->rows.empty()) {
        core::msgbox(services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("reports::day_lists", "無此期間資料!!"));
        return {};
    }
    const core::ProgramDecimals decimals = core::programDecimalsFrom(services.settings);
    report::Variables v;
    v.set(u"dDate"_qs, db::Value::date(request.day));
    v.set(u"cDaydec"_qs, db::Value::character(QString(decimals.daydec)));
    v.set(u"cMindec"_qs, db::Value::character(QString(decimals.mindec)));
    // The department record alone is linked; the employee's name and position are already copied
    // into the rows.
    static const std::vector<report::TableLink> links = {{u"DEPT"_qs, u"RZ"_qs, u"DEPT"_qs, u"deptno"_qs, u"deptno"_qs}};
    // The rows are inserted as built, and the first failed insert ends the loop with its error.
    // The table is captured by reference, so it has to outlive the print run.
    return shifts::runPrint(
        context, table->fields,
        [&table](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            for (const std::vector<db::Value>& row : table->rows)
                if (db::Result<qint64> r = insert.insert(tx, row); !r)
                    return r.error();
            return {};
        },
        std::move(v), dayWorkLayout(request.mode, mark), output.mode, output.first, output.last, output.exportProgram,
        links);
}

} // namespace deruriro::reports
