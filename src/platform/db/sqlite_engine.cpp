#include "platform/db/sqlite_engine.h"

#include "platform/db/errors.h"
#include "platform/db/sqlite_functions.h"
#include "platform/db/sqlite_work_file.h"
#include "platform/os/file_copy.h"
#include "platform/text/big5_collation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace deruriro::db {
namespace {

Error errorFrom(sqlite3* db, int rc)
{
    const QString detail = QString::fromUtf8(sqlite3_errmsg(db));
    const int primary = rc & 0xFF;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return errors::busy(detail);
    return errors::engine(detail);
}

class SqliteStatement final : public StatementImpl {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    ~SqliteStatement() override { sqlite3_finalize(stmt_); }

    // Texts are bound from a buffer of the parameter's own that lives until the parameter is bound
    // again, so SQLite reads them in place instead of copying each into memory of its own.
    void bindText(int i, const QString& s) override
    {
        const qsizetype n = s.size();
        if (n == 0) {
            sqlite3_bind_text(stmt_, i, "", 0, SQLITE_STATIC);
            return;
        }
        QByteArray& bytes = buffer(i);
        // Most texts are plain ASCII (codes, times, numbers): copied byte for byte.
        bytes.resize(n);
        char* out = bytes.data();
        const QChar* u = s.constData();
        qsizetype k = 0;
        for (; k < n && u[k].unicode() < 0x80; ++k)
            out[k] = char(u[k].unicode());
        if (k < n)
            bytes = s.toUtf8();
        sqlite3_bind_text(stmt_, i, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    }
    void bindUtf8(int i, QByteArrayView utf8) override
    {
        QByteArray& bytes = buffer(i);
        bytes.resize(utf8.size());
        if (!utf8.isEmpty())
            std::memcpy(bytes.data(), utf8.data(), size_t(utf8.size()));
        sqlite3_bind_text(stmt_, i, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    }
    void bindReal(int i, double v) override { sqlite3_bind_double(stmt_, i, v); }
    void bindInteger(int i, qint64 v) override { sqlite3_bind_int64(stmt_, i, v); }
    void bindBlob(int i, const QByteArray& b) override
    {
        sqlite3_bind_blob(stmt_, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }

    Result<bool> step() override
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE) {
            changes_ = sqlite3_changes(db_);
            lastRowId_ = sqlite3_last_insert_rowid(db_);
            return false;
        }
        Error e = errorFrom(db_, rc);
        sqlite3_reset(stmt_); // releases what the failed run holds
        return e;
    }
    void reset() override { sqlite3_reset(stmt_); }
    int columnCount() const override { return sqlite3_column_count(stmt_); }
    QString columnName(int c) const override { return QString::fromUtf8(sqlite3_column_name(stmt_, c)); }
    QString columnText(int c) const override
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt_, c)) : QString();
    }
    QByteArrayView columnUtf8(int c) const override
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
        return p ? QByteArrayView(p, sqlite3_column_bytes(stmt_, c)) : QByteArrayView();
    }
    double columnReal(int c) const override { return sqlite3_column_double(stmt_, c); }
    qint64 columnInteger(int c) const override { return sqlite3_column_int64(stmt_, c); }
    QByteArray columnBlob(int c) const override
    {
        const void* p = sqlite3_column_blob(stmt_, c);
        return p ? QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(stmt_, c)) : QByteArray();
    }
    qint64 lastInsertRowId() const override { return lastRowId_; }
    int changes() const override { return changes_; }

private:
    // A parameter outside the statement's count gets a spare buffer: SQLite refuses its binding.
    QByteArray& buffer(int i)
    {
        if (i <= 0 || i > sqlite3_bind_parameter_count(stmt_))
            return spare_;
        if (texts_.size() < size_t(i))
            texts_.resize(size_t(i));
        return texts_[size_t(i) - 1];
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_;
    std::vector<QByteArray> texts_; // the bound texts, by parameter
    QByteArray spare_;
    int changes_ = 0;
    qint64 lastRowId_ = 0;
};

class SqliteEngine final : public Engine {
public:
    EngineKind kind() const override { return EngineKind::Sqlite; }

    SqliteEngine(sqlite3* db, SqliteWorkFile workFile) : db_(db), workFile_(std::move(workFile)) {}
    // The work file goes after the connection is closed.
    ~SqliteEngine() override { sqlite3_close_v2(db_); }

