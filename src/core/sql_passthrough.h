// The road to a database server: lookups, a statement runner, connections and the transaction
// helpers with their retries, over an engine interface that a server driver implements (libpqDriver:
// PostgreSQL). Values always travel as bound parameters; table and field names are checked to be
// plain names before they enter a statement. The password of the run is handed to the driver and
// nowhere else. Without a driver every call answers as it does when no connection can be made.
#pragma once
#include "core/message_service.h"
#include "core/settings.h"
#include "platform/db/server_setting.h"
#include "platform/db/value.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace deruriro::core {

// One cell of a server's answer; nullopt is SQL NULL.
using SqlCell = std::optional<db::Value>;

struct SqlAnswer {
    bool hasResultSet = false;
    QStringList columns;
    std::vector<std::optional<db::FieldType>> columnTypes; // nullopt when the driver cannot tell
    std::vector<std::vector<SqlCell>> rows;
    int columnIndex(const QString& name) const; // -1 when absent; case ignored
};

// One connection to a server, as a driver gives it.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    // `?` marks the parameters, counting from 1.
    virtual db::Result<SqlAnswer> execute(const QString& sql, const std::vector<db::Value>& parameters) = 0;
    virtual db::Status setTransactionMode(int mode) = 0; // 1 automatic, 2 manual
    virtual db::Status commit() = 0;
    virtual db::Status rollback() = 0; // what manual mode wrote since its last commit is dropped
};

class SqlDriver {
public:
    virtual ~SqlDriver() = default;
    virtual db::Result<std::unique_ptr<SqlConnection>> connect(const QString& server, const QString& database,
                                                               const QString& user, const QString& password) = 0;
    // The server names as the network lists them; "(local)" stands for this computer.
    virtual QStringList browseServers() = 0;
};

// Connections to a PostgreSQL server through libpq, each value of a connection given to libpq apart.
// What a call leaves blank comes from `installation`, the data folder's server setting when it has
// one (port, service, and the user when `_xnowuser` is blank); an empty password leaves libpq to the
// user's password file. The server list is the installation's server: PostgreSQL servers announce
// themselves nowhere.
std::unique_ptr<SqlDriver> libpqDriver(std::optional<db::ServerSetting> installation = std::nullopt);

// A table or field name that may enter a statement: letters, digits and '_', not starting with a
// digit, optionally qualified once by a schema name ("dbo.sales").
bool isPlainSqlName(const QString& name);

class SqlPassThrough {
    Q_DECLARE_TR_FUNCTIONS(core::SqlPassThrough)
public:
    // `settings` gives 1:101(3), 1:81(3), `_xconnectionid`, `_xnowuser` and `_xnowpwd`.
    SqlPassThrough(const Settings& settings, MessageService& messages, SqlDriver* driver = nullptr);
    ~SqlPassThrough();

    // Asked before each repeat of a lookup: true when the user pressed Tab to stop it.
    void setStopRequested(std::function<bool()> stop) { stopRequested_ = std::move(stop); }

    // `getsqlname` and friends: the result field of the first row whose key fields equal the values;
    // one blank for a null value; the SQL typed empty value (one blank, 0, the blank date, false)
    // when no row matches. Failures are retried with the status "遠端存取中.........#1..3" until
    // 1:101(3) failures (without limit when 0, but 20 when no Tab check is installed) or Tab; then
    // one blank, and lastError() says why the last try failed (clear after a row or no row). No connection at all is a failed run like any other (#3).
    // `selectedFields` is "*" or plain names joined by commas. `connection` 0 is `_xconnectionid`.
    db::Value getsqlname(const db::Value& value, const QString& table, const QString& keyField,
                         const QString& selectedFields, const QString& resultField, int connection = 0);
    // Numeric key values are compared as numbers rounded to four decimals.
    db::Value get2sqlname(const db::Value& value1, const db::Value& value2, const QString& table,
                          const QString& keyField1, const QString& keyField2, const QString& selectedFields,
                          const QString& resultField, int connection = 0);
    db::Value get3sqlname(const db::Value& value1, const db::Value& value2, const db::Value& value3,
                          const QString& table, const QString& keyField1, const QString& keyField2,
                          const QString& keyField3, const QString& selectedFields, const QString& resultField,
                          int connection = 0);

    // `sqlrun`: runs a statement (the parameters bound to its `?`), keeping its result rows under
    // `cursor` when one is named. False after "W通道無法建立,請重新進入" when the server refused it or
    // no connection exists; lastError() keeps the server's reason.
    bool sqlrun(const QString& statement, const QString& cursor = {}, const std::vector<db::Value>& parameters = {},
                int connection = 0);
    // The quiet query of the sites that say their own failure text: the statement runs once (the
    // parameters bound to its `?`), with no message, no status and no retry. lastError() keeps the
    // reason of a failure.
    db::Result<SqlAnswer> query(const QString& statement, const std::vector<db::Value>& parameters = {},
                                int connection = 0);
    const SqlAnswer* cursor(const QString& name) const;
    void closeCursor(const QString& name);

    // `getcnt`: a new connection handle with the user `_xnowuser` and the password `_xnowpwd`;
    // negative when no connection can be made.
    int getcnt(const QString& server, const QString& database);
    void disconnect(int connection);

    // `sqlsettrans` / `sqlsetcomi`: 1 on success; after 1:81(3) failed attempts (20 when 0) the
    // failure code, each retry announced by its status window and the last failure by its message.
    int sqlsettrans(int connection, int mode);
    int sqlsetcomi(int connection);
    // Drops what the connection's manual transaction wrote since its last commit: 1 on success, -1
    // otherwise with lastError(). Tried once and quiet, since it follows a failure already told;
    // the mode stays manual until sqlsettrans sets it back.
    int sqlrollback(int connection);

    // `GetSQLServersList`: the servers found, sorted, without repeats (case ignored), "(local)"
    // given as this computer's name; at least one element ("" when none is found).
    QStringList GetSQLServersList();

    const std::optional<db::Error>& lastError() const { return lastError_; }

private:
    struct KeyTerm {
        QString field;
        db::Value value;
    };
    db::Value lookup(const std::vector<KeyTerm>& keys, const QString& table, const QString& selectedFields,
                     const QString& resultField, int connection);
    int retried(int connection, bool commit, int mode);
    SqlConnection* connectionFor(int handle) const;
    void status(const QString& text);

    const Settings& settings_;
    MessageService& messages_;
    SqlDriver* driver_;
    std::function<bool()> stopRequested_;
    std::map<int, std::unique_ptr<SqlConnection>> connections_;
    int nextHandle_ = 1;
    std::map<QString, SqlAnswer> cursors_; // keyed by the upper-case name
    std::optional<db::Error> lastError_;
};

// The value of the SQL lookups for an absent row: one blank for text and unknown types.
db::Value sqlEmpty(std::optional<db::FieldType> type);

// This computer's name: COMPUTERNAME, else the host name.
QString computerName();

} // namespace deruriro::core
