/*
 * Selects the leave documents of a period that are not approved, adds the employee's name to each
 * and prints them through a work table. The columns and the rows are built by two separate
 * functions and meet in the print run, so both must keep the same order: the fields of SREST
 * first, the name last. The rows are read in full before the print run starts, which lets an empty
 * list end with a message instead.
 */
#include "approvals/unapproved_leave.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/settings.h"
#include "platform/db/query.h"
#include "shifts/print_runs.h"

#include <QCoreApplication>

namespace deruriro::approvals {
namespace {

const char* const kNothingListed = QT_TRANSLATE_NOOP("approvals::unapproved_leave", "無未核準請假單");

const QString kAttendance = u"VK"_qs;
const QString kLeave = u"SREST"_qs;

} // namespace

std::vector<db::FieldDef> unapprovedLeaveColumns(db::Database& db)
{
    // Taken from the table's own definition, so the list follows SREST when its fields change;
    // unapprovedLeaveRows relies on the same order through row.values().
    std::vector<db::FieldDef> columns = shifts::tableFields(db, kAttendance, kLeave);
    db::FieldDef name;
    name.name = u"salesname"_qs;
    name.type = db::FieldType::Character;
    name.width = 20;
    columns.push_back(name);
    return columns;
}

db::Result<std::vector<std::vector<db::Value>>> unapprovedLeaveRows(db::Database& db, const QDate& from,
                                                                  const QDate& to)
{
    // Prepared once before the loop, then looked up by employee number for each document.
    db::Result<db::KeyedRead> names =
        db::KeyedRead::prepare(db, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, {u"salesname"_qs});
    if (!names)
        return names.error();
    db::Rows rows = db::Select(db, kAttendance, kLeave)
                        .between(u"srbdate"_qs, db::Value::date(from), db::Value::date(to))
                        .where(u"chkmk"_qs, db::Compare::NotEqual, db::Value::integer(1))
                        .orderBy(u"srno"_qs)
                        .rows();
    std::vector<std::vector<db::Value>> out;
    for (const db::Row& row : rows) {
        std::vector<db::Value> values = row.values();
        auto name = names->find(row.value(u"salesno"));
        if (!name)
            return name.error();
        // An employee who is not on file gets an empty name, so the row stays in the list and
        // still has a value for the last column.
        values.push_back(*name ? (**name)[0] : db::Value::character(QString()));
        out.push_back(std::move(values));
    }
    // Checked after the loop, because a read that breaks off would otherwise pass for a shorter
    // list.
    if (!rows.ok())
        return rows.error();
    return out;
}

db::Status printUnapprovedLeave(const output::OutputContext& context, const QDate& from, const QDate& to,
                                const ListRun& run)
{
    db::Database& db = context.services.database;
    auto rows = unapprovedLeaveRows(db, from, to);
    if (!rows)
        return rows.error();
    if (rows->empty()) {
        core::msgbox(context.services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("approvals::unapproved_leave", kNothingListed));
        return {};
    }
    report::Variables variables;
    variables.set(u"cDaydec"_qs,
                  db::Value::character(QString(context.services.settings.character(core::Mark::DayDecimals))));
    return shifts::runPrint(
        context, unapprovedLeaveColumns(db),
        [&rows](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            // The values go in by position, with no field names. The first insert that fails ends
            // the filling, and its error goes back to runPrint.
            for (const std::vector<db::Value>& row : *rows)
                if (db::Result<qint64> r = insert.insert(tx, row); !r)
                    return r.error();
            return {};
        },
        std::move(variables), QString::fromLatin1(kUnapprovedLeaveLayout), run.mode, run.first, run.last,
        run.exportProgram);
}

} // namespace deruriro::approvals