    Status setUp(int busyTimeoutMs)
    {
        busyTimeoutMs_ = busyTimeoutMs;
        sqlite3_busy_timeout(db_, busyTimeoutMs);
        sqlite3_extended_result_codes(db_, 1);
        if (const int rc = registerSqliteFunctions(db_); rc != SQLITE_OK)
            return errorFrom(db_, rc);
        if (Status s = execute(u"PRAGMA foreign_keys=OFF"_qs); !s)
            return s;
        return setJournalMode(u"main"_qs);
    }

    Status attach(const QString& container, const QString& location) override
    {
        auto stmt = prepare(u"ATTACH DATABASE ?1 AS %1"_qs.arg(quoteName(container)));
        if (!stmt)
            return stmt.error();
        (*stmt)->bindText(1, location);
        if (auto r = (*stmt)->step(); !r)
            return r.error();
        stmt->reset();
        // A container we could not bring to rollback-journal mode (another process holds it busy)
        // is not left half attached: the caller may simply try again.
        if (Status s = setJournalMode(container); !s) {
            (void)execute(u"DETACH DATABASE %1"_qs.arg(quoteName(container)));
            return s;
        }
        // The first read plays back a hot journal of a crashed commit; only then may the files of
        // dead runs go.
        if (Status s = execute(u"SELECT count(*) FROM %1.sqlite_schema"_qs.arg(quoteName(container))); !s) {
            (void)execute(u"DETACH DATABASE %1"_qs.arg(quoteName(container)));
            return s;
        }
        workFile_.clearStaleRuns();
        return {};
    }

    Status detach(const QString& container) override
    {
        return execute(u"DETACH DATABASE %1"_qs.arg(quoteName(container)));
    }

    Status execute(const QString& sql) override
    {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
        if (rc == SQLITE_OK)
            return {};
        Error e = errorFrom(db_, rc);
        sqlite3_free(message);
        return e;
    }

