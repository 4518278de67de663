/*
 * Checks and prepares a task group's save, gathers one group's print data, and answers which
 * groups an employee belongs to on a day. checkGroupNumber and prepareGroupSave both trim through
 * storedGroupNumber, so the number probed is the number stored. printGroup hands runPrint the rows
 * from groupPrintRows and the heading values from groupPrintVariables. loadTaskGroups reads groups
 * and members into a TaskGroupMembership, whose queries then run in memory. Database failures come
 * back as returned errors, to be tested before a result is used.
 */
#include "shifts/task_groups.h"

#include "platform/db/errors.h"
#include "platform/db/key_probe.h"
#include "platform/db/query.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"
#include "shifts/print_runs.h"

#include <algorithm>

namespace deruriro::shifts {
namespace {

// The order is a contract: groupPrintRows appends the definitions, reads the heading and copies
// its values by position in this list.
const QStringList kGroupFields = {u"jbgpname"_qs, u"casename"_qs, u"datadate"_qs, u"rem"_qs};

// Scans the table's definitions ignoring case, and turns an absent field into a definition error
// that names it.
db::Result<db::FieldDef> fieldOf(db::Database& db, const QString& table, const QString& name)
{
    for (const db::FieldDef& f : tableFields(db, u"RZ"_qs, table))
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return db::errors::definition(u"no field %1.%2"_qs.arg(table, name));
}

} // namespace

QString storedGroupNumber(const QString& typed) { return text::trimBlanks(typed); }

db::Result<GroupNumber> checkGroupNumber(db::Database& db, const QString& typed, bool adding)
{
    const QString number = storedGroupNumber(typed);
    if (number.isEmpty())
        return GroupNumber::Blank;
    // An existing group's own row would make its number look taken, so the probe runs for a new
    // group alone.
    if (!adding)
        return GroupNumber::Free;
    db::Result<db::KeyProbe> probe = db::KeyProbe::prepare(db, u"RZ"_qs, u"JOBGP"_qs, u"jbgpno"_qs);
    if (!probe)
        return probe.error();
    const db::Result<bool> taken = probe->exists(db::Value::character(number));
    if (!taken)
        return taken.error();
    return *taken ? GroupNumber::Taken : GroupNumber::Free;
}

db::Status prepareGroupSave(db::RowSet& group, db::RowSet& members)
{
    // Number and period are read once, before the member rows change, so the members and the group
    // end up with the same values.
    const db::Value number = db::Value::character(storedGroupNumber(group.value("jbgpno").toText()));
    const db::Value from = group.value("bokdate");
    const db::Value to = group.value("eokdate");
    const int lineNo = members.fieldIndex("line_no");
    const int salesno = members.fieldIndex("salesno");
    // From the last row, so a deleted row moves none of those still to come.
    for (int i = members.rowCount() - 1; i >= 0; --i) {
        if (members.valueAt(i, lineNo).toNumber() != 0 && !members.valueAt(i, salesno).toText().trimmed().isEmpty())
            continue;
        // deleteRow acts on the current row, so the cursor has to be moved there first.
        members.goTo(i);
        if (db::Status s = members.deleteRow(); !s)
            return s;
    }
    // The row count is asked again here because the deletions above may have lowered it.
    for (int i = 0; i < members.rowCount(); ++i) {
        members.goTo(i);
        for (const auto& [field, value] : {std::pair{"jbgpno", number}, {"bokdate", from}, {"eokdate", to}})
            if (db::Status s = members.setValue(field, value); !s)
                return s;
    }
    // Both loops leave the cursor wherever they stopped, so it returns to the first row. The
    // group's number is written last: if a member fails, the group still holds it as typed.
    members.top();
    return group.setValue("jbgpno", number);
}

QString groupSearchAnswerText(const std::optional<QString>& number)
{
    return number ? text::padToWidth(*number, kGroupNumberWidth) : u"NOSHOW"_qs;
}

db::Result<QString> employeeDepartment(db::Database& db, const QString& salesno)
{
    const db::Result<db::Value> dept =
        db::firstValue(db, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, db::Value::character(salesno), u"deptno"_qs);
    if (!dept)
        return dept.error();
    return dept->toText();
}

db::Result<GroupPrintRows> groupPrintRows(db::Database& db, const QString& jbgpno)
{
    GroupPrintRows out;
    out.fields = tableFields(db, u"RZ"_qs, u"JOBGITEM"_qs);
    if (out.fields.empty())
        return db::errors::definition(u"no table RZ.JOBGITEM"_qs);
    // Marks where the group's columns begin, after the member table's own; the fill below uses it
    // to find the type of a missing heading value.
    const size_t memberFields = out.fields.size();
    for (const QString& name : kGroupFields) {
        db::Result<db::FieldDef> f = fieldOf(db, u"JOBGP"_qs, name);
        if (!f)
            return f.error();
        out.fields.push_back(*f);
    }
    db::Result<db::FieldDef> name = fieldOf(db, u"SALES"_qs, u"salesname"_qs);
    if (!name)
        return name.error();
    // The employee's name is the last column, so each row below must append its values in the same
    // sequence: member, group, name.
    out.fields.push_back(*name);

    db::Result<db::KeyedRead> group = db::KeyedRead::prepare(db, u"RZ"_qs, u"JOBGP"_qs, u"jbgpno"_qs, kGroupFields);
    if (!group)
        return group.error();
    db::Result<std::optional<std::vector<db::Value>>> heading = group->find(db::Value::character(jbgpno));
    if (!heading)
        return heading.error();
    db::Result<db::KeyedRead> names =
        db::KeyedRead::prepare(db, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, {u"salesname"_qs});
    if (!names)
        return names.error();

    // The position is sought among the definitions but applied to the member values, which works
    // because the member table's fields come first in both.
    const int salesno = int(std::find_if(out.fields.begin(), out.fields.end(),
                                         [](const db::FieldDef& f) { return f.name == u"salesno"; })
                            - out.fields.begin());
    std::vector<std::vector<db::Value>> members;
    db::Rows rows = db::Select(db, u"RZ"_qs, u"JOBGITEM"_qs).equals(u"jbgpno"_qs, db::Value::character(jbgpno)).rows();
    for (const db::Row& row : rows)
        members.push_back(row.values());
    // A failed read ends the loop like the end of the data does, so the error is tested before the
    // collected rows are used.
    if (!rows.ok())
        return rows.error();
    for (std::vector<db::Value>& row : members) {
        // When no group bears the number, its columns get empty values of the right type, so the
        // row keeps its full width.
        for (size_t f = 0; f < size_t(kGroupFields.size()); ++f)
            row.push_back(*heading ? (**heading)[f] : db::Value::empty(out.fields[memberFields + f].type));
        const db::Result<std::optional<std::vector<db::Value>>> employee = names->find(row[size_t(salesno)]);
        if (!employee)
            return employee.error();
        // A member whose employee is not found is still printed, with a blank name.
        row.push_back(*employee ? (**employee)[0] : db::Value::character({}));
        out.rows.push_back(std::move(row));
    }
    // Five members get 22 blank rows and an empty group gets 27, while 30 members are all kept and
    // nothing is added.
    while (out.rows.size() < size_t(kGroupPrintRows)) {
        std::vector<db::Value> blankRow;
        for (const db::FieldDef& f : out.fields)
            blankRow.push_back(db::Value::empty(f.type));
        out.rows.push_back(std::move(blankRow));
    }
    return out;
}

db::Result<report::Variables> groupPrintVariables(db::Database& db, const QString& jbgpno)
{
    // The two lists are matched by position: a field added to one needs its variable name at the
    // same place in the other.
    const QStringList fields = {u"jbgpno"_qs,  u"jbgpname"_qs, u"caseno"_qs,  u"casename"_qs,
                                u"datadate"_qs, u"bokdate"_qs,  u"eokdate"_qs, u"rem"_qs};
    const QStringList names = {u"cJbgpno"_qs,  u"cJbgpname"_qs, u"cCaseno"_qs,  u"cCasename"_qs,
                               u"dDatadate"_qs, u"dBokdate"_qs,  u"dEokdate"_qs, u"cRem"_qs};
    db::Result<db::KeyedRead> group = db::KeyedRead::prepare(db, u"RZ"_qs, u"JOBGP"_qs, u"jbgpno"_qs, fields);
    if (!group)
        return group.error();
    const db::Result<std::optional<std::vector<db::Value>>> row = group->find(db::Value::character(jbgpno));
    if (!row)
        return row.error();
    report::Variables variables;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        db::Result<db::FieldDef> f = fieldOf(db, u"JOBGP"_qs, fields[i]);
        if (!f)
            return f.error();
        // The definition supplies the type of the empty value, so a variable is set even when the
        // group does not exist.
        variables.set(names[i], *row ? (**row)[size_t(i)] : db::Value::empty(f->type));
    }
    return variables;
}

