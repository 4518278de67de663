#include "platform/db/pg_engine.h"

#include "platform/db/errors.h"
#include "platform/db/pg_common.h"
#include "platform/text/big5_table.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

namespace deruriro::db {
namespace {

// The space of the data layer's advisory locks; the key within it names a container's schema
// (0 is the installation of the support functions).
constexpr int kLockSpace = 0x44525552;
constexpr int kSupportVersion = 2;
constexpr const char* kSupportSchema = "deruriro";
constexpr const char* kWorkSchema = "pg_temp";

using ResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

ResultPtr wrap(PGresult* r) { return ResultPtr(r, &PQclear); }

bool succeeded(const PGresult* r)
{
    const ExecStatusType s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

// FNV-1a: the same key for a schema on every workstation and in every run.
int lockKey(const QString& schema)
{
    quint32 h = 2166136261u;
    for (const char c : schema.toLower().toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return int(h & 0x7fffffff) | 1; // never 0, the key of the installation
}

// The Big5 (code page 950) bytes of every character of the basic plane, two for each code point
// (a single-byte code followed by 0, and 0 0 where the code page holds no such character); and the
// characters of the single-byte codes above ASCII.
struct Big5Table {
    QByteArray codes;
    QString singles;
};

const Big5Table& big5Table()
{
    static const Big5Table table = [] {
        Big5Table t;
        t.codes = QByteArray(0x20000, '\0');
        for (char32_t u = 0x80; u < 0x10000; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF)
                continue;
            const std::uint16_t code = text::detail::big5Code(char16_t(u));
            if (code == 0)
                continue;
            if (code > 0xFF) {
                t.codes[2 * u] = char(code >> 8);
                t.codes[2 * u + 1] = char(code & 0xFF);
            } else {
                t.codes[2 * u] = char(code);
                t.singles += QChar(char16_t(u));
            }
        }
        return t;
    }();
    return table;
}

QString supportVersion()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(big5Table().codes);
    return u"%1:%2"_qs.arg(kSupportVersion).arg(QString::fromLatin1(hash.result().toHex().left(16)));
}

// The key of a text in Big5 byte order, trailing blanks not counting: ASCII as it is, a character
// of the code page as its bytes (a single-byte code followed by 0), any other character after all of
// them, by code point. The code page is the program's own table, carried in the function, so the
// order is the one the program sorts by whatever the server's conversions hold.
QString keyFunction()
{
    return uR"SQL(CREATE OR REPLACE FUNCTION deruriro.big5key(t text) RETURNS bytea
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $fn$
DECLARE
    s text := rtrim(t, ' ');
    k bytea := '\x'::bytea;
    b bytea;
    u integer;
BEGIN
    IF octet_length(s) = length(s) THEN
        RETURN convert_to(s, 'UTF8');
    END IF;
    FOR i IN 1 .. length(s) LOOP
        u := ascii(substr(s, i, 1));
        IF u < 128 THEN
            k := k || set_byte('\x00'::bytea, 0, u);
            CONTINUE;
        END IF;
        IF u < 65536 THEN
            b := substring('\x%1'::bytea FROM 2 * u + 1 FOR 2);
            IF b <> '\x0000'::bytea THEN
                k := k || b;
                CONTINUE;
            END IF;
        END IF;
        k := k || '\xffff'::bytea || substring(int4send(u) FROM 2 FOR 3);
    END LOOP;
    RETURN k;
END
$fn$)SQL"_qs
        .arg(QString::fromLatin1(big5Table().codes.toHex()));
}

// A text cut to that many Big5 bytes at a character boundary; a character the code page cannot hold
// counts two bytes.
QString cutToWidthFunction()
{
    return uR"SQL(CREATE OR REPLACE FUNCTION deruriro.cut_to_width(t text, n integer) RETURNS deruriro.big5text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $fn$
DECLARE
    w integer := 0;
    c text;
    cw integer;
BEGIN
    FOR i IN 1 .. length(t) LOOP
        c := substr(t, i, 1);
        cw := CASE WHEN ascii(c) < 128 OR position(c IN $s$%1$s$) > 0 THEN 1 ELSE 2 END;
        IF w + cw > n THEN
            RETURN substr(t, 1, i - 1);
        END IF;
        w := w + cw;
    END LOOP;
    RETURN t;
END
$fn$)SQL"_qs
        .arg(big5Table().singles);
}

class PgEngine;

class PgStatement final : public StatementImpl {
public:
    PgStatement(PgEngine& engine, QByteArray name, QByteArray sql, int parameters);
    ~PgStatement() override;

    void bindText(int i, const QString& s) override { set(i, s.toUtf8(), 0); }
    void bindUtf8(int i, QByteArrayView utf8) override { set(i, utf8.toByteArray(), 0); }
    void bindReal(int i, double v) override { set(i, QByteArray::number(v, 'g', 17), 0); }
    void bindInteger(int i, qint64 v) override { set(i, QByteArray::number(v), 0); }
    void bindBlob(int i, const QByteArray& b) override { set(i, b, 1); }

