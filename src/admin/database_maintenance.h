// The database maintenance of the re-index screen `autondx` apart from its window: the two fixed
// table lists in their letter case, the panel's target over one attached container, and the walk
// over VK and then RZ (RZ left alone while the personnel data are the payroll application's). The
// link to the payroll application's personnel data (`delstck`) erases the program's own RZ. Every
// run first asks the workstation registry and refuses while another workstation uses the data.
#pragma once
#include "core/date_format.h"
#include "core/workstation_registry.h"
#include "framework/maintenance.h"
#include "platform/db/database.h"
#include "schema/status_sink.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace deruriro::admin {

// The tables of VK (21) and RZ (71) in processing order, each name in the letter case the "#"
// key is compared with.
const QStringList& attendanceTables();
const QStringList& personnelTables();
// The progress total of both lists, also when RZ is skipped.
inline constexpr int kMaintenanceTotal = 92;

// Runs one typed command of the script language; `table` ("" for none) is opened and selected for
// it first and closed after. The error with its line, nothing when it ran.
using CommandRunner = std::function<std::optional<QString>(const QString& command, const QString& table)>;

// One attached container of the run's connection as the panel's target. Pack removes nothing
// (a deleted row is gone at once); "ZAP" and the re-index each write in a transaction of their own,
// so a table another workstation holds fails with the data layer's busy error.
class ContainerTarget final : public framework::MaintenanceTarget {
public:
    ContainerTarget(db::Database& db, QString container, QStringList tables, core::DateFormat dateFormat,
                    CommandRunner run);
    QString database() const override { return container_; }
    QStringList tables() const override { return tables_; }
    bool anyTableOpen() const override { return false; }
    db::Status pack(const QString& table) override;
    db::Status empty(const QString& table) override;
    db::Status reindex(const QString& table) override;
    std::optional<QString> runCommand(const QString& command, const QString& table) override;
    // The re-index screen replaces the panel's structure update; these are not used there.
    db::Status backupData() override { return {}; }
    db::Status rebuild() override { return {}; }
    db::Status reload(const QString&, const QString&) override { return {}; }

private:
    db::Database& db_;
    QString container_;
    QStringList tables_;
    core::DateFormat dateFormat_;
    CommandRunner run_;
};

// The file of a container is made smaller once its tables are done (SQLite files only).
db::Status compactContainer(db::Database& db, const QString& container);

struct ReindexParts {
    db::Database& db;
    core::DateFormat dateFormat;
    bool payrollLinked = false; // setting 1:292 '1': RZ is skipped, counted as done
    CommandRunner run;
    framework::TableWalkHooks hooks;
    std::function<void(int done, int total)> progress; // after each table, over kMaintenanceTotal
};

// The re-index walk: VK's tables, VK compacted, then RZ's likewise. The first table that fails
// stops the walk; the tables before it stay done. The error names the table.
db::Status reindexDatabases(const framework::MaintenanceKey& key, const ReindexParts& parts);

struct StructureUpdateParts {
    db::Database& db;
    QString programFolder;
    QString dataFolder;
    QString tempFolder; // the safety copies of the rebuild go to a scratch folder here
    core::DateFormat dateFormat;
    bool payrollLinked = false;
    schema::StatusSink& status;
    std::function<void(int done, int total)> progress; // over kMaintenanceTotal
};

enum class StructureUpdate { Reloaded, Built };

// "結構更新" with the key box's value: "BAK\" in any case empties `bak` and copies `data` into it,
// then reloads from it; "SMP\" reloads from the program folder's `SMP`; "NEW" only builds empty
// databases; an empty key reloads every table from itself; any other key is a folder (from the
// data folder unless absolute) holding container files, or `<table>.dbf` files of a container's
// tables (read into a scratch container first; a container file wins over them). A folder holding
// neither for a database that has data is refused before anything changes, as is one with a dBASE
// file that cannot be read. "BAK\" makes `bak` a backup as the backup screen does (settings file
// included, swapped in whole). Each container is rebuilt and reloaded as one step, VK first, so a
// failure in RZ leaves VK updated and RZ as it was; the error names the database.
db::Result<StructureUpdate> updateStructure(const QString& key, const StructureUpdateParts& parts);

// The refusal (a stop message) while another workstation runs the program, naming the
// workstations; empty when no other one does.
QString othersPresentText(const QList<core::RunEntry>& others);

// The payroll link: RZ detached, then in `dataFolder` its container file, its journal and every
// file named after one of the 71 RZ tables (any extension, any letter case) erased; missing files
// are passed over. VK is not touched. False with the file in `failure` when one cannot be erased.
bool erasePersonnelData(db::Database& db, const QString& dataFolder, QString* failure);

} // namespace deruriro::admin