db::Status printGroup(const output::OutputContext& context, const QString& jbgpno, int mode, int first, int last,
                      const QString& exportProgram)
{
    db::Database& db = context.services.database;
    db::Result<GroupPrintRows> rows = groupPrintRows(db, jbgpno);
    if (!rows)
        return rows.error();
    db::Result<report::Variables> variables = groupPrintVariables(db, jbgpno);
    if (!variables)
        return variables.error();
    // The callback holds the gathered rows by reference, so it may run only while this function is
    // active. The values of a row stand in the order of the fields passed beside it, and the first
    // failed insert ends the callback with its error.
    return runPrint(
        context, rows->fields,
        [&rows](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            for (const std::vector<db::Value>& row : rows->rows)
                if (db::Result<qint64> r = insert.insert(tx, row); !r)
                    return r.error();
            return {};
        },
        std::move(*variables), QString::fromLatin1(kGroupPrintLayout), mode, first, last, exportProgram);
}

TaskGroupMembership::TaskGroupMembership(std::vector<TaskGroup> groups, std::vector<GroupMember> members)
    : groups_(std::move(groups)), members_(std::move(members))
{
    // The index stores positions, not pointers, so it stays valid when the object is copied or
    // moved. Filling it in ascending order keeps an employee's rows in stored order, which
    // groupsOn and lineIn rely on. The loop must read members_, as the parameter has already been
    // moved from.
    for (qsizetype i = 0; i < qsizetype(members_.size()); ++i)
        byEmployee_[text::trimRight(members_[size_t(i)].salesno)].push_back(i);
}

