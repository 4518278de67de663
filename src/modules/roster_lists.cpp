/*
 * Fills work tables for picking employees or departments and for browsing a month of stored
 * schedule rows. Each function describes its columns and passes makeWorkTable a callback that
 * inserts the rows, with values matched to columns by position. The browse first loads names and,
 * where needed, shift times into hashes, then walks the month's schedule rows once and joins them
 * in memory. Read and insert errors inside a callback are returned as its status.
 */
#include "modules/roster_lists.h"

#include "personnel/work_tables.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QHash>

namespace deruriro::modules {
namespace {

const QString kVk = u"VK"_qs;
const QString kRz = u"RZ"_qs;

// The conditions are added to the caller's own select, and the returned reference is only for
// chaining. They are the same three that Roster::load uses; if they drift apart, the pick list
// offers employees that a load would not list.
db::Select& activeEmployees(db::Select& s)
{
    return s.equals(u"npaytype"_qs, db::Value::logical(false))
        .equals(u"leftdate"_qs, db::Value::date(QDate()))
        .equals(u"kclock"_qs, db::Value::logical(true));
}

// Every field of the source table and `selmk`, the rows the select gives with the tick at 0.
db::Result<db::RowSet*> candidates(db::DataSession& session, const QString& table, const QString& source,
                                   const db::Select& select)
{
    const db::TableDef* def = session.database().table(kRz, source);
    if (!def)
        return db::Error{db::ErrorKind::Definition, source, source};
    // The source definition is copied and then extended, so the database's own table definition
    // does not gain the extra column.
    db::TableDef list{table, def->fields, {}};
    list.fields.push_back({u"selmk"_qs, db::FieldType::Numeric, 1, 0});
    return personnel::makeWorkTable(session, list, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        db::Rows rows = select.rows();
        for (const db::Row& r : rows) {
            std::vector<db::Value> values = r.values();
            // The tick goes last because selmk was appended last to the field list; the values
            // before it keep the order of the source fields.
            values.push_back(db::Value::numeric(0));
            if (db::Result<qint64> in = insert.insert(tx, values); !in)
                return in.error();
        }
        // The loop also ends when reading fails, so the status has to be returned here for a
        // partial read not to pass as a complete one.
        return rows.status();
    });
}

} // namespace

db::Result<db::RowSet*> employeeCandidates(db::DataSession& session, const QString& table)
{
    db::Select s(session.database(), kRz, u"SALES"_qs);
    activeEmployees(s).orderBy(u"salesno"_qs);
    return candidates(session, table, u"SALES"_qs, s);
}

db::Result<db::RowSet*> departmentCandidates(db::DataSession& session, const QString& table)
{
    db::Select s(session.database(), kRz, u"DEPT"_qs);
    s.orderBy(u"deptno"_qs);
    return candidates(session, table, u"DEPT"_qs, s);
}

