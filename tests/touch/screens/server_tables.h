// The point-of-sale tables of a database server for the test hosts in server mode: the server's
// tables on the throwaway server, filled by local name, with the pass-through a host queries them
// through (its own settings and messages: a server road says nothing of its own).
#pragma once
#include "core/sql_passthrough.h"
#include "platform/db/value.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace deruriro::touch::testing {

class ServerTables {
public:
    virtual ~ServerTables() = default;
    virtual void put(const QString& table, const QStringList& fields,
                     const std::vector<std::vector<db::Value>>& rows) = 0;
    virtual core::SqlPassThrough& passThrough() = 0;
    // The server table of a local name dropped, so every read of it fails.
    virtual void drop(const QString& table) = 0;
    // Every statement from the n-th on (counting from 0) fails; -1 none. Counting starts afresh.
    virtual void failFrom(int n) = 0;
    // Statements handed to the server since the last failFrom().
    virtual int statementsRun() const = 0;
};

// Null where the test server cannot run.
std::unique_ptr<ServerTables> serverTables();

} // namespace deruriro::touch::testing
