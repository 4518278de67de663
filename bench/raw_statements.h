// The baseline side of a benchmark that runs on either engine: prepared statements with `?`
// placeholders and every value bound as text, over SQLite's C API (VK.db opened, RZ.db attached as
// RZ) or libpq on the benchmark's server. Tables are named `VK.<table>` and `RZ.<table>` on both;
// SQLite's VK is its main file, so the prefix is dropped there.
#pragma once
#include "bench_engine.h"
#include "raw_connection.h"

#include <QByteArray>
#include <QDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace deruriro::bench {

// One row of a query's answer, its columns as text.
class RawRow {
public:
    virtual ~RawRow() = default;
    virtual int columns() const = 0;
    virtual QByteArrayView text(int column) const = 0;
};

// Callers work by number: prepare() counts up from 0 and run() and query() take that number back,
// with values[0] going to the first `?`. Both engines report a failure by throwing
// std::runtime_error with the engine's own message.
class RawStatements {
public:
    virtual ~RawStatements() = default;
    virtual void begin() = 0;
    virtual void commit() = 0;
    // A statement prepared once; its number is what run() and query() take.
    virtual int prepare(const std::string& sql) = 0;
    virtual void run(int statement, const std::vector<QByteArray>& values) = 0;
    // The row handed to the callback is the statements object itself, moved on between calls, so
    // text must be copied out before the callback returns.
    virtual void query(int statement, const std::vector<QByteArray>& values, const std::function<void(const RawRow&)>& row) = 0;
};

