// The PostgreSQL engine: one libpq connection per Database; each container is one schema of the
// one database (VK in "vk", RZ in "rz"), so one transaction over several containers is atomic; the
// run's work tables are the connection's temporary tables, gone when it closes. It keeps every rule
// of the data layer: NOT NULL typed columns with their empty values, a row id never given out twice
// (an identity column), text ordered and indexed in Big5 byte order with equality that ignores
// trailing blanks (columns of the domain deruriro.big5text, whose comparisons and index keys go
// through deruriro.big5key, the text's Big5 bytes), write transactions that take turns per
// container as SQLite's do (an advisory lock per container schema, taken by BEGIN), and a lock not
// granted within the busy timeout reported as Busy. The functions, the domain and its operators are
// installed in the schema "deruriro" on first connection; the database must be in UTF-8. Each
// commit also writes this run's mark in deruriro.commit_marks, so that a commit whose answer is
// lost with the connection is told stored or not from a new connection, which then carries on.
#pragma once
#include "platform/db/engine.h"
#include "platform/db/server_setting.h"

#include <memory>

namespace deruriro::db {

struct PgOptions {
    ServerSetting server;
    int busyTimeoutMs = 10000; // how long a write waits for another connection's lock
    QString applicationName = u"deruriro"_qs;
};

Result<std::unique_ptr<Engine>> openPostgresEngine(const PgOptions& options);

} // namespace deruriro::db
