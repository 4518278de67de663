/*
 * Copies stored rows between containers, saves containers into SQLite files and compares two
 * containers by row count and sample. copyRows() matches columns by name, then uses either one
 * INSERT from a SELECT or a row loop. exportToFile() builds on it to fill a new file table by
 * table; saveCopy() and saveCopies() turn to that export only where the engine does not copy its
 * storage as files. Column names are compared without regard to case throughout.
 */
#include "platform/db/container_copy.h"

#include "platform/db/errors.h"
#include "platform/os/file_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace deruriro::db {
namespace {

Error copyFailure(const QString& from, const QString& to, const QString& detail = {})
{
    return {ErrorKind::Engine, QCoreApplication::translate("db::container_copy", "無法備份 %1 至 %2").arg(from, to), detail};
}

// The part file lies beside its target, so the rename stays within one folder and replaces an
// older copy in one step: a reader finds the old file or the new one, not a half-written one. On
// failure the part file is removed and the older copy stays.
Status renameInto(const QString& part, const QString& file, const QString& from)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(file).toStdString(), ec);
    if (ec) {
        QFile::remove(part);
        return copyFailure(from, file, QString::fromStdString(ec.message()));
    }
    return {};
}

// A description of a stored table that can hold its columns as they are: texts as M, reals as
// wide N, so nothing is cut or rounded on the way.
TableDef storedLayout(const QString& name, const std::vector<StoredColumn>& columns)
{
    TableDef t;
    t.name = name;
    for (const StoredColumn& c : columns) {
        // The row id is no declared field, so it is kept out of the description; copyRows() still
        // carries its values where both tables store the column.
        if (c.name.compare(QLatin1String(kRowIdColumn), Qt::CaseInsensitive) == 0)
            continue;
        FieldDef f{c.name, c.type, 0, 0};
        if (c.type == FieldType::Numeric)
            f.width = 20;
        t.fields.push_back(f);
    }
    return t;
}

// An export into a new SQLite file: every stored table with its stored columns and rows.
Status exportToFile(Database& db, const QString& container, const QString& file)
{
    const QString part = file + u".part"_qs;
    // A run broken off earlier may have left both files. SQLite could take a leftover journal for
    // that of an unfinished transaction and roll its old pages back into the new file.
    QFile::remove(part);
    QFile::remove(part + u"-journal"_qs);
    {
        // The new database lives only in this block, so its connection is closed before the file's
        // mode is set and the file is renamed.
        auto opened = Database::openSqlite({QFileInfo(file).path()});
        if (!opened)
            return opened.error();
        Database& out = **opened;
        ContainerDef shell;
        shell.name = container;
        if (Status s = out.attach(shell, part); !s)
            return s;
        auto names = db.tableNames(container);
        if (!names)
            return names.error();
        auto tx = out.begin();
        if (!tx)
            return tx.error();
        for (const QString& name : *names) {
            auto columns = db.storedColumns(container, name);
            if (!columns)
                return columns.error();
            const TableDef layout = storedLayout(name, *columns);
            // A table with no stored column besides the row id has no fields to create and is left
            // out of the file.
            if (layout.fields.empty())
                continue;
            if (Status s = out.createTable(container, layout); !s)
                return s;
            if (auto copied = copyRows(db, container, out, container, name, *tx); !copied)
                return copied.error();
        }
        if (Status s = tx->commit(); !s)
            return s;
    }
    // Readable by whoever could read the file it replaces; with none, by its owner only, since rows
    // read from a server have no file mode to keep.
    const bool moded = QFileInfo::exists(file) ? os::takeMode(file, part)
                                               : QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner);
    if (!moded) {
        QFile::remove(part);
        return copyFailure(container, file, u"cannot set the mode"_qs);
    }
    return renameInto(part, file, container);
}

Result<qint64> rowCount(Database& db, const QString& container, const QString& table)
{
    auto stmt = db.prepare(u"SELECT count(*) FROM %1"_qs.arg(db.qualifiedTable(container, table)));
    if (!stmt)
        return stmt.error();
    auto row = stmt->next();
    if (!row)
        return row.error();
    return stmt->integer(0);
}