// RawRow is a private base because the object doubles as its own cursor: query() passes *this and
// the column calls read current_. One query runs at a time, since a second one started from the
// callback would replace current_.
class SqliteStatements final : public RawStatements, private RawRow {
public:
    explicit SqliteStatements(const QString& folder) : raw_(QDir(folder).filePath(u"VK.db"_qs))
    {
        raw_.exec(("ATTACH DATABASE '" + QDir(folder).filePath(u"RZ.db"_qs).toStdString() + "' AS RZ").c_str());
    }
    // The body runs before raw_ is destroyed, so the statements are finalized while their
    // connection is still open.
    ~SqliteStatements() override
    {
        for (sqlite3_stmt* s : statements_)
            sqlite3_finalize(s);
    }
    // IMMEDIATE takes the write lock here, so a lock conflict shows at begin() and not at the
    // first write inside the transaction.
    void begin() override { raw_.exec("BEGIN IMMEDIATE"); }
    void commit() override { raw_.exec("COMMIT"); }
    int prepare(const std::string& sql) override
    {
        std::string local = sql;
        // Each pass searches again from the start until no prefix is left: "VK.A JOIN VK.B"
        // becomes "A JOIN B". "RZ." stays, because the attached file answers to that name.
        for (size_t at; (at = local.find("VK.")) != std::string::npos;)
            local.erase(at, 3);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(raw_.db, local.c_str(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(raw_.db));
        statements_.push_back(s);
        return int(statements_.size()) - 1;
    }
    void run(int statement, const std::vector<QByteArray>& values) override
    {
        sqlite3_stmt* s = bind(statement, values);
        if (sqlite3_step(s) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(raw_.db));
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset is what lets the next run() bind.
        sqlite3_reset(s);
    }
    void query(int statement, const std::vector<QByteArray>& values, const std::function<void(const RawRow&)>& row) override
    {
        current_ = bind(statement, values);
        int step;
        while ((step = sqlite3_step(current_)) == SQLITE_ROW)
            row(*this);
        // The loop also ends on an error; only SQLITE_DONE means that the rows were read to the
        // end.
        if (step != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(raw_.db));
        sqlite3_reset(current_);
    }

private:
    // SQLite counts parameters from 1, hence i + 1. SQLITE_TRANSIENT makes SQLite copy the bytes,
    // so `values` need not outlive the call. An empty QByteArray is bound as empty text, not as
    // NULL.
    sqlite3_stmt* bind(int statement, const std::vector<QByteArray>& values)
    {
        sqlite3_stmt* s = statements_[size_t(statement)];
        for (size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_text(s, int(i + 1), values[i].constData(), int(values[i].size()), SQLITE_TRANSIENT);
        return s;
    }
    int columns() const override { return sqlite3_column_count(current_); }
    QByteArrayView text(int column) const override
    {
        // The text is asked for before the length, because the conversion to text settles the byte
        // count. A NULL column gives an empty view.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(current_, column));
        return {t, sqlite3_column_bytes(current_, column)};
    }

    RawConnection raw_;
    std::vector<sqlite3_stmt*> statements_;
    sqlite3_stmt* current_ = nullptr;
};

class ServerStatements final : public RawStatements, private RawRow {
public:
    ServerStatements() : raw_(Server::get().connect()) {}
    ~ServerStatements() override { PQfinish(raw_); }
    void begin() override { exec(raw_, "BEGIN"); }
    void commit() override { exec(raw_, "COMMIT"); }
    // libpq wants numbered placeholders, so "a = ? AND b = ?" becomes "a = $1 AND b = $2". Every
    // question mark counts as a placeholder, one inside a quoted literal too.
    int prepare(const std::string& sql) override
    {
        std::string numbered;
        int n = 0;
        for (char c : sql) {
            if (c != '?') {
                numbered.push_back(c);
                continue;
            }
            numbered.push_back('$');
            numbered.append(std::to_string(++n));
        }
        // The name carries the number before count_ moves on, so statement 0 is "s0" and execute()
        // can rebuild the name from the number alone.
        const std::string name = "s" + std::to_string(count_++);
        PGresult* r = PQprepare(raw_, name.c_str(), numbered.c_str(), 0, nullptr);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        // The message belongs to the result, so it is copied before PQclear frees it.
        const std::string message = PQresultErrorMessage(r);
        PQclear(r);
        if (!ok)
            throw std::runtime_error(message);
        return count_ - 1;
    }
    void run(int statement, const std::vector<QByteArray>& values) override { PQclear(execute(statement, values, PGRES_COMMAND_OK)); }
    void query(int statement, const std::vector<QByteArray>& values, const std::function<void(const RawRow&)>& row) override
    {
        // The whole answer is in memory before the first callback; row_ is the cursor that text()
        // reads. A failed execute() throws before current_ is assigned.
        current_ = execute(statement, values, PGRES_TUPLES_OK);
        for (row_ = 0; row_ < PQntuples(current_); ++row_)
            row(*this);
        PQclear(current_);
        current_ = nullptr;
    }

private:
    // Hands over a result the caller must clear; on an unexpected status it clears the result
    // itself and throws. The pointers in `texts` borrow from `values`. With no lengths or formats
    // given, libpq reads each value as NUL-terminated text.
    PGresult* execute(int statement, const std::vector<QByteArray>& values, ExecStatusType expected)
    {
        std::vector<const char*> texts;
        texts.reserve(values.size());
        for (const QByteArray& v : values)
            texts.push_back(v.constData());
        const std::string name = "s" + std::to_string(statement);
        PGresult* r = PQexecPrepared(raw_, name.c_str(), int(texts.size()), texts.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != expected) {
            const std::string message = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(message);
        }
        return r;
    }
    int columns() const override { return PQnfields(current_); }
    QByteArrayView text(int column) const override
    {
        // libpq gives an empty string of length 0 for NULL, so here too a NULL reads as empty
        // text.
        return {PQgetvalue(current_, row_, column), PQgetlength(current_, row_, column)};
    }

    PGconn* raw_;
    int count_ = 0;
    PGresult* current_ = nullptr;
    int row_ = 0;
};

// `folder` matters to SQLite alone; the server side takes its connection from Server.
inline std::unique_ptr<RawStatements> rawStatements(EngineChoice engine, const QString& folder)
{
    if (engine == EngineChoice::Sqlite)
        return std::make_unique<SqliteStatements>(folder);
    return std::make_unique<ServerStatements>();
}

} // namespace deruriro::bench
