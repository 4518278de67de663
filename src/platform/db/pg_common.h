// What the PostgreSQL engine and the server road of the SQL pass-through share: opening a libpq
// connection from separate connection values (never a connection string built from them), turning
// the data layer's `?` parameters into libpq's `$n`, reading the server's errors as the data
// layer's kinds, and a real's text as SQLite writes it. Data layer use only.
#pragma once
#include "platform/db/result.h"
#include "platform/db/server_setting.h"

#include <QByteArray>
#include <QString>

#include <libpq-fe.h>

namespace deruriro::db::pg {

struct ConnectValues {
    ServerSetting server;
    QString password;        // empty: libpq looks in the user's password or service file
    QString applicationName; // what the server lists the connection as
    int connectTimeoutSeconds = 10;
};

// A connection made and checked, in UTF-8; the caller owns it (PQfinish).
Result<PGconn*> connect(const ConnectValues& values);

// `?` and `?NNN` outside quotes and comments become `$n` (a bare `?` is one past the highest so
// far, as SQLite counts). The text ends at the first `;`; `several` tells that something other
// than blanks follows it.
struct Translated {
    QByteArray sql;
    int parameters = 0;
    bool several = false;
};
Translated translate(const QString& sql);

// The error of a failed result (or of the connection when there is none): a lock not granted in
// time or a deadlock is Busy, anything else Engine, with the server's own text as the detail.
Error errorOf(PGconn* conn, const PGresult* result);

// A real as SQLite shows it: 15 significant digits, and always a point ("2.0", "1.0e+20").
QString realText(double v);

// Whether a result column of that type holds a real number (float4, float8, numeric).
bool isRealType(Oid type);

} // namespace deruriro::db::pg