QStringList TaskGroupMembership::groupsOn(QStringView salesno, const QDate& day) const
{
    QStringList groups;
    const auto it = byEmployee_.constFind(text::trimRight(salesno));
    if (it == byEmployee_.constEnd())
        return groups;
    for (qsizetype i : *it) {
        // Both ends count: with a period of 1 to 31 March, 31 March is in and 1 April is out. A
        // reversed period matches no day.
        const GroupMember& m = members_[size_t(i)];
        // A blank date lies before every date, so a blank end bounds nothing in.
        if (m.bokdate <= day && day <= m.eokdate) {
            // An employee may have several rows in one group, so the trimmed number is added only
            // if it is not yet listed.
            const QString number = text::trimRight(m.jbgpno);
            if (!groups.contains(number))
                groups << number;
        }
    }
    return groups;
}

bool TaskGroupMembership::isMember(QStringView jbgpno, QStringView salesno, const QDate& day) const
{
    // Membership goes through groupsOn, so both answers follow the same date rule; the number is
    // trimmed as the listed ones are.
    return groupsOn(salesno, day).contains(text::trimRight(jbgpno));
}

double TaskGroupMembership::lineIn(QStringView jbgpno, QStringView salesno) const
{
    const auto it = byEmployee_.constFind(text::trimRight(salesno));
    if (it == byEmployee_.constEnd())
        return 0;
    const QStringView group = text::withoutTrailingBlanks(jbgpno);
    for (qsizetype i : *it)
        if (text::withoutTrailingBlanks(members_[size_t(i)].jbgpno) == group)
            return members_[size_t(i)].line_no;
    return 0;
}

std::vector<const TaskGroup*> TaskGroupMembership::groupsBetween(const QString& first, const QString& last,
                                                                 GroupOrder order) const
{
    // Bounds are cut before comparing: one of 12 single-width characters counts by its first 10.
    const QString from = text::cutToWidth(first, kGroupNumberWidth);
    const QString to = text::cutToWidth(last, kGroupNumberWidth);
    std::vector<const TaskGroup*> chosen;
    for (const TaskGroup& g : groups_)
        if (text::compareBig5(g.jbgpno, from) >= 0 && text::compareBig5(g.jbgpno, to) <= 0)
            chosen.push_back(&g);
    // Stored order needs no work, since the groups were walked in that order. The sort must be
    // stable, or equal numbers could lose their entry order.
    if (order == GroupOrder::ByNumber)
        std::stable_sort(chosen.begin(), chosen.end(), [](const TaskGroup* a, const TaskGroup* b) {
            return text::compareBig5(a->jbgpno, b->jbgpno) < 0;
        });
    return chosen;
}

db::Result<TaskGroupMembership> loadTaskGroups(db::Database& db)
{
    std::vector<TaskGroup> groups;
    db::Rows groupRows = db::Select(db, u"RZ"_qs, u"JOBGP"_qs)
                             .fields({u"jbgpno"_qs, u"jbgpname"_qs, u"bokdate"_qs, u"eokdate"_qs})
                             .rows();
    for (const db::Row& r : groupRows)
        groups.push_back({r.text(0), r.text(1), r.value(2).toDate(), r.value(3).toDate()});
    if (!groupRows.ok())
        return groupRows.error();
    std::vector<GroupMember> members;
    db::Rows memberRows = db::Select(db, u"RZ"_qs, u"JOBGITEM"_qs)
                              .fields({u"jbgpno"_qs, u"line_no"_qs, u"salesno"_qs, u"bokdate"_qs, u"eokdate"_qs})
                              .rows();
    for (const db::Row& r : memberRows)
        members.push_back({r.text(0), r.number(1), r.text(2), r.value(3).toDate(), r.value(4).toDate()});
    if (!memberRows.ok())
        return memberRows.error();
    return TaskGroupMembership(std::move(groups), std::move(members));
}

} // namespace deruriro::shifts
