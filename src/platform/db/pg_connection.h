// One connection to a PostgreSQL server for statements no description of the program covers: a
// statement a person types, a table of a back-end edition. Connection values travel as separate
// parameters (never a connection string built from them), and every value of a statement is bound
// as a parameter, never written into its text. A connection the server lost is made again before
// the next statement.
#pragma once
#include "platform/db/result.h"
#include "platform/db/server_setting.h"
#include "platform/db/value.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

typedef struct pg_conn PGconn;

namespace deruriro::db {

struct ServerColumn {
    QString name;
    std::optional<FieldType> type; // nullopt when the column's type is none the program knows
};

// A statement's answer; a missing cell value is SQL NULL.
struct ServerAnswer {
    bool hasResultSet = false;
    std::vector<ServerColumn> columns;
    std::vector<std::vector<std::optional<Value>>> rows;
};

class ServerConnection {
public:
    // `password` empty: libpq takes it from the user's password or service file.
    static Result<std::unique_ptr<ServerConnection>> open(const ServerSetting& server, const QString& password,
                                                          const QString& applicationName);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // `?` marks the parameters, counting from 1. Without parameters a text of several statements
    // runs whole, as a person typed it.
    Result<ServerAnswer> execute(const QString& sql, const std::vector<Value>& parameters);
    // Automatic: every statement is its own transaction (an open one is committed first). Manual: the
    // statements from now on stay in one transaction until commit().
    Status setAutocommit(bool on);
    Status commit();
    // Drops what the open transaction wrote; the connection stays in the mode it was in. Nothing
    // open is no error, and neither is a transaction a failed statement already aborted.
    Status rollback();

private:
    explicit ServerConnection(PGconn* conn) : conn_(conn) {}
    Status ensureConnected();

    PGconn* conn_;
    bool manual_ = false;
};

} // namespace deruriro::db