    Result<std::unique_ptr<StatementImpl>> prepare(const QString& sql) override
    {
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                          &stmt, &tail);
        if (rc != SQLITE_OK) {
            Error e = errorFrom(db_, rc);
            e.detail += u" ["_qs + sql + u"]"_qs;
            return e;
        }
        if (!stmt)
            return errors::engine(u"empty statement"_qs);
        auto prepared = std::make_unique<SqliteStatement>(db_, stmt);
        // SQLite stops at the first statement: what follows would be ignored without a word.
        const char* end = utf8.constData() + utf8.size();
        if (std::find_if_not(tail, end, [](char c) { return std::isspace(static_cast<unsigned char>(c)); }) != end)
            return errors::engine(u"more than one statement [%1]"_qs.arg(sql));
        return std::unique_ptr<StatementImpl>(std::move(prepared));
    }

    Status begin() override { return execute(u"BEGIN IMMEDIATE"_qs); }
    Status commit() override { return execute(u"COMMIT"_qs); }
    void rollback() override
    {
        // An I/O error or a full disk may already have rolled the transaction back.
        if (sqlite3_get_autocommit(db_))
            return;
        if (Status s = execute(u"ROLLBACK"_qs); !s)
            qCritical("rollback failed: %s", qPrintable(s.error().detail));
    }

    bool inTransaction() const override { return !sqlite3_get_autocommit(db_); }

    Result<bool> tableExists(const QString& container, const QString& table) override
    {
        auto stmt = prepare(u"SELECT count(*) FROM %1.sqlite_schema WHERE type = 'table' AND "
                                           "name = ?1 COLLATE NOCASE"_qs
                                .arg(quoteName(container)));
        if (!stmt)
            return stmt.error();
        (*stmt)->bindText(1, table);
        auto r = (*stmt)->step();
        if (!r)
            return r.error();
        return (*stmt)->columnInteger(0) > 0;
    }

    Result<QStringList> tableNames(const QString& container) override
    {
        auto stmt = prepare(u"SELECT name FROM %1.sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                                           "'sqlite!_%' ESCAPE '!' ORDER BY rowid"_qs
                                .arg(quoteName(container)));
        if (!stmt)
            return stmt.error();
        QStringList names;
        for (;;) {
            auto more = (*stmt)->step();
            if (!more)
                return more.error();
            if (!*more)
                return names;
            names << (*stmt)->columnText(0);
        }
    }

    Result<std::vector<StoredColumn>> storedColumns(const QString& container, const QString& table) override
    {
        auto stmt = prepare(u"SELECT name, upper(type) FROM pragma_table_info(?1, ?2) ORDER BY cid"_qs);
        if (!stmt)
            return stmt.error();
        (*stmt)->bindText(1, table);
        (*stmt)->bindText(2, container);
        std::vector<StoredColumn> columns;
        for (;;) {
            auto more = (*stmt)->step();
            if (!more)
                return more.error();
            if (!*more)
                return columns;
            const QString type = (*stmt)->columnText(1);
            FieldType kind = FieldType::Memo;
            if (type.contains(u"INT"))
                kind = FieldType::Integer;
            else if (type.contains(u"REAL") || type.contains(u"FLOA") || type.contains(u"DOUB"))
                kind = FieldType::Numeric;
            else if (type.contains(u"BLOB"))
                kind = FieldType::General;
            columns.push_back({(*stmt)->columnText(0), kind});
        }
    }

    Result<qint64> rowIdHighWater(const QString& container, const QString& table) override
    {
        // An AUTOINCREMENT table keeps its highest id in sqlite_sequence from its first insert on.
        auto stmt = prepare(u"SELECT max(coalesce((SELECT seq FROM %1.sqlite_sequence WHERE name = ?1 "
                                           "COLLATE NOCASE), 0), coalesce((SELECT max(%2) FROM %3), 0))"_qs
                                .arg(quoteName(container), quoteName(QLatin1String(kRowIdColumn)),
                                     qualifiedTable(container, table)));
        if (!stmt)
            return stmt.error();
        (*stmt)->bindText(1, table);
        auto r = (*stmt)->step();
        if (!r)
            return r.error();
        return (*stmt)->columnInteger(0);
    }

    Status setRowIdHighWater(const QString& container, const QString& table, qint64 rowId) override
    {
        auto names = tableNames(container);
        if (!names)
            return names.error();
        QString stored = table;
        for (const QString& n : *names)
            if (n.compare(table, Qt::CaseInsensitive) == 0)
                stored = n;
        for (const char* sql : {"UPDATE %1.sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1",
                                "INSERT INTO %1.sqlite_sequence (name, seq) SELECT ?1, ?2 WHERE NOT EXISTS "
                                "(SELECT 1 FROM %1.sqlite_sequence WHERE name = ?1)"}) {
            auto stmt = prepare(QString::fromLatin1(sql).arg(quoteName(container)));
            if (!stmt)
                return stmt.error();
            (*stmt)->bindText(1, stored);
            (*stmt)->bindInteger(2, rowId);
            if (auto r = (*stmt)->step(); !r)
                return r.error();
        }
        return {};
    }

    QString storageLocation(const QString& folder, const QString& container) const override
    {
        return sqliteContainerFile(folder, container);
    }

    QString stagingLocation(const QString& location) const override { return location + u".building"_qs; }

    Result<bool> storageExists(const QString& location) override { return QFileInfo(location).isFile(); }

    Status removeStorage(const QString& location) override
    {
        QFile::remove(location);
        QFile::remove(location + u"-journal"_qs);
        if (QFileInfo::exists(location))
            return errors::engine(u"cannot remove %1"_qs.arg(location));
        return {};
    }

    Status replaceStorage(const QString& from, const QString& to) override
    {
        // A journal left beside the old file would be played back into the new one.
        QFile::remove(to + u"-journal"_qs);
        // The new file is readable by whoever could read the old one, and by nobody else.
        if (!os::takeMode(to, from))
            return errors::engine(u"cannot set the mode of %1"_qs.arg(from));
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
        if (ec)
            return errors::engine(u"cannot replace %1: %2"_qs.arg(to, QString::fromStdString(ec.message())));
        return {};
    }

    bool copiesFiles() const override { return true; }

    Status copyToFile(const QString& container, const QString& file) override { return copyToFiles({{container, file}}); }

    Status copyToFiles(const std::vector<std::pair<QString, QString>>& containerFiles) override
    {
        if (inTransaction())
            throw std::logic_error("copyToFiles inside a transaction");
        std::vector<std::pair<QByteArray, QString>> copies;
        for (const auto& [container, file] : containerFiles)
            copies.emplace_back(container.toUtf8(), file);
        return copyUnderReadLock(db_, copies);
    }

    Status copyFromFile(const QString& file, const QString& container) override
    {
        if (inTransaction())
            throw std::logic_error("copyFromFile inside a transaction");
        if (!QFileInfo(file).isFile())
            return errors::engine(u"no container file %1"_qs.arg(file));
        sqlite3* source = nullptr;
        int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &source, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) {
            Error e = errorFrom(source, rc);
            sqlite3_close_v2(source);
            return e;
        }
        sqlite3_busy_timeout(source, busyTimeoutMs_);
        // The whole copy in one step: the destination's journal makes it one commit.
        Status s = runBackup(db_, container, source);
        sqlite3_close_v2(source);
        return s;
    }

    Status copyStorageToFile(const QString& location, const QString& file) override
    {
        if (!QFileInfo(location).isFile())
            return errors::engine(u"no container file %1"_qs.arg(location));
        sqlite3* source = nullptr;
        int rc = sqlite3_open_v2(QFile::encodeName(location).constData(), &source, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) {
            Error e = errorFrom(source, rc);
            sqlite3_close_v2(source);
            return e;
        }
        sqlite3_busy_timeout(source, busyTimeoutMs_);
        Status s = copyUnderReadLock(source, {{QByteArrayLiteral("main"), file}});
        sqlite3_close_v2(source);
        return s;
    }

    QString workContainer() const override { return u"main"_qs; }

    QString quoteName(const QString& name) const override
    {
        QString q = name;
        q.replace(u'"', u"\"\""_qs);
        return u'"' + q + u'"';
    }

    QString qualifiedTable(const QString& container, const QString& table) const override
    {
        return quoteName(container) + u'.' + quoteName(table);
    }

    QString columnDeclaration(const FieldDef& field) const override
    {
        static const QString text = u" TEXT NOT NULL DEFAULT '' COLLATE "_qs
                                    + QLatin1String(text::kBig5CollationName);
        QString type;
        switch (field.type) {
        case FieldType::Character:
        case FieldType::Memo:
        case FieldType::Date:
        case FieldType::DateTime: type = text; break;
        case FieldType::Numeric: type = u" REAL NOT NULL DEFAULT 0"_qs; break;
        case FieldType::Integer:
        case FieldType::Logical: type = u" INTEGER NOT NULL DEFAULT 0"_qs; break;
        case FieldType::General: type = u" BLOB NOT NULL DEFAULT x''"_qs; break;
        }
        return quoteName(field.name) + type;
    }

    // AUTOINCREMENT: a row id is never given out twice, so a view holding the id of a row that
    // another connection deleted can never write over a newer row.
    QString rowIdDeclaration() const override
    {
        return quoteName(QLatin1String(kRowIdColumn)) + u" INTEGER PRIMARY KEY AUTOINCREMENT"_qs;
    }

    // Text parts order through their column's collation.
    QString createIndexSql(const QString& container, const QString& table, const QString& index,
                           const std::vector<IndexTerm>& terms) const override
    {
        QStringList parts;
        for (const IndexTerm& t : terms)
            parts << (t.display ? dateDisplaySql(quoteName(t.column), *t.display) : quoteName(t.column));
        return u"CREATE INDEX %1.%2 ON %3 (%4)"_qs
            .arg(quoteName(container), quoteName(index), quoteName(table), parts.join(u", "_qs));
    }

    QString dropIndexSql(const QString& container, const QString& index) const override
    {
        return u"DROP INDEX IF EXISTS %1.%2"_qs.arg(quoteName(container), quoteName(index));
    }

    // SQLite's own functions only: an index whose function changes is seen by SQLite as corrupt.
    QString dateDisplaySql(const QString& column, DateDisplay display) const override
    {
        const QString year = u"substr(%1, 1, 4)"_qs.arg(column);
        const QString month = u"substr(%1, 5, 2)"_qs.arg(column);
        const QString day = u"substr(%1, 7, 2)"_qs.arg(column);
        QString text;
        switch (display) {
        case DateDisplay::TaiwanYear:
            // printf's zero padding puts a minus sign before three digits, as the display does.
            text = u"printf('%04d', CAST(%1 AS INTEGER) - 1911) || '.' || %2 || '.' || %3"_qs
                       .arg(year, month, day);
            break;
        case DateDisplay::MonthDayYear: text = u"%2 || '/' || %3 || '/' || %1"_qs.arg(year, month, day); break;
        case DateDisplay::YearMonthDay: text = u"%1 || '/' || %2 || '/' || %3"_qs.arg(year, month, day); break;
        case DateDisplay::DayMonthYear: text = u"%3 || '/' || %2 || '/' || %1"_qs.arg(year, month, day); break;
        }
        return u"(CASE WHEN length(%1) < 8 THEN '          ' ELSE %2 END)"_qs.arg(column, text);
    }

    QString orderSql(const QString& column, FieldType) const override { return column; }

    QString insertSql(const QString& table, const QStringList& columns) const override
    {
        QStringList quoted;
        for (const QString& c : columns)
            quoted << quoteName(c);
        return u"INSERT INTO %1 (%2) VALUES (%3)"_qs
            .arg(table, quoted.join(u','), QStringList(columns.size(), u"?"_qs).join(u','));
    }

    // Row ids come from the one writer of the file, one after the other: no other connection can
    // insert between the rows of one statement.
    QString insertRowsSql(const QString& table, const QStringList& columns, int rows) const override
    {
        QStringList quoted;
        for (const QString& c : columns)
            quoted << quoteName(c);
        const QString one = u'(' + QStringList(columns.size(), u"?"_qs).join(u',') + u')';
        return u"INSERT INTO %1 (%2) VALUES %3"_qs.arg(table, quoted.join(u','), QStringList(rows, one).join(u','));
    }

    // BEGIN IMMEDIATE holds every attached file until the end of the transaction.
    QString forUpdateSql() const override { return {}; }

    QString entryOrderSql(bool hasRowIdColumn) const override
    {
        return hasRowIdColumn ? quoteName(QLatin1String(kRowIdColumn)) : u"rowid"_qs;
    }

