// The rules of the maintenance panel `gendbc` apart from its window: what the key box asks for, the
// progress text, and the walk over one table (pack, empty, sample question, typed command,
// re-index), which works on a target that knows the database. The framework knows no schema: the
// screen that carries the panel supplies the target.
#pragma once
#include "platform/db/result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace deruriro::framework {

// The key box's value, trimmed, as the maintenance run reads it.
struct MaintenanceKey {
    enum class Form {
        Command,      // "@" and a command: runs it, no table touched
        Quit,         // "@QUIT" in any case: ends command mode
        Zap,          // "ZAP" exactly: every table but the help table emptied
        Demo,         // "DEMO" exactly: the sample question for every table
        TableCommand, // "#" + table + "@" + command
        Plain,        // anything else: pack and re-index
    };
    Form form = Form::Plain;
    QString text;    // the key, trimmed
    QString command; // the command of Command and TableCommand
    QString table;   // the table of TableCommand, compared with the listed name exactly
};
MaintenanceKey maintenanceKey(const QString& boxValue);

// The help table, which "ZAP" never empties.
inline const QString kHelpTable = u"HELPZV"_qs;

// The percentage box after `done` of `total`: the whole percent right-aligned in four, then "%".
QString progressText(int done, int total);
// The bar's width after `done` of `total` of a box `fullWidth` wide.
int progressWidth(int fullWidth, int done, int total);

// What the panel's runs work on: one database and its listed tables.
class MaintenanceTarget {
public:
    virtual ~MaintenanceTarget() = default;
    virtual QString database() const = 0;
    virtual QStringList tables() const = 0;
    // `pcheckdbf`: whether a listed table is open in the program's shared set of open tables.
    virtual bool anyTableOpen() const = 0;
    // Removes the rows marked deleted; each write in a transaction of its own.
    virtual db::Status pack(const QString& table) = 0;
    virtual db::Status empty(const QString& table) = 0;
    virtual db::Status reindex(const QString& table) = 0;
    // Runs one typed command, with `table` open and selected when one is named; the error with its
    // line, nothing when it ran.
    virtual std::optional<QString> runCommand(const QString& command, const QString& table) = 0;
    // The structure update: `bak` emptied and filled with the data folder's files.
    virtual db::Status backupData() = 0;
    // The database made anew, empty, by its builder.
    virtual db::Status rebuild() = 0;
    // The rows of `table` appended from `source` (a path prefix to which the table's name is
    // added); a source that is missing leaves the table empty.
    virtual db::Status reload(const QString& table, const QString& source) = 0;
};

// What the walk over one table asks of the screen.
struct TableWalkHooks {
    std::function<void()> askSample;                                    // the "DEMO" question
    std::function<void(const QString& table, const QString& error)> commandFailed; // shown; the walk goes on
};

// One table of a maintenance run: pack, "ZAP" (never the help table), "DEMO", the "#" command when
// its table is this one as listed, then the re-index. The first failing data step stops it.
db::Status maintainTable(MaintenanceTarget& target, const QString& table, const MaintenanceKey& key,
                         const TableWalkHooks& hooks);

} // namespace deruriro::framework