    Result<bool> step() override;
    void reset() override
    {
        result_.reset();
        executed_ = false;
        row_ = -1;
    }
    int columnCount() const override { return result_ ? PQnfields(result_.get()) : 0; }
    QString columnName(int c) const override
    {
        return result_ ? QString::fromUtf8(PQfname(result_.get(), c)) : QString();
    }
    QString columnText(int c) const override
    {
        if (!onRow() || PQgetisnull(result_.get(), row_, c))
            return {};
        const char* v = PQgetvalue(result_.get(), row_, c);
        if (pg::isRealType(PQftype(result_.get(), c)))
            return pg::realText(std::strtod(v, nullptr));
        return QString::fromUtf8(v, PQgetlength(result_.get(), row_, c));
    }
    QByteArrayView columnUtf8(int c) const override
    {
        if (!onRow() || PQgetisnull(result_.get(), row_, c))
            return {};
        return QByteArrayView(PQgetvalue(result_.get(), row_, c), PQgetlength(result_.get(), row_, c));
    }
    double columnReal(int c) const override
    {
        return onRow() && !PQgetisnull(result_.get(), row_, c) ? std::strtod(PQgetvalue(result_.get(), row_, c), nullptr)
                                                               : 0.0;
    }
    qint64 columnInteger(int c) const override
    {
        if (!onRow() || PQgetisnull(result_.get(), row_, c))
            return 0;
        const char* v = PQgetvalue(result_.get(), row_, c);
        if (v[0] == 't' && v[1] == '\0')
            return 1; // a boolean
        if (pg::isRealType(PQftype(result_.get(), c)))
            return qint64(std::strtod(v, nullptr));
        return std::strtoll(v, nullptr, 10);
    }
    QByteArray columnBlob(int c) const override
    {
        if (!onRow() || PQgetisnull(result_.get(), row_, c))
            return {};
        const char* v = PQgetvalue(result_.get(), row_, c);
        if (PQftype(result_.get(), c) != 17) // bytea
            return QByteArray(v, PQgetlength(result_.get(), row_, c));
        size_t n = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(v), &n);
        QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return out;
    }
    qint64 lastInsertRowId() const override { return lastRowId_; }
    int changes() const override { return changes_; }

private:
    void set(int i, QByteArray value, int format)
    {
        if (i < 1 || i > int(values_.size()))
            return; // SQLite ignores a parameter the statement does not have, too
        values_[size_t(i - 1)] = std::move(value);
        bound_[size_t(i - 1)] = true;
        formats_[size_t(i - 1)] = format;
    }
    bool onRow() const { return result_ && row_ >= 0 && row_ < PQntuples(result_.get()); }

    PgEngine& engine_;
    QByteArray name_;
    QByteArray sql_;
    quint64 connection_; // the engine's connection it is prepared on
    std::vector<QByteArray> values_;
    std::vector<bool> bound_;
    std::vector<int> formats_;
    ResultPtr result_{nullptr, &PQclear};
    bool executed_ = false;
    int row_ = -1;
    qint64 lastRowId_ = 0;
    int changes_ = 0;
};

