// The tables a script works on: a workspace of open tables under aliases, one of them selected,
// over the data layer. A command opens a table of any attached container (VK, RZ, the run's work
// tables) by name, reads and writes the current row's fields, moves, finds and deletes and replaces
// rows by a condition; the rows of a server's answer become a work table of their own, read like any
// other (a cursor). Every write is one transaction, typed and checked against the field's width:
// what a field cannot hold is refused whole and nothing of the command is stored. The workspace keeps
// a current folder of its own for relative names; the process's working folder never changes. What
// it holds lasts as long as the workspace, across runs of the host. While a row walk asks its test
// of each row, the walked rows must stay as they are: a command that opens, closes, selects or
// writes a table (and a nested walk) is refused until the walk ends.
#pragma once
#include "platform/db/data_session.h"
#include "platform/db/database.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace deruriro::script {

class DataWorkspace {
public:
    // Whether the current row meets the condition; nothing stops the command, which then stores
    // nothing and fails.
    using RowTest = std::function<std::optional<bool>(const db::RowSet& rows)>;

    DataWorkspace(db::Database& db, QString folder);
    ~DataWorkspace();
    DataWorkspace(const DataWorkspace&) = delete;
    DataWorkspace& operator=(const DataWorkspace&) = delete;

    db::Database& database() { return db_; }

    // The current folder, and a name taken from it (an absolute name as it is).
    const QString& folder() const { return folder_; }
    QString resolve(const QString& name) const;
    // Makes `name` (taken from the current folder) the current folder; false when it is no folder.
    bool changeFolder(const QString& name);

    // Opens the table ("sales", "VK.sales") under `alias` (the table's name when blank) and selects
    // it; a bare name is looked for in VK, then RZ, then the work tables. An alias already open is
    // closed first.
    db::Status use(const QString& table, const QString& alias = {});
    // Keeps the rows of an answer as a work table opened under `name` and selects it. A column the
    // answer gives no type takes its first value's (text when it has none); a null is the type's empty value.
    db::Status keepCursor(const QString& name, const QStringList& columns,
                          const std::vector<std::optional<db::FieldType>>& types,
                          const std::vector<std::vector<std::optional<db::Value>>>& rows);
    // False also during a row walk; close and closeAll do nothing then.
    bool select(const QString& alias);
    void close(const QString& alias);
    void closeAll();

    // Whether a row walk (replaceWhere, deleteWhere, locate) is asking its test, and the refusal of
    // what a test may not do meanwhile.
    bool walking() const { return walks_ > 0; }
    static db::Error walkingError();
    QString selected() const { return selected_; }
    QStringList aliases() const;
    // The rows of the alias (the selected one when blank); null when it is not open.
    db::RowSet* rows(const QString& alias = {}) const;

    // The selected table's current row: a field's value, and a new value for it written at once.
    db::Result<db::Value> field(const QString& name) const;
    db::Status replace(const QString& name, const db::Value& value);
    // Every row of the selected table that meets the test: the field set (or the row deleted) in
    // one transaction; the number of rows.
    db::Result<int> replaceWhere(const RowTest& test, const QString& name, const db::Value& value);
    db::Result<int> deleteWhere(const RowTest& test);
    // The first row from the top that meets the test becomes current; false (at the end) when none.
    db::Result<bool> locate(const RowTest& test);

private:
    struct Open {
        std::unique_ptr<db::DataSession> session;
        db::RowSet* rows = nullptr;
        QString workTable; // a cursor's own table, dropped when it closes
    };
    db::Result<db::RowSet*> selectedRows() const;
    db::Result<int> changeWhere(const RowTest& test, const std::function<db::Status(db::RowSet&)>& change);
    db::Status fits(const db::RowSet& rows, const QString& name, const db::Value& value) const;
    // Asks the test of the current row with the walk marked as running.
    std::optional<bool> ask(const RowTest& test, const db::RowSet& rows);

    db::Database& db_;
    QString folder_;
    std::map<QString, Open> open_; // keyed by the upper-case alias
    QString selected_;
    int walks_ = 0;
};

} // namespace deruriro::script