db::Result<db::RowSet*> storedScheduleBrowse(db::DataSession& session, const QString& table, const RosterChoice& choice,
                                             bool timesFromSchedule)
{
    db::Database& db = session.database();
    const QDate first(choice.year, choice.month, 1);
    const QDate last(choice.year, choice.month, first.daysInMonth());
    const QStringList employeeList = listItems(choice.employees);
    const QStringList departmentList = listItems(choice.departments);

    // The names of the active punching employees the choice takes (the first row of a key).
    QHash<QString, QString> names;
    {
        db::Select s(db, kRz, u"SALES"_qs);
        activeEmployees(s.fields({u"salesno"_qs, u"salesname"_qs}));
        // The range narrows the query itself, while a typed list is checked for each row below and
        // makes the range irrelevant.
        if (employeeList.isEmpty())
            s.between(u"salesno"_qs, db::Value::character(text::cutToWidth(choice.rangeFrom, 10)),
                      db::Value::character(text::cutToWidth(choice.rangeTo, 10)));
        db::Rows rows = s.rows();
        for (const db::Row& r : rows) {
            const QString key = r.text(0).trimmed();
            // The hash serves as filter and lookup at once: a schedule row whose employee is not
            // in it is dropped later. The first row of a repeated key keeps its name.
            if (!names.contains(key) && (employeeList.isEmpty() || inList(employeeList, key)))
                names.insert(key, r.text(1));
        }
        if (!rows.ok())
            return rows.error();
    }
    QHash<QString, std::vector<db::Value>> shiftTimes; // the first shift of a code
    // The shift table is read once in full, so that no schedule row needs a query of its own. When
    // the rows carry their own times it is not read at all.
    if (!timesFromSchedule) {
        db::Rows rows = db::Select(db, kRz, u"WITEM"_qs)
                            .fields({u"worktype"_qs, u"sttime"_qs, u"endtime"_qs, u"addtime"_qs, u"outtime"_qs})
                            .rows();
        for (const db::Row& r : rows)
            if (const QString code = r.text(0).trimmed(); !shiftTimes.contains(code))
                shiftTimes.insert(code, {r.value(1), r.value(2), r.value(3), r.value(4)});
        if (!rows.ok())
            return rows.error();
    }

    // Both definitions are needed because the browse columns take their types and widths from the
    // source fields.
    const db::TableDef* stitem = db.table(kVk, u"STITEM"_qs);
    const db::TableDef* sales = db.table(kRz, u"SALES"_qs);
    if (!stitem || !sales)
        return db::Error{db::ErrorKind::Definition, u"STITEM"_qs, u"STITEM"_qs};
    // Names are matched without regard to case. A name the table does not have yields a default
    // FieldDef instead of an error.
    auto field = [](const db::TableDef* t, const char* name) {
        for (const db::FieldDef& f : t->fields)
            if (f.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return f;
        return db::FieldDef{};
    };
    // The time columns lose their "2" so that the browse has the same column names whether the
    // times come from the schedule row or from the shift. The field is passed by value, which
    // leaves the source definition alone.
    auto renamed = [](db::FieldDef f, const char* name) {
        f.name = QLatin1String(name);
        return f;
    };
    // This order is binding for the insert below: tradeno, datadate, salesno, salesname, worktype,
    // then the four times, nine values in all.
    const db::TableDef list{table,
                            {field(stitem, "tradeno"), field(stitem, "datadate"), field(stitem, "salesno"),
                             field(sales, "salesname"), field(stitem, "worktype"), renamed(field(stitem, "sttime2"), "sttime"),
                             renamed(field(stitem, "endtime2"), "endtime"), renamed(field(stitem, "addtime2"), "addtime"),
                             renamed(field(stitem, "outtime2"), "outtime")},
                            {}};

    db::Select rowsOfMonth(db, kVk, u"STITEM"_qs);
    // The callback addresses these by position: 3 is the shift, 4 to 7 are the times, and 8 is the
    // department, which is read only for the filter and never inserted.
    rowsOfMonth
        .fields({u"tradeno"_qs, u"datadate"_qs, u"salesno"_qs, u"worktype"_qs, u"sttime2"_qs, u"endtime2"_qs,
                 u"addtime2"_qs, u"outtime2"_qs, u"deptno"_qs})
        .between(u"datadate"_qs, db::Value::date(first), db::Value::date(last))
        .orderBy(u"tradeno"_qs)
        .orderBy(u"datadate"_qs)
        .orderBy(u"salesno"_qs);
    return personnel::makeWorkTable(session, list, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        db::Rows rows = rowsOfMonth.rows();
        for (const db::Row& r : rows) {
            const QString key = r.text(2).trimmed();
            const auto name = names.constFind(key);
            if (name == names.cend())
                continue;
            // The row's own department, as stored, not the employee's present one.
            if (!departmentList.isEmpty() && !inList(departmentList, r.text(8)))
                continue;
            // The name is slotted in as fourth value, so the shift at position 3 of the query
            // lands in the fifth column.
            std::vector<db::Value> values{r.value(0), r.value(1), r.value(2), db::Value::character(*name), r.value(3)};
            if (timesFromSchedule) {
                for (int c = 4; c < 8; ++c)
                    values.push_back(r.value(c));
            } else {
                const auto times = shiftTimes.constFind(r.text(3).trimmed());
                // A shift code missing from the shift table gives four empty texts, so the row
                // still appears and still has nine values.
                for (int c = 0; c < 4; ++c)
                    values.push_back(times == shiftTimes.cend() ? db::Value::character({}) : times->at(c));
            }
            if (db::Result<qint64> in = insert.insert(tx, values); !in)
                return in.error();
        }
        // As in the candidate lists, this is where a read that broke off inside the loop is
        // reported.
        return rows.status();
    });
}

} // namespace deruriro::modules