class PgEngine final : public Engine {
public:
    PgEngine(PGconn* conn, pg::ConnectValues values, int busyTimeoutMs)
        : conn_(conn), values_(std::move(values)), busyTimeoutMs_(busyTimeoutMs),
          run_(QByteArray::number(QRandomGenerator::system()->generate64(), 16)
               + QByteArray::number(QRandomGenerator::system()->generate64(), 16))
    {
    }
    ~PgEngine() override
    {
        if (PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) == PQTRANS_IDLE && serial_ > 0)
            wrap(PQexec(conn_, "DELETE FROM deruriro.commit_marks WHERE run = '" + run_ + "'"));
        PQfinish(conn_);
    }

    EngineKind kind() const override { return EngineKind::PostgreSql; }
    PGconn* conn() const { return conn_; }
    // Which connection statements are prepared on: a new one after a commit whose answer was lost.
    quint64 connection() const { return connection_; }

    Status setUp()
    {
        auto encoding = query("SELECT current_setting('server_encoding')");
        if (!encoding)
            return encoding.error();
        if (QByteArray(PQgetvalue(encoding->get(), 0, 0)) != "UTF8")
            return Error{ErrorKind::Engine, QCoreApplication::translate("db::pg_engine", "資料庫的編碼須為 UTF8"),
                         u"server_encoding %1"_qs.arg(QString::fromUtf8(PQgetvalue(encoding->get(), 0, 0)))};
        if (Status s = sessionSettings(); !s)
            return s;
        if (Status s = installSupport(); !s)
            return s;
        if (Status s = installCommitMarks(); !s)
            return s;
        if (Status s = noteSession(); !s)
            return s;
        return setSearchPath();
    }

    // Names of statements the server still holds for a statement that is gone; sent away once no
    // transaction is open, since a failed transaction refuses every other command.
    void forget(const QByteArray& name) { unused_.push_back(name); }

    void releaseUnused()
    {
        if (unused_.empty() || PQtransactionStatus(conn_) != PQTRANS_IDLE)
            return;
        QByteArray sql;
        for (const QByteArray& name : unused_)
            sql += "DEALLOCATE \"" + name + "\";";
        unused_.clear();
        wrap(PQexec(conn_, sql.constData()));
    }

    // -- connection

    Status attach(const QString& container, const QString& location) override
    {
        const QString schema = location.toLower();
        if (schema.isEmpty() || schema == QLatin1String(kSupportSchema) || schema.startsWith(u"pg_"))
            return errors::definition(u"schema '%1'"_qs.arg(location));
        auto exists = storageExists(schema);
        if (!exists)
            return exists.error();
        if (!*exists) {
            if (Status s = command(u"CREATE SCHEMA IF NOT EXISTS %1"_qs.arg(quoteName(schema))); !s) {
                // Another workstation may have made it at the same moment.
                auto again = storageExists(schema);
                if (!again || !*again)
                    return s;
            }
        }
        schemas_[container.toUpper()] = schema;
        order_.push_back(container.toUpper());
        return setSearchPath();
    }

    Status detach(const QString& container) override
    {
        schemas_.erase(container.toUpper());
        std::erase(order_, container.toUpper());
        return setSearchPath();
    }

    Status execute(const QString& sql) override
    {
        releaseUnused();
        return command(sql);
    }

    Result<std::unique_ptr<StatementImpl>> prepare(const QString& sql) override
    {
        releaseUnused();
        const pg::Translated t = pg::translate(sql);
        if (t.several)
            return errors::engine(u"more than one statement [%1]"_qs.arg(sql));
        if (t.sql.trimmed().isEmpty())
            return errors::engine(u"empty statement"_qs);
        QByteArray name = "d" + QByteArray::number(++statements_);
        ResultPtr r = wrap(PQprepare(conn_, name.constData(), t.sql.constData(), 0, nullptr));
        if (!succeeded(r.get())) {
            Error e = pg::errorOf(conn_, r.get());
            e.detail += u" ["_qs + sql + u"]"_qs;
            return e;
        }
        return std::unique_ptr<StatementImpl>(std::make_unique<PgStatement>(*this, std::move(name), t.sql, t.parameters));
    }

    // Writers of the same containers take turns, as SQLite's BEGIN IMMEDIATE makes them: one
    // advisory lock per attached container, in one order on every workstation.
    Status begin() override
    {
        releaseUnused();
        std::vector<int> keys;
        for (const auto& [container, schema] : schemas_)
            keys.push_back(lockKey(schema));
        std::sort(keys.begin(), keys.end());
        QString sql = u"BEGIN"_qs;
        if (!keys.empty()) {
            QStringList locks;
            for (int k : keys)
                locks << u"pg_advisory_xact_lock(%1, %2)"_qs.arg(kLockSpace).arg(k);
            sql += u"; SELECT "_qs + locks.join(u", "_qs);
        }
        Status s = command(sql);
        if (!s)
            rollback();
        return s;
    }

    // The commit's own mark is written in the transaction, in the same message as the COMMIT, so a
    // commit whose answer never came (the connection lost on the way) is told stored or not from a
    // new connection, which then takes the lost one's place.
    Status commit() override
    {
        if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
            rollback();
            return errors::transactionEnded();
        }
        const qint64 serial = ++serial_;
        const QByteArray sql = "INSERT INTO deruriro.commit_marks (run, serial) VALUES ('" + run_ + "', "
                               + QByteArray::number(serial) + ") ON CONFLICT (run) DO UPDATE SET serial = EXCLUDED.serial; COMMIT";
        ResultPtr r = wrap(PQexec(conn_, sql.constData()));
        if (!succeeded(r.get())) {
            Error cause = pg::errorOf(conn_, r.get());
            if (PQstatus(conn_) != CONNECTION_OK)
                return outcomeOfLostCommit(serial, cause);
            return cause;
        }
        // A transaction that failed on the way is rolled back by its COMMIT.
        if (QByteArray(PQcmdStatus(r.get())) != "COMMIT")
            return errors::transactionEnded();
        return {};
    }

    void rollback() override
    {
        // A lost connection took its transaction with it.
        if (PQtransactionStatus(conn_) == PQTRANS_IDLE || PQstatus(conn_) != CONNECTION_OK)
            return;
        ResultPtr r = wrap(PQexec(conn_, "ROLLBACK"));
        if (!succeeded(r.get()))
            qCritical("rollback failed: %s", PQerrorMessage(conn_));
    }

    // A transaction a failed statement spoilt stores nothing more: it counts as ended.
    bool inTransaction() const override
    {
        const PGTransactionStatusType s = PQtransactionStatus(conn_);
        return s == PQTRANS_INTRANS || s == PQTRANS_ACTIVE;
    }

    // -- what a container holds

    Result<bool> tableExists(const QString& container, const QString& table) override
    {
        auto r = query(
            "SELECT count(*) FROM pg_catalog.pg_class c WHERE c.relkind IN ('r', 'p') AND c.relname = $2::text "
            "AND c.relnamespace = " + namespaceOf("$1"),
            {schemaOf(container).toUtf8(), table.toLower().toUtf8()});
        if (!r)
            return r.error();
        return std::atoll(PQgetvalue(r->get(), 0, 0)) > 0;
    }

    Result<QStringList> tableNames(const QString& container) override
    {
        auto r = query("SELECT c.relname FROM pg_catalog.pg_class c WHERE c.relkind IN ('r', 'p') AND c.relnamespace = "
                           + namespaceOf("$1") + " ORDER BY c.oid",
                       {schemaOf(container).toUtf8()});
        if (!r)
            return r.error();
        QStringList names;
        for (int i = 0; i < PQntuples(r->get()); ++i)
            names << QString::fromUtf8(PQgetvalue(r->get(), i, 0));
        return names;
    }

    Result<std::vector<StoredColumn>> storedColumns(const QString& container, const QString& table) override
    {
        auto r = query("SELECT a.attname, CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE t.oid END "
                       "FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                       "JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
                       "WHERE c.relname = $2::text AND c.relnamespace = " + namespaceOf("$1")
                           + " AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
                       {schemaOf(container).toUtf8(), table.toLower().toUtf8()});
        if (!r)
            return r.error();
        std::vector<StoredColumn> columns;
        for (int i = 0; i < PQntuples(r->get()); ++i) {
            const Oid type = Oid(std::strtoul(PQgetvalue(r->get(), i, 1), nullptr, 10));
            FieldType kind = FieldType::Memo;
            if (type == 20 || type == 21 || type == 23 || type == 16) // int8, int2, int4, bool
                kind = FieldType::Integer;
            else if (pg::isRealType(type))
                kind = FieldType::Numeric;
            else if (type == 17) // bytea
                kind = FieldType::General;
            columns.push_back({QString::fromUtf8(PQgetvalue(r->get(), i, 0)), kind});
        }
        return columns;
    }

    Result<qint64> rowIdHighWater(const QString& container, const QString& table) override
    {
        const QString qualified = qualifiedTable(container, table);
        auto r = query(u"SELECT greatest(coalesce(pg_catalog.pg_sequence_last_value("
                                      "pg_catalog.pg_get_serial_sequence($1::text, '_rid')::regclass), 0), "
                                      "coalesce((SELECT max(%1) FROM %2), 0))"_qs
                           .arg(quoteName(QLatin1String(kRowIdColumn)), qualified)
                           .toUtf8(),
                       {qualified.toUtf8()});
        if (!r)
            return r.error();
        return qint64(std::atoll(PQgetvalue(r->get(), 0, 0)));
    }

    // Only ever lifted: an id once given out stays used.
    Status setRowIdHighWater(const QString& container, const QString& table, qint64 rowId) override
    {
        auto high = rowIdHighWater(container, table);
        if (!high)
            return high.error();
        const qint64 to = std::max(*high, rowId);
        auto r = query("SELECT pg_catalog.setval(pg_catalog.pg_get_serial_sequence($1::text, '_rid'), "
                       "greatest($2::bigint, 1), $2::bigint > 0)",
                       {qualifiedTable(container, table).toUtf8(), QByteArray::number(to)});
        if (!r)
            return r.error();
        return {};
    }

    // -- storage

    QString storageLocation(const QString&, const QString& container) const override { return container.toLower(); }
    QString stagingLocation(const QString& location) const override { return location.toLower() + u"_building"_qs; }

    Result<bool> storageExists(const QString& location) override
    {
        auto r = query("SELECT count(*) FROM pg_catalog.pg_namespace WHERE nspname = $1::text", {location.toLower().toUtf8()});
        if (!r)
            return r.error();
        return std::atoll(PQgetvalue(r->get(), 0, 0)) > 0;
    }

    // A schema of the server is no file: its copies go row by row through the connection.
    bool copiesFiles() const override { return false; }
    Status copyToFile(const QString& container, const QString&) override { return noFileCopy(container); }
    Status copyToFiles(const std::vector<std::pair<QString, QString>>& containerFiles) override
    {
        return noFileCopy(containerFiles.empty() ? QString() : containerFiles.front().first);
    }
    Status copyFromFile(const QString&, const QString& container) override { return noFileCopy(container); }
    Status copyStorageToFile(const QString& location, const QString&) override { return noFileCopy(location); }

    Status removeStorage(const QString& location) override
    {
        return command(u"DROP SCHEMA IF EXISTS %1 CASCADE"_qs.arg(quoteName(location)));
    }

    // One transaction that waits for every writer of the container being replaced.
    Status replaceStorage(const QString& from, const QString& to) override
    {
        const QString sql = u"BEGIN; SELECT pg_advisory_xact_lock(%1, %2), pg_advisory_xact_lock(%1, %3); "
                                           "DROP SCHEMA IF EXISTS %4 CASCADE; ALTER SCHEMA %5 RENAME TO %4; COMMIT"_qs
                                .arg(kLockSpace)
                                .arg(std::min(lockKey(from), lockKey(to)))
                                .arg(std::max(lockKey(from), lockKey(to)))
                                .arg(quoteName(to), quoteName(from));
        Status s = command(sql);
        if (!s)
            rollback();
        return s;
    }

    // -- dialect

    QString workContainer() const override { return QLatin1String(kWorkSchema); }

    // Names are kept in lower case, so statements that write them bare (view filters) find them.
    QString quoteName(const QString& name) const override
    {
        QString q = name.toLower();
        q.replace(u'"', u"\"\""_qs);
        return u'"' + q + u'"';
    }

    QString qualifiedTable(const QString& container, const QString& table) const override
    {
        return quoteName(schemaOf(container)) + u'.' + quoteName(table);
    }

    QString columnDeclaration(const FieldDef& field) const override
    {
        QString type;
        switch (field.type) {
        case FieldType::Character:
        case FieldType::Memo: type = u" deruriro.big5text NOT NULL DEFAULT ''"_qs; break;
        case FieldType::Date:
        case FieldType::DateTime: type = u" text COLLATE \"C\" NOT NULL DEFAULT ''"_qs; break;
        case FieldType::Numeric: type = u" double precision NOT NULL DEFAULT 0"_qs; break;
        case FieldType::Integer:
        case FieldType::Logical: type = u" integer NOT NULL DEFAULT 0"_qs; break;
        case FieldType::General: type = u" bytea NOT NULL DEFAULT '\\x'::bytea"_qs; break;
        }
        return quoteName(field.name) + type;
    }

    // An identity is never given out twice, even after the row that had it is deleted.
    QString rowIdDeclaration() const override
    {
        return quoteName(QLatin1String(kRowIdColumn)) + u" bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"_qs;
    }

    QString createIndexSql(const QString& container, const QString& table, const QString& index,
                           const std::vector<IndexTerm>& terms) const override
    {
        QStringList parts;
        for (const IndexTerm& t : terms)
            parts << (t.display ? dateDisplaySql(quoteName(t.column), *t.display) : orderSql(quoteName(t.column), t.type));
        return u"CREATE INDEX %1 ON %2 (%3)"_qs
            .arg(quoteName(index), qualifiedTable(container, table), parts.join(u", "_qs));
    }

    QString dropIndexSql(const QString& container, const QString& index) const override
    {
        return u"DROP INDEX IF EXISTS %1.%2"_qs.arg(quoteName(schemaOf(container)), quoteName(index));
    }

    QString dateDisplaySql(const QString& column, DateDisplay display) const override
    {
        const QString yearNumber = u"CAST(substr(%1, 1, 4) AS integer)"_qs.arg(column);
        const QString year = u"substr(%1, 1, 4)"_qs.arg(column);
        const QString month = u"substr(%1, 5, 2)"_qs.arg(column);
        const QString day = u"substr(%1, 7, 2)"_qs.arg(column);
        QString text;
        switch (display) {
        case DateDisplay::TaiwanYear: {
            // Four digits; before 1912 a minus sign and at least three, as the display writes them.
            const QString taiwan =
                u"(CASE WHEN %1 >= 1911 THEN lpad(CAST(%1 - 1911 AS text), 4, '0') "
                               "WHEN %1 > 1811 THEN '-' || lpad(CAST(1911 - %1 AS text), 3, '0') "
                               "ELSE CAST(%1 - 1911 AS text) END)"_qs
                    .arg(yearNumber);
            text = u"%1 || '.' || %2 || '.' || %3"_qs.arg(taiwan, month, day);
            break;
        }
        case DateDisplay::MonthDayYear: text = u"%2 || '/' || %3 || '/' || %1"_qs.arg(year, month, day); break;
        case DateDisplay::YearMonthDay: text = u"%1 || '/' || %2 || '/' || %3"_qs.arg(year, month, day); break;
        case DateDisplay::DayMonthYear: text = u"%3 || '/' || %2 || '/' || %1"_qs.arg(year, month, day); break;
        }
        return u"(CASE WHEN length(%1) < 8 THEN '          ' ELSE %2 END)"_qs.arg(column, text);
    }

    QString orderSql(const QString& column, FieldType type) const override
    {
        if (type == FieldType::Character || type == FieldType::Memo)
            return u"deruriro.big5key(%1)"_qs.arg(column);
        return column;
    }

    QString insertSql(const QString& table, const QStringList& columns) const override
    {
        QStringList quoted;
        for (const QString& c : columns)
            quoted << quoteName(c);
        return u"INSERT INTO %1 (%2) VALUES (%3) RETURNING %4"_qs
            .arg(table, quoted.join(u','), QStringList(columns.size(), u"?"_qs).join(u','),
                 quoteName(QLatin1String(kRowIdColumn)));
    }

    // The rows of one VALUES list take their identity values in the list's order; another
    // session's may fall between them, so no row learns its own (insertRowsSql stays empty).
    QString insertRowsInOrderSql(const QString& table, const QStringList& columns, int rows) const override
    {
        QStringList quoted;
        for (const QString& c : columns)
            quoted << quoteName(c);
        const QString one = u'(' + QStringList(columns.size(), u"?"_qs).join(u',') + u')';
        return u"INSERT INTO %1 (%2) VALUES %3"_qs.arg(table, quoted.join(u','), QStringList(rows, one).join(u','));
    }

    QString forUpdateSql() const override { return u" FOR UPDATE"_qs; }

    QString entryOrderSql(bool hasRowIdColumn) const override
    {
        return hasRowIdColumn ? quoteName(QLatin1String(kRowIdColumn)) : u"ctid"_qs;
    }

