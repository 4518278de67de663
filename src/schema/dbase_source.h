// Old tables kept as dBASE files (`<table>.dbf`, memos in `<table>.fpt`) as a source a container can
// be reloaded from: the files of a folder that belong to a container's tables are written into a
// container file of their own, each table with the fields its file has, for rebuildContainer to
// bring back by field name.
#pragma once
#include "platform/db/database.h"

#include <QMap>
#include <QString>

namespace deruriro::schema {

// The `<table>.dbf` files of `folder` named after one of the container's tables (in any letter
// case), by the table's name as the container spells it.
QMap<QString, QString> dbaseFilesOf(const db::ContainerDef& container, const QString& folder);

// Writes `<container>.db` into `outFolder` (which must exist) from those files: each table with its
// file's fields, types and sizes as the file gives them, and its rows in file order (rows marked
// deleted left out). A file that cannot be read fails the run with a message naming it.
db::Status writeDbaseSource(const QString& container, const QMap<QString, QString>& files, const QString& outFolder);

} // namespace deruriro::schema
