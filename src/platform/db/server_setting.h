// Where an installation keeps its data: without a server setting, SQLite files in the data folder;
// with one, a PostgreSQL database on a server, one schema per container. The setting is the file
// `server.json` in the data folder: {"host", "port", "database", "user"} or {"service"} (a libpq
// service of the user's pg_service.conf), all texts. A password never belongs there: libpq takes it
// from the user's password file (~/.pgpass) or service file, so a file that holds one is refused.
#pragma once
#include "platform/db/result.h"

#include <QString>

#include <optional>

namespace deruriro::db {

inline constexpr auto kServerSettingFile = "server.json";

struct ServerSetting {
    QString service;  // a libpq service name; the other fields, when given, take precedence
    QString host;     // a host name, or the folder of a Unix socket
    QString port;
    QString database;
    QString user;

    friend bool operator==(const ServerSetting&, const ServerSetting&) = default;
};

// The setting of the data folder; nullopt when the folder has none (the data are files). A file
// that is no regular file of a few kilobytes (a pipe, a device, a link to one), cannot be read, is no
// JSON object, names a key it does not know or twice, holds a password, a NUL character or a port
// outside 1 to 65535 is refused with a message that says so.
Result<std::optional<ServerSetting>> readServerSetting(const QString& dataFolder);

// Writes the setting whole (a temporary file renamed into place), or removes it for nullopt.
Status writeServerSetting(const QString& dataFolder, const std::optional<ServerSetting>& setting);

} // namespace deruriro::db