private:
    static Status noFileCopy(const QString& container)
    {
        return errors::engine(u"%1 is kept on the server, not in a file"_qs.arg(container));
    }

    QString schemaOf(const QString& container) const
    {
        if (container.compare(QLatin1String(kWorkSchema), Qt::CaseInsensitive) == 0)
            return QLatin1String(kWorkSchema);
        const auto it = schemas_.find(container.toUpper());
        return it == schemas_.end() ? container.toLower() : it->second;
    }

    // The oid of the schema named by a parameter; the work container is this connection's own.
    static QByteArray namespaceOf(const char* parameter)
    {
        return QByteArray("(CASE WHEN ") + parameter + "::text = 'pg_temp' THEN pg_catalog.pg_my_temp_schema() "
               "ELSE (SELECT n.oid FROM pg_catalog.pg_namespace n WHERE n.nspname = " + parameter + "::text) END)";
    }

    Status command(const QString& sql)
    {
        ResultPtr r = wrap(PQexec(conn_, sql.toUtf8().constData()));
        if (!succeeded(r.get()))
            return pg::errorOf(conn_, r.get());
        return {};
    }

    // A statement of the engine's own with its parameters as texts; the whole answer.
    Result<ResultPtr> query(const QByteArray& sql, const std::vector<QByteArray>& parameters = {})
    {
        std::vector<const char*> values;
        for (const QByteArray& p : parameters)
            values.push_back(p.constData());
        ResultPtr r = wrap(PQexecParams(conn_, sql.constData(), int(values.size()), nullptr, values.data(), nullptr,
                                        nullptr, 0));
        if (!succeeded(r.get()))
            return pg::errorOf(conn_, r.get());
        return r;
    }

    // The attached containers' schemas in the order attached, after the support schema; the
    // connection's temporary tables come first of all, as SQLite's main file does.
    Status setSearchPath()
    {
        QStringList path{quoteName(QLatin1String(kSupportSchema))};
        for (const QString& c : order_)
            path << quoteName(schemas_.at(c));
        auto r = query("SELECT pg_catalog.set_config('search_path', $1::text, false)", {path.join(u',').toUtf8()});
        if (!r)
            return r.error();
        return {};
    }

    // The domain, its operators and the functions the data layer's SQL calls, once per database
    // (and again when the code page table they carry changes, rebuilding the indexes that use it).
    Status installSupport()
    {
        const QString version = supportVersion();
        auto installed = installedVersion();
        if (!installed)
            return installed.error();
        if (*installed == version)
            return {};
        if (Status s = command(u"BEGIN; SELECT pg_advisory_xact_lock(%1, 0)"_qs.arg(kLockSpace)); !s) {
            rollback();
            return s;
        }
        Status s = [&]() -> Status {
            auto again = installedVersion();
            if (!again)
                return again.error();
            if (*again == version)
                return {};
            if (Status s = command(u"CREATE SCHEMA IF NOT EXISTS deruriro"_qs); !s)
                return s;
            auto domain = query("SELECT count(*) FROM pg_catalog.pg_type t JOIN pg_catalog.pg_namespace n ON n.oid = "
                                "t.typnamespace WHERE n.nspname = 'deruriro' AND t.typname = 'big5text'");
            if (!domain)
                return domain.error();
            const bool fresh = std::atoll(PQgetvalue(domain->get(), 0, 0)) == 0;
            if (fresh)
                if (Status s = command(u"CREATE DOMAIN deruriro.big5text AS text COLLATE \"C\""_qs); !s)
                    return s;
            for (const QString& sql : {keyFunction(), cutToWidthFunction(),
                                       u"CREATE OR REPLACE FUNCTION deruriro.begins_with(s text, p text) "
                                                      "RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS "
                                                      "$$SELECT starts_with(s COLLATE \"C\", rtrim(p, ' ') COLLATE \"C\")$$"_qs,
                                       u"CREATE OR REPLACE FUNCTION deruriro.contains_text(s text, p text) "
                                                      "RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS "
                                                      "$$SELECT strpos(s COLLATE \"C\", p COLLATE \"C\") > 0$$"_qs})
                if (Status s = command(sql); !s)
                    return s;
            const std::pair<const char*, const char*> operators[] = {
                {"=", "eq"}, {"<>", "ne"}, {"<", "lt"}, {"<=", "le"}, {">", "gt"}, {">=", "ge"}};
            for (const auto& [op, name] : operators) {
                if (Status s = command(u"CREATE OR REPLACE FUNCTION deruriro.big5_%1(a deruriro.big5text, "
                                                      "b deruriro.big5text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS "
                                                      "$$SELECT deruriro.big5key(a) %2 deruriro.big5key(b)$$"_qs
                                           .arg(QLatin1String(name), QLatin1String(op)));
                    !s)
                    return s;
                if (fresh)
                    if (Status s = command(u"CREATE OPERATOR deruriro.%1 (LEFTARG = deruriro.big5text, "
                                                          "RIGHTARG = deruriro.big5text, FUNCTION = deruriro.big5_%2)"_qs
                                               .arg(QLatin1String(op), QLatin1String(name)));
                        !s)
                        return s;
            }
            if (!installed->isEmpty())
                if (Status s = reindexKeys(); !s)
                    return s;
            return command(u"CREATE OR REPLACE FUNCTION deruriro.layer_version() RETURNS text LANGUAGE sql "
                                          "IMMUTABLE AS $$SELECT '%1'::text$$"_qs
                               .arg(version));
        }();
        if (!s) {
            rollback();
            return s;
        }
        // Before the commit marks exist: a plain COMMIT.
        if (Status c = command(u"COMMIT"_qs); !c) {
            rollback();
            return c;
        }
        return {};
    }

    Status sessionSettings()
    {
        return command(u"SET lock_timeout = %1; SET client_min_messages = warning; "
                                      "SET standard_conforming_strings = on"_qs
                           .arg(busyTimeoutMs_));
    }

    // The table of commit marks: one row per run, its last commit's serial.
    Status installCommitMarks()
    {
        auto there = query("SELECT pg_catalog.to_regclass('deruriro.commit_marks') IS NOT NULL");
        if (!there)
            return there.error();
        if (QByteArray(PQgetvalue(there->get(), 0, 0)) == "t")
            return {};
        Status s = command(u"BEGIN; SELECT pg_advisory_xact_lock(%1, 0); CREATE TABLE IF NOT EXISTS "
                                          "deruriro.commit_marks (run text PRIMARY KEY, serial bigint NOT NULL); COMMIT"_qs
                               .arg(kLockSpace));
        if (!s)
            rollback();
        return s;
    }

    // Which server session this connection is, so that a new connection can tell whether it still runs.
    Status noteSession()
    {
        auto r = query("SELECT pg_catalog.pg_backend_pid(), (extract(epoch FROM backend_start) * 1000000)::bigint "
                       "FROM pg_catalog.pg_stat_activity WHERE pid = pg_catalog.pg_backend_pid()");
        if (!r)
            return r.error();
        if (PQntuples(r->get()) == 1) {
            backendPid_ = PQgetvalue(r->get(), 0, 0);
            backendStart_ = PQgetvalue(r->get(), 0, 1);
        }
        return {};
    }

    enum class Verdict { Stored, NotStored, Pending };

    // What a new connection learns of the lost one's commit `serial`: its mark is there, or it is
    // not and the lost session has ended (a session still running may be committing yet: it is
    // asked to end, and asked again).
    Verdict verdict(PGconn* fresh, qint64 serial)
    {
        const auto ask = [fresh](const char* sql, std::vector<QByteArray> parameters) {
            std::vector<const char*> values;
            for (const QByteArray& p : parameters)
                values.push_back(p.constData());
            return wrap(PQexecParams(fresh, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
        };
        ResultPtr mark = ask("SELECT serial FROM deruriro.commit_marks WHERE run = $1", {run_});
        if (!succeeded(mark.get()))
            return Verdict::Pending;
        if (PQntuples(mark.get()) == 1 && std::atoll(PQgetvalue(mark.get(), 0, 0)) >= serial)
            return Verdict::Stored;
        if (backendPid_.isEmpty())
            return Verdict::Pending;
        ResultPtr alive = ask("SELECT count(*) FROM pg_catalog.pg_stat_activity WHERE pid = $1::integer AND "
                              "(extract(epoch FROM backend_start) * 1000000)::bigint = $2::bigint",
                              {backendPid_, backendStart_});
        if (!succeeded(alive.get()))
            return Verdict::Pending;
        if (QByteArray(PQgetvalue(alive.get(), 0, 0)) == "0")
            return Verdict::NotStored;
        ask("SELECT pg_catalog.pg_terminate_backend($1::integer)", {backendPid_});
        return Verdict::Pending;
    }

    // Reconnects until the outcome of the lost commit is known or the wait is over; a connection
    // that learnt it takes the lost one's place (the run's work tables are gone with the old one).
    Status outcomeOfLostCommit(qint64 serial, const Error& cause)
    {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(busyTimeoutMs_, kReconnectMs));
        for (;;) {
            if (auto fresh = pg::connect(values_); fresh) {
                const Verdict v = verdict(*fresh, serial);
                if (v != Verdict::Pending) {
                    PQfinish(conn_);
                    conn_ = *fresh;
                    ++connection_;
                    unused_.clear();
                    if (Status s = sessionSettings(); s)
                        if (Status n = noteSession(); n)
                            (void)setSearchPath();
                    return v == Verdict::Stored ? Status() : Status(errors::notStored(cause.detail));
                }
                PQfinish(*fresh);
            }
            if (Clock::now() >= deadline)
                return errors::outcomeUnknown(cause.detail);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }

    static constexpr int kReconnectMs = 10000;

    // The version of the support installed, empty when there is none.
    Result<QString> installedVersion()
    {
        auto r = query("SELECT count(*) FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = "
                       "p.pronamespace WHERE n.nspname = 'deruriro' AND p.proname = 'layer_version'");
        if (!r)
            return r.error();
        if (std::atoll(PQgetvalue(r->get(), 0, 0)) == 0)
            return QString();
        auto v = query("SELECT deruriro.layer_version()");
        if (!v)
            return v.error();
        return QString::fromUtf8(PQgetvalue(v->get(), 0, 0));
    }

    // An index keeps the keys its function gave when the rows were written.
    Status reindexKeys()
    {
        auto r = query("SELECT DISTINCT d.objid::regclass::text FROM pg_catalog.pg_depend d JOIN pg_catalog.pg_class c "
                       "ON c.oid = d.objid JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                       "WHERE d.classid = 'pg_catalog.pg_class'::regclass AND d.refclassid = 'pg_catalog.pg_proc'::regclass "
                       "AND d.refobjid = 'deruriro.big5key(text)'::regprocedure AND c.relkind = 'i' "
                       "AND n.nspname NOT LIKE 'pg!_temp%' ESCAPE '!'");
        if (!r)
            return r.error();
        for (int i = 0; i < PQntuples(r->get()); ++i)
            if (Status s = command(u"REINDEX INDEX %1"_qs.arg(QString::fromUtf8(PQgetvalue(r->get(), i, 0)))); !s)
                return s;
        return {};
    }

    PGconn* conn_;
    pg::ConnectValues values_; // for a new connection after a lost one
    int busyTimeoutMs_;
    QByteArray run_;          // this run's key among the commit marks
    qint64 serial_ = 0;       // of its last commit
    QByteArray backendPid_;   // the server session of `conn_`
    QByteArray backendStart_;
    quint64 connection_ = 0;
    std::map<QString, QString> schemas_; // upper-case container -> schema
    std::vector<QString> order_;         // containers in the order attached
    quint64 statements_ = 0;
    std::vector<QByteArray> unused_;
};

PgStatement::PgStatement(PgEngine& engine, QByteArray name, QByteArray sql, int parameters)
    : engine_(engine), name_(std::move(name)), sql_(std::move(sql)), connection_(engine.connection()),
      values_(size_t(parameters)), bound_(size_t(parameters), false), formats_(size_t(parameters), 0)
{
}

PgStatement::~PgStatement()
{
    if (connection_ == engine_.connection())
        engine_.forget(name_);
}

Result<bool> PgStatement::step()
{
    if (!executed_ && connection_ != engine_.connection()) {
        // Prepared on a connection since lost: prepared again on the one that took its place.
        ResultPtr r = wrap(PQprepare(engine_.conn(), name_.constData(), sql_.constData(), 0, nullptr));
        if (!succeeded(r.get()))
            return pg::errorOf(engine_.conn(), r.get());
        connection_ = engine_.connection();
    }
    if (!executed_) {
        std::vector<const char*> values(values_.size());
        std::vector<int> lengths(values_.size());
        for (size_t i = 0; i < values_.size(); ++i) {
            values[i] = bound_[i] ? values_[i].constData() : nullptr;
            lengths[i] = int(values_[i].size());
        }
        result_ = wrap(PQexecPrepared(engine_.conn(), name_.constData(), int(values.size()), values.data(),
                                      lengths.data(), formats_.data(), 0));
        if (!succeeded(result_.get())) {
            Error e = pg::errorOf(engine_.conn(), result_.get());
            result_.reset();
            return e;
        }
        executed_ = true;
        row_ = -1;
        changes_ = std::atoi(PQcmdTuples(result_.get()));
        // An insert that gives its row id back, as SQLite's does, has no result rows.
        if (qstrncmp(PQcmdStatus(result_.get()), "INSERT", 6) == 0 && PQnfields(result_.get()) == 1
            && qstrcmp(PQfname(result_.get(), 0), kRowIdColumn) == 0) {
            if (PQntuples(result_.get()) > 0)
                lastRowId_ = std::atoll(PQgetvalue(result_.get(), PQntuples(result_.get()) - 1, 0));
            result_.reset();
            return false;
        }
    }
    if (!result_)
        return false;
    ++row_;
    return row_ < PQntuples(result_.get());
}

} // namespace

Result<std::unique_ptr<Engine>> openPostgresEngine(const PgOptions& options)
{
    auto conn = pg::connect({options.server, {}, options.applicationName, 10});
    if (!conn)
        return conn.error();
    auto engine = std::make_unique<PgEngine>(*conn, pg::ConnectValues{options.server, {}, options.applicationName, 10},
                                             options.busyTimeoutMs);
    if (Status s = engine->setUp(); !s)
        return s.error();
    return std::unique_ptr<Engine>(std::move(engine));
}

} // namespace deruriro::db