// Every `step`-th row of a table in entry order, the row id first, then the listed fields.
Result<std::vector<std::vector<Value>>> sample(Database& db, const QString& container, const QString& table,
                                              const std::vector<FieldDef>& fields, qint64 step)
{
    QStringList columns{db.quoteName(QLatin1String(kRowIdColumn))};
    for (const FieldDef& f : fields)
        columns << db.quoteName(f.name);
    auto stmt = db.prepare(u"SELECT %1 FROM %2 ORDER BY %3"_qs
                               .arg(columns.join(u','), db.qualifiedTable(container, table),
                                    db.quoteName(QLatin1String(kRowIdColumn))));
    if (!stmt)
        return stmt.error();
    std::vector<std::vector<Value>> rows;
    // Every row is stepped through, counted from 0, and only some are kept: step 50 keeps rows 0,
    // 50, 100 and so on. Ordering by row id lets the caller pair the samples of two tables by
    // position.
    for (qint64 n = 0;; ++n) {
        auto more = stmt->next();
        if (!more)
            return more.error();
        if (!*more)
            return rows;
        if (n % step != 0)
            continue;
        std::vector<Value> row{Value::numeric(double(stmt->integer(0)))};
        for (size_t i = 0; i < fields.size(); ++i)
            row.push_back(stmt->value(int(i) + 1, fields[i].type));
        rows.push_back(std::move(row));
    }
}

