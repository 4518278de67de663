/*
 * Puts containers back in one run: it checks that every source file exists, attaches what is
 * missing, then builds each container anew and reloads its rows inside a single transaction. The
 * source files are attached to the same connection on SQLite, or to a separate SQLite connection
 * held in `own` otherwise, and `files` stands for whichever is used. After the transaction,
 * committed or not, each container is detached and attached again with its own description.
 */
#include "schema/restore.h"

#include "schema/container_builder.h"
#include "schema/rebuild.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

#include <memory>

namespace deruriro::schema {
namespace {

// The prefix keeps the source file apart from the container itself, since on SQLite both are
// attached to one connection at the same time.
QString sourceName(const db::ContainerDef& def) { return u"_RESTORE_"_qs + def.name; }

db::Error restoreFailure(const QString& container, const db::Error& cause)
{
    return db::Error{cause.kind, QCoreApplication::translate("schema::restore", "資料庫 %1 無法還原:%2").arg(container, cause.message), cause.detail};
}

} // namespace

db::Status restoreContainers(db::Database& db, const std::vector<RestoreSource>& sources, const QString& workFolder,
                             StatusSink& status, core::DateFormat dateFormat)
{
    if (db.inTransaction())
        throw std::logic_error("restoreContainers inside a transaction");
    // All files are tested before the first attach, so a missing one ends the run with nothing
    // made or changed.
    for (const RestoreSource& r : sources)
        if (!QFileInfo(r.file).isFile())
            return restoreFailure(r.container->name,
                                  db::Error{db::ErrorKind::Engine, QCoreApplication::translate("schema::restore", "檔案 %1 不存在").arg(r.file), {}});
    for (const RestoreSource& r : sources)
        if (!db.container(r.container->name))
            if (db::Status s = db.attach(*r.container, r.location); !s)
                return restoreFailure(r.container->name, s.error());

    // An SQLite connection reads the files itself, so the one commit covers them; a server reads
    // them through a connection of its own.
    std::unique_ptr<db::Database> own;
    if (db.engineKind() != db::EngineKind::Sqlite) {
        auto opened = db::Database::openSqlite({workFolder});
        if (!opened)
            return opened.error();
        own = std::move(opened).value();
    }
    db::Database& files = own ? *own : db;
    // Declared after `own`, so it runs while that connection still exists. The lookup skips files
    // that an early return left unattached.
    const auto detachFiles = qScopeGuard([&] {
        for (const RestoreSource& r : sources)
            if (files.container(sourceName(*r.container)))
                (void)files.detach(sourceName(*r.container));
    });
    for (const RestoreSource& r : sources) {
        db::ContainerDef shell;
        shell.name = sourceName(*r.container);
        if (db::Status s = files.attach(shell, r.file); !s)
            return restoreFailure(r.container->name, s.error());
    }

    // The lambda ends the life of `tx` on every path, so no transaction object is left when the
    // containers are detached below.
    db::Status restored = [&]() -> db::Status {
        auto tx = db.begin();
        if (!tx)
            return tx.error();
        for (const RestoreSource& r : sources) {
            const db::ContainerDef& def = *r.container;
            if (db::Status s = buildInPlace(db, def, status, dateFormat, *tx); !s)
                return restoreFailure(def.name, s.error());
            std::vector<const db::TableDef*> tables;
            for (const db::TableDef& t : def.tables)
                tables.push_back(&t);
            std::vector<TableReload> reloads;
            if (db::Status s = reloadTables(db, *tx, files, sourceName(def), def.name, tables, reloads); !s)
                return restoreFailure(def.name, s.error());
        }
        return tx->commit();
    }();

    // The build recorded its own tables in the descriptions; each container takes its own again.
    for (const RestoreSource& r : sources) {
        // The location is read before the detach, while the container is still known to `db`. This
        // loop also runs after a failed restore, and the first error is the one returned.
        const QString location = db.location(r.container->name);
        if (db::Status s = db.detach(r.container->name); !s && restored)
            restored = s;
        if (db::Status s = db.attach(*r.container, location); !s && restored)
            restored = s;
    }
    if (restored)
        status.show(finishedText());
    return restored;
}

} // namespace deruriro::schema
