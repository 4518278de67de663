/*
 * Joins the stored shift-change lines with employee names and shift times in memory, then prints
 * the result. buildShiftChangeList reads the employees and the shift times into maps first and
 * then goes through the DIITEM lines once, looking up both for each line. printShiftChangeList
 * calls it, stops with a message when there are no lines, and otherwise gives runPrint the fields
 * and a callback that inserts the rows. Fields and row values are matched by position alone, so
 * they must be appended in the same order.
 */
#include "reports/shift_change_list.h"

#include "core/messages.h"
#include "core/program_decimals.h"
#include "personnel/employee_selection.h"
#include "personnel/missing_table.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "punches/batch_store.h"
#include "reports/employee_names.h"
#include "shifts/print_runs.h"

#include <QCoreApplication>
#include <QHash>

namespace deruriro::reports {
namespace {

using db::FieldType;

// This order is shared: readShiftTimes reads these as columns 1 to 4 after the code, and the build
// appends fields and values in the same sequence.
const QStringList kShiftTimes = {u"sttime"_qs, u"endtime"_qs, u"addtime"_qs, u"outtime"_qs};

// The four times of the first WITEM row of each code.
db::Result<QHash<QString, std::vector<db::Value>>> readShiftTimes(db::Database& db)
{
    QHash<QString, std::vector<db::Value>> out;
    db::Select select(db, u"RZ"_qs, u"WITEM"_qs);
    select.fields(QStringList{u"worktype"_qs} + kShiftTimes);
    db::Rows rows = select.rows();
    for (const db::Row& row : rows) {
        // Trimmed on the right here and again at the look-up, so trailing blanks in either table
        // cannot keep equal codes apart.
        const QString code = text::trimRight(row.text(0));
        if (!out.contains(code)) {
            std::vector<db::Value> times;
            for (int i = 1; i <= 4; ++i)
                times.push_back(db::Value::character(row.text(i)));
            out.insert(code, std::move(times));
        }
    }
    // Checked after the loop because a failed read also ends it; without this a partly filled map
    // would pass as complete.
    if (!rows.ok())
        return rows.error();
    return out;
}

} // namespace

db::Result<ListingTable> buildShiftChangeList(db::Database& db, const ShiftChangeRequest& request)
{
    const db::TableDef* lines = db.table(punches::kAttendanceContainer, u"DIITEM"_qs);
    if (!lines)
        return personnel::missingTable(u"DIITEM"_qs);
    ListingTable table;
    // The stored fields come first, then name, department and the four times. The row loop pushes
    // its values in exactly this order.
    table.fields = lines->fields;
    table.fields.push_back({u"salesname"_qs, FieldType::Character, 20, 0});
    table.fields.push_back({u"deptno"_qs, FieldType::Character, 10, 0});
    for (const QString& time : kShiftTimes)
        table.fields.push_back({time, FieldType::Character, 8, 0});

    db::Result<EmployeeNames> employees = readEmployeeNames(db, request.salesFrom, request.salesTo);
    if (!employees)
        return employees.error();
    db::Result<QHash<QString, std::vector<db::Value>>> shiftTimes = readShiftTimes(db);
    if (!shiftTimes)
        return shiftTimes.error();
    // Brought to the form of the deptno column above: trimmed and cut to its width of 10. Blank
    // input ends up empty and switches the department test off.
    const QString dept = text::trimRight(text::cutToWidth(request.deptno.trimmed(), 10));

    db::Select select(db, punches::kAttendanceContainer, u"DIITEM"_qs);
    select.between(u"salesno"_qs, db::Value::character(personnel::keyBound(request.salesFrom)),
                   db::Value::character(personnel::keyBound(request.salesTo)))
        .between(u"datadate"_qs, db::Value::date(request.from), db::Value::date(request.to));
    // The select names no fields, so a row's values are taken in the order of the table
    // definition, and the positions found here index them.
    const int salesnoAt = int(std::find_if(lines->fields.begin(), lines->fields.end(),
                                           [](const db::FieldDef& f) { return f.name == u"salesno"; })
                              - lines->fields.begin());
    const int worktypeAt = int(std::find_if(lines->fields.begin(), lines->fields.end(),
                                            [](const db::FieldDef& f) { return f.name == u"worktype"; })
                               - lines->fields.begin());
    db::Rows rows = select.rows();
    for (const db::Row& row : rows) {
        std::vector<db::Value> values = row.values();
        const EmployeeName employee = employees->value(text::trimRight(values[size_t(salesnoAt)].toText()));
        // The department is tested here and not in the select, because it comes from the employee
        // map and not from the line.
        if (!dept.isEmpty() && employee.deptno != dept)
            continue;
        values.push_back(db::Value::character(employee.salesname));
        values.push_back(db::Value::character(employee.deptno));
        // The name and department were appended at the end, so worktypeAt still points at the
        // line's stored code.
        const auto times = shiftTimes->constFind(text::trimRight(values[size_t(worktypeAt)].toText()));
        // An unknown code still gets four blank values, which keeps the row as long as the field
        // list.
        for (int i = 0; i < 4; ++i)
            values.push_back(times == shiftTimes->constEnd() ? db::Value::character({}) : (*times)[size_t(i)]);
        table.rows.push_back(std::move(values));
    }
    if (!rows.ok())
        return rows.error();
    return table;
}

db::Status printShiftChangeList(const output::OutputContext& context, const ShiftChangeRequest& request,
                                const ListingOutput& output)
{
    core::Services& services = context.services;
    db::Result<ListingTable> table = buildShiftChangeList(services.database, request);
    if (!table)
        return table.error();
    // An empty list counts as success: the user has been told, and the caller receives no error to
    // show again.
    if (table->rows.empty()) {
        core::msgbox(services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("reports::shift_change_list", "無任何調班異動資料"));
        return {};
    }
    // Everything the layout needs must be set before runPrint, since v is moved into that call.
    report::Variables v;
    v.set(u"dBdate"_qs, db::Value::date(request.from));
    v.set(u"dEdate"_qs, db::Value::date(request.to));
    v.set(u"cBsalesno"_qs, personnel::keyBoundVariable(request.salesFrom));
    v.set(u"cEsalesno"_qs, personnel::keyBoundVariable(request.salesTo));
    v.set(u"cDeptno"_qs, personnel::keyBoundVariable(request.deptno));
    v.set(u"cDaydec"_qs, db::Value::character(QString(core::programDecimalsFrom(services.settings).daydec)));
    // The callback refers to the local table instead of copying it, so it is good only while this
    // function runs. The first failed insert ends it and its error is returned.
    return shifts::runPrint(
        context, table->fields,
        [&table](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            for (const std::vector<db::Value>& row : table->rows)
                if (db::Result<qint64> r = insert.insert(tx, row); !r)
                    return r.error();
            return {};
        },
        std::move(v), u"rpddi"_qs, output.mode, output.first, output.last, output.exportProgram);
}

} // namespace deruriro::reports
