// Copies of containers between connections and engines: the rows of a table into the table of the
// same name elsewhere (every column both hold, row ids kept, so entry order survives and no id is
// ever given out twice), a container saved whole into a file of its own, and the check that two
// containers hold the same rows. Values travel in their stored form; nothing is cut or rounded.
#pragma once
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace deruriro::db {

// Appends every row of `from`'s table to the table of that name in `to` (which must exist), inside
// `tx` of `to`: the columns both tables hold, matched by name in any case, the row id among them;
// then lifts the target's highest row id to the source's. Gives the number of rows copied. Two
// containers of one SQLite connection are copied in one statement.
Result<qint64> copyRows(Database& from, const QString& fromContainer, Database& to, const QString& toContainer,
                        const QString& table, Transaction& tx);

// Saves the container kept with the others of `folder` into `file` (an SQLite container file,
// written aside and renamed into place; `fileFolder` is made when missing): the file itself where
// the storage is one, else every stored table with its stored columns and rows. False when there is
// no such container. No transaction may be open on `db`.
Result<bool> saveCopy(Database& db, const QString& folder, const QString& container, const QString& fileFolder,
                      const QString& file);

// Saves several attached containers, pairs of container and file, as one state: no commit falls
// between their copies (the other writers of the containers wait until the last is read). Each
// file is written aside and renamed into place with the mode of the container's own file; rows read
// from a server take the mode of the file they replace, or owner-only when there is none. No
// transaction may be open on `db`.
Status saveCopies(Database& db, const std::vector<std::pair<QString, QString>>& containerFiles);

// Whether two attached containers hold the same tables (those of `tables`, which both must hold)
// with the same number of rows and, for a sample of rows spread over each table, the same row ids
// and values in every field of the description both store. Gives the differences found in words,
// empty when none.
Result<QStringList> compareContainers(Database& a, const QString& containerA, Database& b, const QString& containerB,
                                      const ContainerDef& tables, int samplesPerTable = 20);

} // namespace deruriro::db
