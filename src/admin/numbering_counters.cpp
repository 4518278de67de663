#include "admin/numbering_counters.h"

#include "core/messages.h"
#include "core/table_access.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

namespace deruriro::admin {
namespace {

const QString kContainer = u"VK"_qs;
const QString kTable = u"SEQNO1"_qs;

db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition, QStringLiteral("找不到序號檔(%1)").arg(what),
            QStringLiteral("No counter table(%1)").arg(what), what};
}

db::Result<const db::TableDef*> counterTable(db::Database& db)
{
    const db::TableDef* table = db.table(kContainer, kTable);
    if (!table)
        return missing(kContainer + u'.' + kTable);
    return table;
}

db::Status writeUnderLock(db::Database& db, core::TableLock& lock, const db::TableDef& table, const db::FieldDef& field,
                          const db::Value& value)
{
    std::optional<qint64> rowId;
    db::Rows counter = db::Select(db, kContainer, table.name).fields({field.name}).withRowId().limit(1).rows();
    for (const db::Row& row : counter)
        rowId = row.rowId();
    if (!counter.ok())
        return counter.error();
    if (!rowId) {
        auto insert = db.prepareInsert(kContainer, table.name, {field.name});
        if (!insert)
            return insert.error();
        const std::vector<db::Value> values{value};
        if (auto id = insert->insert(lock.transaction(), values); !id)
            return id.error();
        return lock.unlock();
    }
    if (auto written = db::Update(db, kContainer, table.name).set(field.name, value).row(*rowId).run(lock.transaction());
        !written)
        return written.error();
    return lock.unlock();
}

} // namespace

db::Result<QHash<QString, QString>> readCounters(db::Database& db)
{
    auto table = counterTable(db);
    if (!table)
        return table.error();
    const auto row = db::Select(db, kContainer, (*table)->name).first();
    if (!row)
        return row.error();
    QHash<QString, QString> counters;
    for (size_t i = 0; i < (*table)->fields.size(); ++i) {
        const db::FieldDef& f = (*table)->fields[i];
        counters.insert(f.name.toLower(), text::padToWidth(*row ? (**row)[i].toText() : QString(), f.width));
    }
    return counters;
}

db::Status storeCounter(db::Database& db, core::MessageService& messages, bool english, const QString& field,
                        const QString& typed)
{
    auto table = counterTable(db);
    if (!table)
        return table.error();
    const db::FieldDef* def = nullptr;
    for (const db::FieldDef& f : (*table)->fields)
        if (f.name.compare(field, Qt::CaseInsensitive) == 0)
            def = &f;
    if (!def)
        return missing(kTable + u'.' + field);
    auto value = db::normalize(*def, db::Value::character(text::cutToWidth(typed, def->width)));
    if (!value)
        return value.error();
    for (;;) {
        auto lock = core::takeLock(db, messages, english, core::LockKind::Table);
        if (!lock)
            return lock.error();
        const db::Status written = writeUnderLock(db, *lock, **table, *def, *value);
        // Busy at any step (the commit may wait for readers) means the lock was not really held:
        // the transaction is gone, so the whole write is tried again.
        if (written || written.error().kind != db::ErrorKind::Busy)
            return written;
        core::msgbox(messages, english, core::lockMessage(core::LockKind::Table, english));
    }
}

} // namespace deruriro::admin
