#include "admin/numbering_counters.h"

#include "core/messages.h"
#include "core/table_access.h"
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

QString qualified(db::Database& db, const db::TableDef& table)
{
    return db.qualifiedTable(db.container(kContainer)->name, table.name);
}

db::Status writeUnderLock(db::Database& db, core::TableLock& lock, const db::TableDef& table, const db::FieldDef& field,
                          const db::Value& value)
{
    auto found = db.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 LIMIT 1")
                                .arg(db.quoteName(QLatin1String(db::kRowIdColumn)), qualified(db, table)));
    if (!found)
        return found.error();
    auto row = found->next();
    if (!row)
        return row.error();
    if (!*row) {
        auto insert = db.prepareInsert(kContainer, table.name, {field.name});
        if (!insert)
            return insert.error();
        const std::vector<db::Value> values{value};
        if (auto id = insert->insert(lock.transaction(), values); !id)
            return id.error();
        return lock.unlock();
    }
    const qint64 rowId = found->integer(0);
    auto store = db.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                .arg(qualified(db, table), db.quoteName(field.name),
                                     db.quoteName(QLatin1String(db::kRowIdColumn))));
    if (!store)
        return store.error();
    store->bind(1, value).bindInteger(2, rowId);
    if (db::Status s = store->run(); !s)
        return s;
    return lock.unlock();
}

} // namespace

db::Result<QHash<QString, QString>> readCounters(db::Database& db)
{
    auto table = counterTable(db);
    if (!table)
        return table.error();
    QStringList names;
    for (const db::FieldDef& f : (*table)->fields)
        names << db.quoteName(f.name);
    auto stmt = db.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT 1")
                               .arg(names.join(u", "), qualified(db, **table),
                                    db.quoteName(QLatin1String(db::kRowIdColumn))));
    if (!stmt)
        return stmt.error();
    auto row = stmt->next();
    if (!row)
        return row.error();
    QHash<QString, QString> counters;
    for (int i = 0; i < int((*table)->fields.size()); ++i) {
        const db::FieldDef& f = (*table)->fields[size_t(i)];
        counters.insert(f.name.toLower(), text::padToWidth(*row ? stmt->text(i) : QString(), f.width));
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