private:
    // SQLite's backup of one database of `source` into one of `target`, all pages in one step, so
    // the source is read under one read lock and the copy is one commit's state. A writer holding
    // the source or the target is waited for up to the busy timeout.
    Status runBackup(sqlite3* target, const QString& targetName, sqlite3* source, const QString& sourceName = u"main"_qs)
    {
        const QByteArray to = targetName.toUtf8();
        const QByteArray from = sourceName.toUtf8();
        sqlite3_backup* backup = sqlite3_backup_init(target, to.constData(), source, from.constData());
        if (!backup)
            return errorFrom(target, sqlite3_errcode(target));
        int rc = SQLITE_OK;
        for (int waited = 0;; waited += kBackupWaitMs) {
            rc = sqlite3_backup_step(backup, -1);
            if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || waited >= busyTimeoutMs_)
                break;
            sqlite3_sleep(kBackupWaitMs);
        }
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            return errorFrom(target, rc);
        return {};
    }

    // Whole copies of databases of `conn`, each as one commit left it: one read transaction over
    // all of them keeps every writer from committing (a writer needs the file to itself) until the
    // last is read. The bytes are read through SQLite's own handle of each file, never a handle of
    // ours: closing another handle of the file would drop the locks this process holds on it.
    // Each copy is written beside its file, takes the mode of the database file, and is renamed
    // into place only when every copy is whole.
    Status copyUnderReadLock(sqlite3* conn, const std::vector<std::pair<QByteArray, QString>>& copies)
    {
        const auto run = [conn](const QByteArray& sql) -> Status {
            const int rc = sqlite3_exec(conn, sql.constData(), nullptr, nullptr, nullptr);
            return rc == SQLITE_OK ? Status() : Status(errorFrom(conn, rc));
        };
        const auto part = [](const QString& file) { return file + u".part"_qs; };
        if (Status s = run("BEGIN"); !s)
            return s;
        Status s = [&]() -> Status {
            // The first read of each takes its shared lock, after playing back a crashed commit.
            for (const auto& [name, file] : copies) {
                QByteArray quoted = name;
                quoted.replace('"', "\"\"");
                if (Status r = run("SELECT count(*) FROM \"" + quoted + "\".sqlite_schema"); !r)
                    return r;
            }
            for (const auto& [name, file] : copies)
                if (Status c = copyOpenFile(conn, name, part(file)); !c)
                    return c;
            return {};
        }();
        if (!sqlite3_get_autocommit(conn))
            (void)run("ROLLBACK");
        for (const auto& [name, file] : copies) {
            if (!s) {
                QFile::remove(part(file));
                continue;
            }
            std::error_code ec;
            std::filesystem::rename(QFile::encodeName(part(file)).toStdString(), QFile::encodeName(file).toStdString(), ec);
            if (ec) {
                QFile::remove(part(file));
                s = errors::engine(u"cannot replace %1: %2"_qs.arg(file, QString::fromStdString(ec.message())));
            }
        }
        return s;
    }

    // The whole file of database `name` of `conn` into `target`, read through SQLite's handle.
    static Status copyOpenFile(sqlite3* conn, const QByteArray& name, const QString& target)
    {
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(conn, name.constData(), SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
            || !file->pMethods)
            return errors::engine(u"no file for %1"_qs.arg(QString::fromUtf8(name)));
        sqlite3_int64 size = 0;
        if (int rc = file->pMethods->xFileSize(file, &size); rc != SQLITE_OK)
            return errorFrom(conn, rc);
        const QByteArray path = QFile::encodeName(target);
        ::unlink(path.constData());
        const int out = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out < 0)
            return errors::engine(u"cannot write %1: %2"_qs.arg(target, QString::fromLocal8Bit(std::strerror(errno))));
        Status s;
        std::vector<char> buffer(kCopyChunk);
        for (sqlite3_int64 at = 0; at < size && s;) {
            const int n = int(std::min<sqlite3_int64>(sqlite3_int64(buffer.size()), size - at));
            if (int rc = file->pMethods->xRead(file, buffer.data(), n, at); rc != SQLITE_OK) {
                s = errorFrom(conn, rc);
                break;
            }
            for (int done = 0; done < n;) {
                const ssize_t w = ::write(out, buffer.data() + done, size_t(n - done));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0) {
                    s = errors::engine(u"cannot write %1: %2"_qs.arg(target, QString::fromLocal8Bit(std::strerror(errno))));
                    break;
                }
                done += int(w);
            }
            at += n;
        }
        // The copy is readable by whoever may read the database file, and by nobody else.
        const char* source = sqlite3_db_filename(conn, name.constData());
        struct stat st {};
        if (s && source && *source && ::stat(source, &st) == 0 && ::fchmod(out, st.st_mode & 07777) != 0)
            s = errors::engine(u"cannot set the mode of %1"_qs.arg(target));
        if (::close(out) != 0 && s)
            s = errors::engine(u"cannot write %1"_qs.arg(target));
        if (!s)
            ::unlink(path.constData());
        return s;
    }

    static constexpr size_t kCopyChunk = size_t(1) << 20;
    static constexpr int kBackupWaitMs = 20;

    Status setJournalMode(const QString& container)
    {
        auto stmt = prepare(u"PRAGMA %1.journal_mode=DELETE"_qs.arg(quoteName(container)));
        if (!stmt)
            return stmt.error();
        auto r = (*stmt)->step();
        if (!r)
            return r.error();
        const QString mode = (*stmt)->columnText(0);
        if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
            return errors::engine(u"%1 stays in journal mode %2"_qs.arg(container, mode));
        return {};
    }

    sqlite3* db_;
    SqliteWorkFile workFile_;
    int busyTimeoutMs_ = 0;
};

} // namespace