// The fields of the description that both tables store.
Result<std::vector<FieldDef>> sharedFields(Database& a, const QString& containerA, Database& b, const QString& containerB,
                                           const TableDef& table)
{
    // The result follows the description's order, not that of either table, so both samples hold
    // the same field at the same position. A field that one side does not store is passed over,
    // not reported as a difference.
    auto inA = a.storedColumns(containerA, table.name);
    if (!inA)
        return inA.error();
    auto inB = b.storedColumns(containerB, table.name);
    if (!inB)
        return inB.error();
    const auto holds = [](const std::vector<StoredColumn>& columns, const QString& name) {
        return std::any_of(columns.begin(), columns.end(),
                           [&](const StoredColumn& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    std::vector<FieldDef> fields;
    for (const FieldDef& f : table.fields)
        if (holds(*inA, f.name) && holds(*inB, f.name))
            fields.push_back(f);
    return fields;
}

// Both containers on one connection: one statement. Where both store the same columns in the same
// order SQLite copies the table and its indexes whole.
Result<qint64> copyInOneStatement(Database& db, const QString& fromContainer, const QString& toContainer,
                                  const QString& table, const std::vector<StoredColumn>& source,
                                  const std::vector<StoredColumn>& target, const QStringList& read,
                                  const QStringList& written)
{
    // SELECT * pairs columns by position, so count, order, names and types must all agree. Source
    // (a, b) with target (b, a) fails this test and is copied through the named lists, where
    // read[i] and written[i] are the same column.
    const auto same = [](const StoredColumn& a, const StoredColumn& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) == 0 && a.type == b.type;
    };
    const bool sameColumns =
        source.size() == target.size() && std::equal(source.begin(), source.end(), target.begin(), same);
    QStringList targetColumns;
    for (const QString& name : written)
        targetColumns << db.quoteName(name);
    const QString into = db.qualifiedTable(toContainer, table);
    const QString from = db.qualifiedTable(fromContainer, table);
    auto append = db.prepare(sameColumns ? u"INSERT INTO %1 SELECT * FROM %2"_qs.arg(into, from)
                                         : u"INSERT INTO %1 (%2) SELECT %3 FROM %4"_qs
                                               .arg(into, targetColumns.join(u','), read.join(u','), from));
    if (!append)
        return append.error();
    if (Status s = append->run(); !s)
        return s.error();
    return qint64(append->changes());
}

Result<qint64> copyRowByRow(Database& from, const QString& fromContainer, Database& to, const QString& toContainer,
                            const QString& table, const std::vector<StoredColumn>& common, const QStringList& read,
                            const QStringList& written, bool hasRowId)
{
    // Reading in entry order means that a target which numbers its own rows receives them in the
    // source's sequence.
    auto rows = from.prepare(u"SELECT %1 FROM %2 ORDER BY %3"_qs
                                 .arg(read.join(u','), from.qualifiedTable(fromContainer, table),
                                      from.dialect().entryOrderSql(hasRowId)));
    if (!rows)
        return rows.error();
    auto insert = to.prepare(to.dialect().insertSql(to.qualifiedTable(toContainer, table), written));
    if (!insert)
        return insert.error();
    qint64 copied = 0;
    for (;;) {
        auto more = rows->next();
        if (!more)
            return more.error();
        if (!*more)
            return copied;
        // `common` holds the target's column types, so each value is read as the type it is to be
        // stored as. Result columns count from 0, parameters from 1.
        for (size_t i = 0; i < common.size(); ++i)
            insert->bind(int(i) + 1, rows->value(int(i), common[i].type));
        if (Status s = insert->run(); !s)
            return s.error();
        ++copied;
    }
}

} // namespace

Result<qint64> copyRows(Database& from, const QString& fromContainer, Database& to, const QString& toContainer,
                        const QString& table, Transaction& tx)
{
    // A transaction on the source would not cover the rows written to the target, so a wrong or
    // finished one is treated as a caller's mistake and throws.
    if (!tx.active() || tx.database() != &to)
        throw std::logic_error("copyRows: the target's transaction is needed");
    auto source = from.storedColumns(fromContainer, table);
    if (!source)
        return source.error();
    auto target = to.storedColumns(toContainer, table);
    if (!target)
        return target.error();
    std::vector<StoredColumn> common;
    QStringList read;
    QStringList written;
    // The three lists grow together, so entry i of each is the same column. Source (id, A, x) and
    // target (a, ID, y) give id and A to read, ID and a to write; x and y are dropped. Names in
    // `read` are already quoted for the source, while those in `written` stay plain and keep the
    // target's spelling.
    for (const StoredColumn& s : *source) {
        const auto t = std::find_if(target->begin(), target->end(), [&](const StoredColumn& c) {
            return c.name.compare(s.name, Qt::CaseInsensitive) == 0;
        });
        if (t == target->end())
            continue;
        common.push_back(*t);
        read << from.quoteName(s.name);
        written << t->name;
    }
    if (common.empty())
        return qint64(0);
    const bool hasRowId = written.contains(QLatin1String(kRowIdColumn), Qt::CaseInsensitive);
    // One statement can name both containers only when they share a connection; two separate
    // SQLite connections go row by row.
    const bool oneConnection = &from == &to && to.engineKind() == EngineKind::Sqlite;
    auto copied = oneConnection ? copyInOneStatement(to, fromContainer, toContainer, table, *source, *target, read, written)
                                : copyRowByRow(from, fromContainer, to, toContainer, table, common, read, written, hasRowId);
    if (!copied)
        return copied.error();
    // Ids of deleted rows count too. If ids 1 to 10 were given out and 9 and 10 deleted, the
    // copied rows end at 8, and a target counting on from there would give out 9 again.
    if (hasRowId) {
        auto high = from.rowIdHighWater(fromContainer, table);
        if (!high)
            return high.error();
        if (Status s = to.setRowIdHighWater(toContainer, table, *high); !s)
            return s.error();
    }
    return copied;
}

Result<bool> saveCopy(Database& db, const QString& folder, const QString& container, const QString& fileFolder,
                      const QString& file)
{
    if (db.inTransaction())
        throw std::logic_error("saveCopy inside a transaction");
    // For an attached container its own location counts and `folder` is ignored; `folder` only
    // serves to find one that is not attached.
    const QString location = db.container(container) ? db.location(container) : db.storageLocation(folder, container);
    auto exists = db.storageExists(location);
    if (!exists)
        return exists.error();
    if (!*exists)
        return false;
    if (!QDir().mkpath(fileFolder))
        return Error{ErrorKind::Engine, QCoreApplication::translate("db::container_copy", "無法建立備份資料夾 %1").arg(fileFolder), {}};
    // A file copy through the engine's backup, a consistent snapshot however others write.
    if (db.copiesFiles()) {
        if (Status s = db.container(container) ? db.copyToFile(container, file) : db.copyStorageToFile(location, file); !s)
            return copyFailure(location, file, s.error().detail);
        return true;
    }
    // Storage that is no file is read through the connection, attached for the time of the copy.
    const bool attached = db.container(container) != nullptr;
    if (!attached) {
        ContainerDef shell;
        shell.name = container;
        if (Status s = db.attach(shell, location); !s)
            return s.error();
    }
    Status s = exportToFile(db, container, file);
    // The detach runs whether or not the export succeeded, and its error counts only when the
    // export had none, so the first failure is reported. A container already attached on entry
    // stays attached.
    if (!attached)
        if (Status d = db.detach(container); !d && s)
            s = d;
    if (!s)
        return s.error();
    return true;
}

Status saveCopies(Database& db, const std::vector<std::pair<QString, QString>>& containerFiles)
{
    if (db.inTransaction())
        throw std::logic_error("saveCopies inside a transaction");
    // All folders are made before the first copy, so one that cannot be made stops the call before
    // any file is replaced.
    for (const auto& [container, file] : containerFiles)
        if (!QDir().mkpath(QFileInfo(file).path()))
            return copyFailure(container, file);
    if (db.copiesFiles()) {
        if (Status s = db.copyToFiles(containerFiles); !s)
            return copyFailure(containerFiles.front().first, containerFiles.front().second, s.error().detail);
        return {};
    }
    // Rows read through the connection: its write transaction keeps every other writer of the
    // containers waiting until the last copy is read, and writes nothing itself.
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    // The export only reads from db and writes through a connection and transaction of its own, so
    // it can run while tx is open.
    for (const auto& [container, file] : containerFiles)
        if (Status s = exportToFile(db, container, file); !s)
            return s;
    tx->rollback();
    return {};
}

Result<QStringList> compareContainers(Database& a, const QString& containerA, Database& b, const QString& containerB,
                                      const ContainerDef& tables, int samplesPerTable)
{
    QStringList differences;
    for (const TableDef& table : tables.tables) {
        auto countA = rowCount(a, containerA, table.name);
        if (!countA)
            return countA.error();
        auto countB = rowCount(b, containerB, table.name);
        if (!countB)
            return countB.error();
        // With unequal counts the samples could pair unrelated rows, so only the counts are
        // reported and the next table is taken.
        if (*countA != *countB) {
            differences << u"%1: %2 rows against %3"_qs.arg(table.name).arg(*countA).arg(*countB);
            continue;
        }
        auto fields = sharedFields(a, containerA, b, containerB, table);
        if (!fields)
            return fields.error();
        // With 20 samples, 1000 rows give step 50 and 20 rows compared, and 50 rows give step 2
        // and 25 rows. 15 rows give 0, raised to 1, so every row is compared. A samplesPerTable
        // below 1 counts as 1.
        const qint64 step = std::max<qint64>(1, *countA / std::max(1, samplesPerTable));
        auto rowsA = sample(a, containerA, table.name, *fields, step);
        if (!rowsA)
            return rowsA.error();
        auto rowsB = sample(b, containerB, table.name, *fields, step);
        if (!rowsB)
            return rowsB.error();
        for (size_t r = 0; r < rowsA->size() && r < rowsB->size(); ++r) {
            const auto& x = (*rowsA)[r];
            const auto& y = (*rowsB)[r];
            for (size_t c = 0; c < x.size(); ++c) {
                if (x[c] == y[c])
                    continue;
                // Column 0 is the row id, so column c belongs to field c - 1. Only the first
                // difference of a row is given: once the row ids differ, the other values belong
                // to different rows anyway.
                const QString field = c == 0 ? QLatin1String(kRowIdColumn) : (*fields)[c - 1].name;
                differences << u"%1: row %2 differs in %3"_qs.arg(table.name).arg(qint64(x[0].toNumber())).arg(field);
                break;
            }
        }
    }
    return differences;
}

} // namespace deruriro::db
