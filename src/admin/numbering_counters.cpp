/*
 * Reads the document counters for display and stores one typed counter. Both directions go by
 * kCounterTables and the field definitions the database reports, so a new field in the attendance
 * counter table is picked up without a change here. A store finds the field, brings the value to
 * its form, and only then takes the table lock and writes in the lock's transaction, starting over
 * as long as the database is busy.
 */
#include "admin/numbering_counters.h"

#include "core/messages.h"
#include "core/table_access.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::admin {
namespace {

// The counters of the page: every field of the attendance database's counter record, and the
// payroll transfer's counter in the personnel database's.
struct CounterTable {
    QString container;
    QString table;
    QString onlyField; // blank: every field
};
// The attendance table must stay first, because storeCounter names entry 0 in its errors. Of the
// second table only the one field is seen; its other fields can be neither read nor stored from
// here.
const CounterTable kCounterTables[] = {
    {u"VK"_qs, u"SEQNO1"_qs, {}},
    {u"RZ"_qs, u"SEQNO"_qs, u"wkdayseqno"_qs},
};

db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("admin::numbering_counters", "找不到序號檔(%1)").arg(what), what};
}

bool holds(const CounterTable& counters, const db::FieldDef& field)
{
    return counters.onlyField.isEmpty() || field.name.compare(counters.onlyField, Qt::CaseInsensitive) == 0;
}

// Call it with the lock held: whether a record exists is read first and decides between insert and
// update, and the lock keeps two workstations from both inserting. The status of unlock is the
// result, so a write counts only once the lock was released without error.
db::Status writeUnderLock(db::Database& db, core::TableLock& lock, const QString& container, const db::TableDef& table,
                          const db::FieldDef& field, const db::Value& value)
{
    std::optional<qint64> rowId;
    db::Rows counter = db::Select(db, container, table.name).fields({field.name}).withRowId().limit(1).rows();
    for (const db::Row& row : counter)
        rowId = row.rowId();
    // A failed read also leaves rowId empty. Checked later, it would pass for an empty table and a
    // second counter record would be inserted.
    if (!counter.ok())
        return counter.error();
    if (!rowId) {
        auto insert = db.prepareInsert(container, table.name, {field.name});
        if (!insert)
            return insert.error();
        const std::vector<db::Value> values{value};
        if (auto id = insert->insert(lock.transaction(), values); !id)
            return id.error();
        return lock.unlock();
    }
    if (auto written = db::Update(db, container, table.name).set(field.name, value).row(*rowId).run(lock.transaction());
        !written)
        return written.error();
    return lock.unlock();
}

} // namespace

db::Result<QHash<QString, QString>> readCounters(db::Database& db)
{
    QHash<QString, QString> counters;
    for (const CounterTable& counterTable : kCounterTables) {
        const db::TableDef* table = db.table(counterTable.container, counterTable.table);
        if (!table) {
            // Without the attendance counters the page means nothing; a personnel database not
            // there (yet) only leaves its counter blank.
            if (counterTable.onlyField.isEmpty())
                return missing(counterTable.container + u'.' + counterTable.table);
            continue;
        }
        std::vector<const db::FieldDef*> fields;
        QStringList names;
        for (const db::FieldDef& f : table->fields)
            if (holds(counterTable, f)) {
                fields.push_back(&f);
                names << f.name;
            }
        if (fields.empty())
            continue;
        // Two levels are unpacked here: the result tells a failed read, and the optional inside it
        // tells a table without a record, whose fields then become blanks of their full width.
        const auto row = db::Select(db, counterTable.container, table->name).fields(names).first();
        if (!row)
            return row.error();
        // The fields and names were filled in step, so column i of the row belongs to fields[i].
        for (size_t i = 0; i < fields.size(); ++i)
            counters.insert(fields[i]->name.toLower(),
                            text::padToWidth(*row ? (**row)[i].toText() : QString(), fields[i]->width));
    }
    return counters;
}

db::Status storeCounter(db::Database& db, core::MessageService& messages, const QString& field,
                        const QString& typed)
{
    const db::TableDef* table = nullptr;
    const db::FieldDef* def = nullptr;
    QString container;
    for (const CounterTable& counterTable : kCounterTables) {
        const db::TableDef* t = db.table(counterTable.container, counterTable.table);
        if (!t)
            continue;
        for (const db::FieldDef& f : t->fields)
            if (holds(counterTable, f) && f.name.compare(field, Qt::CaseInsensitive) == 0) {
                table = t;
                def = &f;
                container = counterTable.container;
            }
    }
    // The error tells an absent attendance table, given as "VK.SEQNO1", from a field name that was
    // not found in the tables present.
    if (!def) {
        if (!db.table(kCounterTables[0].container, kCounterTables[0].table))
            return missing(kCounterTables[0].container + u'.' + kCounterTables[0].table);
        return missing(kCounterTables[0].table + u'.' + field);
    }
    // Done once, ahead of the lock, so a value the field cannot take fails without holding up
    // other workstations. Twelve digits typed for a field ten wide are cut to ten.
    auto value = db::normalize(*def, db::Value::character(text::cutToWidth(typed, def->width)));
    if (!value)
        return value.error();
    // There is no limit on the tries: only success or an error other than Busy ends the loop. Each
    // round takes a new lock.
    for (;;) {
        auto lock = core::takeLock(db, messages, core::LockKind::Table);
        if (!lock)
            return lock.error();
        const db::Status written = writeUnderLock(db, *lock, container, *table, *def, *value);
        // Busy at any step (the commit may wait for readers) means the lock was not really held:
        // the transaction is gone, so the whole write is tried again.
        if (written || written.error().kind != db::ErrorKind::Busy)
            return written;
        core::msgbox(messages, core::lockMessage(core::LockKind::Table));
    }
}

} // namespace deruriro::admin
