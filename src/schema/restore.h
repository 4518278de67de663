// Containers put back from container files in one commit: each one built anew where it is from
// its description, and its rows reloaded from its file by field name, all inside one transaction
// of the connection, so a kill or a failure leaves every container as it was or every one
// restored, never some of them. The files stay as they are.
#pragma once
#include "core/date_format.h"
#include "platform/db/database.h"
#include "schema/status_sink.h"

#include <QString>

#include <vector>

namespace deruriro::schema {

struct RestoreSource {
    const db::ContainerDef* container = nullptr;
    QString file;     // the container file its rows come from
    QString location; // where its storage lives, made when the container is not attached yet
};

// On a server the files are read through an SQLite connection of its own, whose work file goes to
// `workFolder`. Each container is attached again afterwards with exactly its description. No
// transaction may be open.
db::Status restoreContainers(db::Database& db, const std::vector<RestoreSource>& sources, const QString& workFolder,
                             StatusSink& status, core::DateFormat dateFormat);

} // namespace deruriro::schema