QString sqliteContainerFile(const QString& folder, const QString& container)
{
    return QDir(folder).filePath(container + u".db"_qs);
}

namespace {

// A statement that writes several rows keeps the pages it changes in a statement journal, so that a
// refused row takes back only that statement. SQLite spills such a journal past 64 KiB to a
// temporary file: a batch of rows touching a few dozen index pages then costs two writes a page. Up
// to 1 MiB stays in memory. It is a process-wide setting, taken only before SQLite's first use.
void keepStatementJournalsInMemory()
{
    static const bool once = [] {
        sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 1 << 20);
        return true;
    }();
    (void)once;
}

} // namespace

Result<std::unique_ptr<Engine>> openSqliteEngine(const SqliteOptions& options)
{
    keepStatementJournalsInMemory();
    auto workFile = SqliteWorkFile::create(options.workFolder);
    if (!workFile)
        return workFile.error();

    // The connection is used from one thread only, so SQLite need not lock around every call.
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(workFile->path()).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        Error e = errorFrom(db, rc);
        sqlite3_close_v2(db);
        return e;
    }
    auto engine = std::make_unique<SqliteEngine>(db, std::move(workFile).value());
    if (Status s = engine->setUp(options.busyTimeoutMs); !s)
        return s.error();
    return std::unique_ptr<Engine>(std::move(engine));
}

} // namespace deruriro::db
