#include "schema/data_move.h"

#include "platform/db/container_copy.h"
#include "platform/db/pg_connection.h"
#include "schema/container_builder.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>

namespace deruriro::schema {
namespace {

db::Error moveFailure(const QString& message, const QString& detail = {})
{
    return db::Error{db::ErrorKind::Engine, message, detail};
}

const std::vector<const db::ContainerDef*>& containers()
{
    static const std::vector<const db::ContainerDef*> all{&vkSchema(), &rzSchema()};
    return all;
}

// The containers of the source's storage, attached; the others are reported missing.
db::Status attachSource(db::Database& from, const QString& folder, MoveReport& report,
                        std::vector<const db::ContainerDef*>& present)
{
    for (const db::ContainerDef* def : containers()) {
        const QString location = from.storageLocation(folder, def->name);
        auto exists = from.storageExists(location);
        if (!exists)
            return exists.error();
        if (!*exists) {
            report.missing << def->name;
            continue;
        }
        if (db::Status s = from.attach(*def, location); !s)
            return s;
        present.push_back(def);
    }
    return {};
}

// One container built anew aside on the other side, every row copied in one transaction, checked
// against the source, and only then put in place.
db::Status moveContainer(db::Database& from, db::Database& to, const db::ContainerDef& def, const QString& toFolder,
                         StatusSink& status, core::DateFormat format, MoveReport& report)
{
    auto staged = StagedContainer::build(to, def, toFolder, status, format);
    if (!staged)
        return staged.error();
    auto stored = from.tableNames(def.name);
    if (!stored)
        return stored.error();
    db::ContainerDef copied;
    copied.name = def.name;
    {
        auto tx = to.begin();
        if (!tx)
            return tx.error();
        for (const db::TableDef& table : def.tables) {
            MovedTable moved{def.name, table.name, 0};
            if (stored->contains(table.name, Qt::CaseInsensitive)) {
                auto rows = db::copyRows(from, def.name, to, def.name, table.name, *tx);
                if (!rows)
                    return db::Error{rows.error().kind,
                                     QCoreApplication::translate("schema::data_move", "資料表 %1.%2 無法複製:%3").arg(def.name, table.name, rows.error().message),
                                     rows.error().detail};
                moved.rows = *rows;
                copied.tables.push_back(table);
            }
            report.tables.push_back(moved);
        }
        if (db::Status s = tx->commit(); !s)
            return s;
    }
    auto differences = db::compareContainers(from, def.name, to, def.name, copied);
    if (!differences)
        return differences.error();
    if (!differences->isEmpty())
        return moveFailure(QCoreApplication::translate("schema::data_move", "資料庫 %1 複製後與原資料不符:%2").arg(def.name, differences->join(u"; "_qs)));
    if (db::Status s = staged->place(); !s)
        return s;
    status.show(finishedText());
    return {};
}

// Every session of the database, a person's query tool as much as the program, finds the
// program's own schema (the data layer's support: big5key, the Big5 text domain's comparisons), so
// it compares and, through big5key, sorts texts as the program does. The program's connection
// sets a path of its own; a role's own setting still overrides this one.
db::Status setSearchPath(const db::ServerSetting& server)
{
    auto connection = db::ServerConnection::open(server, {}, u"move_data"_qs);
    if (!connection)
        return connection.error();
    auto set = (*connection)->execute(u"DO $$BEGIN EXECUTE format('ALTER DATABASE %I SET search_path = "
                                                     "\"$user\", public, deruriro', current_database()); END$$"_qs,
                                      {});
    if (!set)
        return moveFailure(QCoreApplication::translate("schema::data_move", "無法設定資料庫的搜尋路徑 (需資料庫擁有者):%1")
                               .arg(set.error().message),
                           set.error().detail);
    return {};
}

} // namespace

db::Result<MoveReport> moveToServer(const QString& dataFolder, const db::ServerSetting& server, StatusSink& status,
                                    core::DateFormat dateFormat)
{
    auto current = db::readServerSetting(dataFolder);
    if (!current)
        return current.error();
    if (*current)
        return moveFailure(QCoreApplication::translate("schema::data_move", "資料已在資料庫伺服器上"));
    auto from = db::Database::openSqlite({dataFolder});
    if (!from)
        return from.error();
    auto to = db::Database::openPostgres({server});
    if (!to)
        return to.error();
    // First, so a server that refuses it has had nothing copied in vain.
    if (db::Status s = setSearchPath(server); !s)
        return s.error();
    MoveReport report;
    std::vector<const db::ContainerDef*> present;
    if (db::Status s = attachSource(**from, dataFolder, report, present); !s)
        return s.error();
    for (const db::ContainerDef* def : present)
        if (db::Status s = moveContainer(**from, **to, *def, dataFolder, status, dateFormat, report); !s)
            return s.error();
    if (db::Status s = db::writeServerSetting(dataFolder, server); !s)
        return s.error();
    return report;
}

db::Result<MoveReport> moveToFiles(const QString& dataFolder, const QString& backupFolder, StatusSink& status,
                                   core::DateFormat dateFormat)
{
    auto current = db::readServerSetting(dataFolder);
    if (!current)
        return current.error();
    if (!*current)
        return moveFailure(QCoreApplication::translate("schema::data_move", "資料並不在資料庫伺服器上"));
    auto from = db::Database::openPostgres({**current});
    if (!from)
        return from.error();
    auto to = db::Database::openSqlite({dataFolder});
    if (!to)
        return to.error();
    MoveReport report;
    std::vector<const db::ContainerDef*> present;
    if (db::Status s = attachSource(**from, dataFolder, report, present); !s)
        return s.error();
    for (const db::ContainerDef* def : present) {
        // What the files held before, from the time the data went to the server, is kept aside.
        auto saved = db::saveCopy(**to, dataFolder, def->name, backupFolder, containerPath(backupFolder, def->name));
        if (!saved)
            return saved.error();
        if (db::Status s = moveContainer(**from, **to, *def, dataFolder, status, dateFormat, report); !s)
            return s.error();
    }
    if (db::Status s = db::writeServerSetting(dataFolder, std::nullopt); !s)
        return s.error();
    return report;
}

} // namespace deruriro::schema
