/*
 * Builds and prints a listing of stored lines for a period, one code path for two kinds described
 * by a ListingTwin. buildListing reads the lines, keeps those whose employee and department fit,
 * adds the scheduled shift where the twin asks for it, counts heads, sorts and lays out rows;
 * printListing adds the report variables and runs the output. The steps depend on their order:
 * lines are copied per task group before heads are counted, and the group range is applied last. A
 * table row holds the twin's line fields, then its tail fields, like the table's field list.
 */
#include "reports/period_listings.h"

#include "core/program_decimals.h"
#include "personnel/employee_selection.h"
#include "personnel/missing_table.h"
#include "platform/db/query.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "punches/options_from_settings.h"
#include "reports/employee_names.h"
#include "shifts/print_runs.h"
#include "shifts/task_groups.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>

namespace deruriro::reports {
namespace {

using db::FieldType;

constexpr int kTypeWidth = 10;  // SRITEM.srtype
// Matches the width of the made field jbgpname, so a longer stored name is cut before it is
// inserted.
constexpr int kGroupNameWidth = 20;

// The fields the run makes, in no particular order; each twin names the ones it carries.
const std::vector<db::FieldDef>& madeFields()
{
    static const std::vector<db::FieldDef> fields = {
        {u"salesname"_qs, FieldType::Character, 20, 0}, {u"deptno"_qs, FieldType::Character, 10, 0},
        {u"worktype"_qs, FieldType::Character, 4, 0},   {u"dpeople"_qs, FieldType::Numeric, 5, 0},
        {u"jbgpno"_qs, FieldType::Character, 10, 0},    {u"deptname"_qs, FieldType::Character, 20, 0},
        {u"jbgpname"_qs, FieldType::Character, 20, 0},
    };
    return fields;
}


bool less(const QString& a, const QString& b) { return text::compareBig5(a, b) < 0; }

// from <= key <= to as the data layer compares text, each bound cut as the lists cut it.
bool inRange(const QString& key, const QString& from, const QString& to)
{
    // Both bounds are inclusive: with 10 to 20, the key 20 passes because neither side is less
    // than the other. Trailing blanks do not count, so a padded key compares like a bare one.
    const QString k = text::trimRight(key);
    return !less(k, text::trimRight(personnel::keyBound(from))) && !less(text::trimRight(personnel::keyBound(to)), k);
}

// One listed line (one copy of it in the task-group mode).
struct Line {
    std::vector<db::Value> values; // the twin's line fields, as stored
    QString salesno;
    QDate day;
    QString salesname, deptno, worktype, deptname, jbgpno, jbgpname;
    // Set in the task-group mode alone; 0 otherwise, and for a line without a group.
    double line_no = 0;
    int dpeople = 0;
};

// One copy per membership valid on the line's day; the line as it is, with a blank group, without.
db::Status expandByGroups(db::Database& db, std::vector<Line>& lines)
{
    // An employee in two groups on the day gives two copies of the line, one under each number, so
    // the rows can outnumber the stored lines.
    db::Result<shifts::TaskGroupMembership> groups = shifts::loadTaskGroups(db);
    if (!groups)
        return groups.error();
    QHash<QString, QString> names;
    // Looks a group up once per number and keeps the answer, even the blank one for a number that
    // no group has.
    auto nameOf = [&](const QString& number) {
        if (auto it = names.constFind(number); it != names.constEnd())
            return *it;
        const std::vector<const shifts::TaskGroup*> found =
            groups->groupsBetween(number, number, shifts::GroupOrder::Stored);
        const QString name = found.empty() ? QString() : text::cutToWidth(text::trimRight(found.front()->jbgpname), kGroupNameWidth);
        names.insert(number, name);
        return name;
    };
    std::vector<Line> expanded;
    expanded.reserve(lines.size());
    for (Line& line : lines) {
        const QStringList memberships = groups->groupsOn(line.salesno, line.day);
        if (memberships.isEmpty()) {
            expanded.push_back(std::move(line));
            continue;
        }
        for (const QString& number : memberships) {
            // Copied, not moved: the next membership needs the line whole. A line without
            // memberships is used once and can be moved.
            Line copy = line;
            copy.jbgpno = text::trimRight(number);
            copy.line_no = groups->lineIn(copy.jbgpno, line.salesno);
            copy.jbgpname = nameOf(copy.jbgpno);
            expanded.push_back(std::move(copy));
        }
    }
    lines = std::move(expanded);
    return {};
}

// Distinct employees per key, written into every row of the key.
void countHeads(std::vector<Line>& lines, const std::function<QString(const Line&)>& key)
{
    // Two passes, since a key's total is known only when its lines have all been seen. Lines of
    // employees A, A and B under one key give 2 in all three.
    QHash<QString, QSet<QString>> people;
    for (const Line& line : lines)
        people[key(line)].insert(line.salesno);
    for (Line& line : lines)
        line.dpeople = int(people.value(key(line)).size());
}

using Key = int (*)(const Line&, const Line&);
// The sort keys answer below, equal to or above zero; at zero orderBy goes on to the next key.
int byDay(const Line& a, const Line& b) { return a.day < b.day ? -1 : (b.day < a.day ? 1 : 0); }
int byEmployee(const Line& a, const Line& b) { return text::compareBig5(a.salesno, b.salesno); }
int byDepartment(const Line& a, const Line& b) { return text::compareBig5(a.deptno, b.deptno); }
int byGroup(const Line& a, const Line& b) { return text::compareBig5(a.jbgpno, b.jbgpno); }
int byLine(const Line& a, const Line& b) { return a.line_no < b.line_no ? -1 : (b.line_no < a.line_no ? 1 : 0); }

// The first key that differs decides. Lines equal under all keys keep the order they came in,
// which carries an earlier sort over into a later one.
void orderBy(std::vector<Line>& lines, std::initializer_list<Key> keys)
{
    const std::vector<Key> order(keys);
    std::stable_sort(lines.begin(), lines.end(), [&order](const Line& a, const Line& b) {
        for (Key key : order)
            if (const int c = key(a, b); c != 0)
                return c < 0;
        return false;
    });
}

// Within a group the employee's place is the line number in that group, not the employee number.
// Ties fall back on the employee and day order that buildListing set up before.
void orderListing(std::vector<Line>& lines, ListingMode mode, ListingOrder order)
{
    const bool dayFirst = order == ListingOrder::DayEmployee;
    switch (mode) {
    case ListingMode::Once:
        dayFirst ? orderBy(lines, {byDay, byEmployee}) : orderBy(lines, {byEmployee, byDay});
        break;
    case ListingMode::ByDepartment:
        dayFirst ? orderBy(lines, {byDepartment, byDay, byEmployee}) : orderBy(lines, {byDepartment, byEmployee, byDay});
        break;
    case ListingMode::ByGroup:
        dayFirst ? orderBy(lines, {byGroup, byDay, byLine}) : orderBy(lines, {byGroup, byLine, byDay});
        break;
    }
}

db::Value madeValue(const Line& line, const QString& field)
{
    if (field == u"salesname")
        return db::Value::character(line.salesname);
    if (field == u"deptno")
        return db::Value::character(line.deptno);
    if (field == u"worktype")
        return db::Value::character(line.worktype);
    if (field == u"dpeople")
        return db::Value::numeric(line.dpeople);
    if (field == u"jbgpno")
        return db::Value::character(line.jbgpno);
    if (field == u"deptname")
        return db::Value::character(line.deptname);
    // What is left is jbgpname: a further name in a twin's tailFields needs its own branch above,
    // or it would carry the group name.
    return db::Value::character(line.jbgpname);
}

// A type not handled here gives an empty text, so column() still returns one entry per row.
QString valueText(const db::Value& v)
{
    switch (v.type()) {
    case FieldType::Numeric:
    case FieldType::Integer: return QString::number(v.toNumber());
    case FieldType::Date: return v.toDate().toString(u"yyyyMMdd");
    case FieldType::Character:
    case FieldType::Memo: return text::trimRight(v.toText());
    default: return {};
    }
}

QString modeCaption(ListingMode mode)
{
    switch (mode) {
    case ListingMode::Once: return u"一次列印"_qs;
    case ListingMode::ByDepartment: return u"依部門列印"_qs;
    case ListingMode::ByGroup: break;
    }
    return u"依編組列印"_qs;
}

} // namespace

// The twins are static, so the returned reference stays valid. lineFields fixes the columns read
// and their positions in a row. A leave line stores its own worktype, while the outside twin has
// worktype among the made fields and takes it from the schedule. Both twins name salesno, line_no
// and their day field, which buildListing looks up without testing for a missing name.
const ListingTwin& listingTwin(ListingKind kind)
{
    static const ListingTwin leave{
        "pdsrest",
        QT_TRANSLATE_NOOP("reports::period_listings", "期間請假明細列印"),
        QT_TRANSLATE_NOOP("reports::period_listings", "請假日期 從"),
        "SRITEM",
        "srno",
        "tradedate",
        {u"srno"_qs, u"salesno"_qs, u"line_no"_qs, u"tradedate"_qs, u"worktype"_qs, u"sttime"_qs, u"endtime"_qs,
         u"srday"_qs, u"srnote"_qs, u"srtype"_qs, u"clsmark"_qs, u"srhour"_qs, u"slotno"_qs},
        {u"salesname"_qs, u"deptno"_qs, u"dpeople"_qs, u"jbgpno"_qs, u"deptname"_qs, u"jbgpname"_qs},
        true,
        false,
        {"rpdsrest", "rpdsrest1", "rpdsrest2"},
        {2, 6},
    };
    static const ListingTwin outside{
        "pdouts",
        QT_TRANSLATE_NOOP("reports::period_listings", "期間外出明細列印"),
        QT_TRANSLATE_NOOP("reports::period_listings", "外出日期 從"),
        "OUTSITEM",
        "outsno",
        "outdate",
        {u"outsno"_qs, u"salesno"_qs, u"sttime"_qs, u"endtime"_qs, u"srday"_qs, u"srnote"_qs, u"sender"_qs,
         u"chkdate"_qs, u"line_no"_qs, u"oshour"_qs, u"outdate"_qs},
        {u"salesname"_qs, u"deptno"_qs, u"worktype"_qs, u"dpeople"_qs, u"jbgpno"_qs, u"deptname"_qs, u"jbgpname"_qs},
        false,
        true,
        {"rpdouts", "rpdouts1", "rpdouts2"},
        {2, 7},
    };
    return kind == ListingKind::Leave ? leave : outside;
}

// Compares without regard to case and returns -1 for a name the table lacks, which column() turns
// into an empty list.
int ListingTable::field(QStringView name) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QStringList ListingTable::column(QStringView name) const
{
    QStringList out;
    const int f = field(name);
    if (f >= 0)
        for (const std::vector<db::Value>& row : rows)
            out << valueText(row[size_t(f)]);
    return out;
}

db::Result<ListingTable> buildListing(db::Database& db, const ListingRequest& request,
                                      const shifts::ScheduleOptions& schedule)
{
    const ListingTwin& twin = listingTwin(request.kind);
    const QString linesTable = QString::fromLatin1(twin.lines);
    const QString dayField = QString::fromLatin1(twin.day);
    ListingTable table;
    const db::TableDef* def = db.table(punches::kAttendanceContainer, linesTable);
    if (!def)
        return personnel::missingTable(linesTable);
    // The table definition gives the types and widths, the twin's list the order, because the
    // selected values arrive in the twin's order.
    for (const QString& name : twin.lineFields)
        for (const db::FieldDef& f : def->fields)
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                table.fields.push_back(f);
    for (const QString& name : twin.tailFields)
        for (const db::FieldDef& f : madeFields())
            if (f.name == name)
                table.fields.push_back(f);

    const QString type = text::trimRight(request.leaveType.trimmed());
    // A blank type means no filter by type. One that is too wide returns the table with its fields
    // and no rows, which is a result and not an error.
    const bool byType = twin.typeBox && !type.isEmpty();
    if (byType && text::big5Width(type) > kTypeWidth)
        return table; // no stored type is that wide

    db::Result<EmployeeNames> employees = readEmployeeNames(db, request.salesFrom, request.salesTo);
    if (!employees)
        return employees.error();
    db::Result<QHash<QString, QString>> departments = readDepartmentNames(db);
    if (!departments)
        return departments.error();

    // Employee and period limit the query. The department is the employee record's, not the
    // line's, so its range is tested in the loop.
    db::Select select(db, punches::kAttendanceContainer, linesTable);
    select.fields(twin.lineFields)
        .between(u"salesno"_qs, db::Value::character(personnel::keyBound(request.salesFrom)),
                 db::Value::character(personnel::keyBound(request.salesTo)))
        .between(dayField, db::Value::date(request.from), db::Value::date(request.to));
    if (byType)
        select.equals(u"srtype"_qs, db::Value::character(type));
    const int salesnoAt = int(twin.lineFields.indexOf(u"salesno"_qs));
    const int dayAt = int(twin.lineFields.indexOf(dayField));
    std::vector<Line> lines;
    db::Rows rows = select.rows();
    for (const db::Row& row : rows) {
        Line line;
        line.values = row.values();
        line.salesno = text::trimRight(line.values[size_t(salesnoAt)].toText());
        line.day = line.values[size_t(dayAt)].toDate();
        const auto employee = employees->constFind(line.salesno);
        if (employee == employees->constEnd())
            continue; // no employee, no department: outside every range
        if (!inRange(employee->deptno, request.deptFrom, request.deptTo))
            continue;
        line.salesname = employee->salesname;
        line.deptno = employee->deptno;
        line.deptname = departments->value(line.deptno);
        lines.push_back(std::move(line));
    }
    if (!rows.ok())
        return rows.error();
    // The base order: the later stable sorts keep it where their own keys are equal.
    orderBy(lines, {byEmployee, byDay});

    if (twin.scheduledShift) {
        punches::AttendanceStore store(db);
        std::optional<std::pair<QDate, QDate>> period;
        // The period is handed over in multi-shift mode alone; otherwise the schedule rows are
        // asked for without one.
        if (schedule.multiShift)
            period = std::pair(request.from, request.to);
        const shifts::ShiftCalendar calendar(
            {}, store.scheduleRowsBetween(request.salesFrom, request.salesTo, period), {}, schedule);
        // scheduleRowsBetween returns rows and no status, so a failure shows in the store and is
        // asked for before the calendar is used.
        if (store.failure())
            return *store.failure();
        for (Line& line : lines) {
            // A day without a schedule row leaves the shift blank; the line is still listed.
            const shifts::ScheduleRow* row =
                calendar.scheduledRow(line.salesno, line.day, shifts::RowChoice::EmployeeDateIndex);
            line.worktype = row ? text::trimRight(row->worktype) : QString();
        }
    }

    // The mode decides what is counted: one total in lnPersno for a single listing, where dpeople
    // stays 0, or a head count per department or group, written into the lines.
    switch (request.mode) {
    case ListingMode::Once: {
        QSet<QString> people;
        for (const Line& line : lines)
            people.insert(line.salesno);
        table.lnPersno = int(people.size());
        break;
    }
    case ListingMode::ByDepartment: countHeads(lines, [](const Line& l) { return l.deptno; }); break;
    case ListingMode::ByGroup:
        // Has to come before the count, since jbgpno is blank until the lines are expanded. An
        // employee with two groups then counts once in each.
        if (db::Status s = expandByGroups(db, lines); !s)
            return s.error();
        countHeads(lines, [](const Line& l) { return l.jbgpno; });
        break;
    }
    orderListing(lines, request.mode, request.order);

    const int lineNoAt = int(twin.lineFields.indexOf(u"line_no"_qs));
    for (const Line& line : lines) {
        if (request.mode == ListingMode::ByGroup && !inRange(line.jbgpno, request.groupFrom, request.groupTo))
            continue; // counted with its group, not printed
        std::vector<db::Value> values = line.values;
        // The stored line number gives way to Line::line_no at the same position; the made values
        // follow in the order in which table.fields took their names. Changing one order alone
        // would put values under the wrong fields.
        values[size_t(lineNoAt)] = db::Value::numeric(line.line_no);
        for (const QString& name : twin.tailFields)
            values.push_back(madeValue(line, name));
        table.rows.push_back(std::move(values));
    }
    return table;
}

db::Status printListing(const output::OutputContext& context, const ListingRequest& request,
                        const ListingOutput& output)
{
    core::Services& services = context.services;
    // An empty listing is not treated apart: it goes to runPrint with its fields and no rows.
    db::Result<ListingTable> table =
        buildListing(services.database, request, punches::scheduleOptionsFrom(services.settings));
    if (!table)
        return table.error();
    const core::ProgramDecimals decimals = core::programDecimalsFrom(services.settings);
    report::Variables v;
    v.set(u"dBdate"_qs, db::Value::date(request.from));
    v.set(u"dEdate"_qs, db::Value::date(request.to));
    v.set(u"cBsalesno"_qs, personnel::keyBoundVariable(request.salesFrom));
    v.set(u"cEsalesno"_qs, personnel::keyBoundVariable(request.salesTo));
    v.set(u"cBdeptno"_qs, personnel::keyBoundVariable(request.deptFrom));
    v.set(u"cEdeptno"_qs, personnel::keyBoundVariable(request.deptTo));
    v.set(u"cBjbgpno"_qs, personnel::keyBoundVariable(request.groupFrom));
    v.set(u"cEjbgpno"_qs, personnel::keyBoundVariable(request.groupTo));
    v.set(u"cSrtype"_qs, db::Value::character(request.leaveType.trimmed()));
    // The layouts print the screen's own captions, which stay Chinese in English mode too.
    v.set(u"lcPtype"_qs, db::Value::character(modeCaption(request.mode)));
    v.set(u"lcOpkey2"_qs, db::Value::character(request.order == ListingOrder::DayEmployee ? u"日期+人員"_qs
                                                                                         : u"人員+日期"_qs));
    v.set(u"cDaydec"_qs, db::Value::character(QString(decimals.daydec)));
    v.set(u"cMindec"_qs, db::Value::character(QString(decimals.mindec)));
    v.set(u"lnPersno"_qs, db::Value::numeric(table->lnPersno));
    const ListingTwin& twin = listingTwin(request.kind);
    // The layouts stand in the order of the mode numbers, counted from 1: mode 2 takes the second
    // name, at index 1.
    const QString layout = QString::fromLatin1(twin.layouts[size_t(int(request.mode) - 1)]);
    // The callback holds table by reference, so it has to outlive this call. A failed insert ends
    // the filling and returns its error.
    return shifts::runPrint(
        context, table->fields,
        [&table](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            for (const std::vector<db::Value>& row : table->rows)
                if (db::Result<qint64> r = insert.insert(tx, row); !r)
                    return r.error();
            return {};
        },
        std::move(v), layout, output.mode, output.first, output.last, output.exportProgram);
}

} // namespace deruriro::reports
