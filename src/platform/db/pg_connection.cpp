/*
 * Runs SQL on a PostgreSQL server over one libpq connection and turns the answers into the
 * program's values. execute() reconnects if needed, opens a transaction when autocommit is off,
 * rewrites the parameter marks, sends the statement and copies the whole result into a
 * ServerAnswer. Whether a transaction is open is asked of libpq each time; the object itself
 * remembers only the chosen mode, in manual_. In manual mode the work stays open until commit(),
 * rollback() or a switch back to autocommit.
 */
#include "platform/db/pg_connection.h"

#include "platform/db/errors.h"
#include "platform/db/pg_common.h"

#include <QDate>
#include <QDateTime>

#include <cstdlib>

namespace deruriro::db {
namespace {

using ResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

ResultPtr wrap(PGresult* r) { return ResultPtr(r, &PQclear); }

// The program's kind of a result column's type; domains count as their base type.
std::optional<FieldType> kindOf(Oid type)
{
    // The numbers are the server's fixed ids of its built-in types. A type not listed gives no
    // kind, and cellOf then reads its cells as text.
    switch (type) {
    case 16: return FieldType::Logical;                         // bool
    case 21:
    case 23: return FieldType::Integer;                         // int2, int4
    case 20:                                                    // int8: wider than an I field
    case 700:
    case 701:
    case 1700: return FieldType::Numeric;
    case 18:
    case 19:
    case 25:
    case 1042:
    case 1043: return FieldType::Character;                     // char, name, text, bpchar, varchar
    case 1082: return FieldType::Date;
    case 1114:
    case 1184: return FieldType::DateTime;
    case 17: return FieldType::General;
    default: return std::nullopt;
    }
}

// Reads one cell of a result in text format, the format execute() asks for. SQL NULL becomes an
// empty optional and so stays distinct from an empty text.
std::optional<Value> cellOf(const PGresult* r, int row, int column, std::optional<FieldType> kind)
{
    if (PQgetisnull(r, row, column))
        return std::nullopt;
    const char* v = PQgetvalue(r, row, column);
    const QString text = QString::fromUtf8(v, PQgetlength(r, row, column));
    switch (kind.value_or(FieldType::Character)) {
    // In text format the server writes a bool as "t" or "f".
    case FieldType::Logical: return Value::logical(v[0] == 't');
    case FieldType::Integer: return Value::integer(qint32(std::atol(v)));
    case FieldType::Numeric: return Value::numeric(std::strtod(v, nullptr));
    case FieldType::Date: return Value::date(QDate::fromString(text.left(10), Qt::ISODate));
    // The first 19 characters end at the seconds: "2024-01-02 03:04:05.678+08" loses its fraction
    // and its zone offset, with no conversion between zones.
    case FieldType::DateTime: return Value::dateTime(QDateTime::fromString(text.left(19), u"yyyy-MM-dd HH:mm:ss"));
    case FieldType::General: {
        size_t n = 0;
        // The unescaped bytes are libpq's memory: they are copied into the QByteArray and then
        // released with PQfreemem.
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(v), &n);
        QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return Value::general(out);
    }
    default: return Value::character(text);
    }
}

// A value as the server reads a parameter of any type: texts as given, dates in ISO form, logicals
// as 1 or 0 (which a logical and a number both take), bytes apart.
struct Parameter {
    QByteArray bytes;
    // libpq's format code: 0 for text, 1 for binary.
    int format = 0;
};

Parameter parameterOf(const Value& v)
{
    switch (v.type()) {
    case FieldType::Character:
    case FieldType::Memo: return {v.toText().toUtf8()};
    // Seventeen significant digits bring a double back exactly; the fifteen used for display could
    // change the stored value.
    case FieldType::Numeric: return {QByteArray::number(v.toNumber(), 'g', 17)};
    case FieldType::Integer: return {QByteArray::number(v.toInteger())};
    case FieldType::Logical: return {v.toBool() ? "1" : "0"};
    // An invalid date goes out as empty text, not as SQL NULL.
    case FieldType::Date: return {v.toDate().isValid() ? v.toDate().toString(Qt::ISODate).toUtf8() : QByteArray()};
    case FieldType::DateTime:
        return {v.toDateTime().isValid() ? v.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss").toUtf8() : QByteArray()};
    // Sent as binary, so zero bytes pass through and nothing needs escaping.
    case FieldType::General: return {v.toBytes(), 1};
    }
    return {};
}

// A missing result counts as failed too, since libpq reports a null result as a fatal error. So
// does an empty statement, which has a status of its own.
bool succeeded(const PGresult* r)
{
    const ExecStatusType s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

} // namespace

Result<std::unique_ptr<ServerConnection>> ServerConnection::open(const ServerSetting& server, const QString& password,
                                                                 const QString& applicationName)
{
    auto conn = pg::connect({server, password, applicationName, 10});
    if (!conn)
        return conn.error();
    return std::unique_ptr<ServerConnection>(new ServerConnection(*conn));
}

ServerConnection::~ServerConnection() { PQfinish(conn_); }

// PQstatus tells what the last call found and does not probe the server. A connection that dropped
// unnoticed therefore fails the statement that meets it, and the next call reconnects here. The
// new session has none of the old one's transaction or settings.
Status ServerConnection::ensureConnected()
{
    if (PQstatus(conn_) == CONNECTION_OK)
        return {};
    PQreset(conn_);
    if (PQstatus(conn_) != CONNECTION_OK)
        return errors::engine(QString::fromUtf8(PQerrorMessage(conn_)).trimmed());
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    return {};
}

Result<ServerAnswer> ServerConnection::execute(const QString& sql, const std::vector<Value>& parameters)
{
    if (Status s = ensureConnected(); !s)
        return s.error();
    // The transaction starts with the first statement, not when autocommit is turned off. After a
    // failed statement the status is not idle, so no BEGIN is sent, and the server refuses further
    // statements until the transaction is ended.
    if (manual_ && PQtransactionStatus(conn_) == PQTRANS_IDLE) {
        ResultPtr begun = wrap(PQexec(conn_, "BEGIN"));
        if (!succeeded(begun.get()))
            return pg::errorOf(conn_, begun.get());
    }
    const pg::Translated t = pg::translate(sql);
    ResultPtr r{nullptr, &PQclear};
    if (parameters.empty() && t.parameters == 0) {
        // The original text is sent, not the translated one, which stops at the first `;`. PQexec
        // runs several statements in one call and returns the result of the last one run.
        r = wrap(PQexec(conn_, sql.toUtf8().constData()));
    } else {
        // PQexecParams accepts a single statement, and translate() has dropped whatever followed
        // the first one.
        if (t.several)
            return errors::engine(u"more than one statement with parameters [%1]"_qs.arg(sql));
        // The count is the highest number used, so a lone ?3 asks for three values.
        if (t.parameters != int(parameters.size()))
            return errors::engine(u"%1 parameters for %2 marks [%3]"_qs.arg(parameters.size()).arg(t.parameters).arg(sql));
        // Filled completely before any pointer is taken, and kept until the call returns, because
        // the arrays below only point into these bytes.
        std::vector<Parameter> bound;
        for (const Value& v : parameters)
            bound.push_back(parameterOf(v));
        std::vector<const char*> values;
        std::vector<int> lengths;
        std::vector<int> formats;
        for (const Parameter& p : bound) {
            values.push_back(p.bytes.constData());
            lengths.push_back(int(p.bytes.size()));
            formats.push_back(p.format);
        }
        // No parameter types are given, so the server infers them from the statement. Lengths
        // matter only for binary parameters, and the final 0 asks for text results.
        r = wrap(PQexecParams(conn_, t.sql.constData(), int(values.size()), nullptr, values.data(), lengths.data(),
                              formats.data(), 0));
    }
    if (!succeeded(r.get()))
        return pg::errorOf(conn_, r.get());
    ServerAnswer answer;
    // True also for a query that found no rows, whose columns are still listed; an INSERT without
    // RETURNING gives false.
    answer.hasResultSet = PQresultStatus(r.get()) == PGRES_TUPLES_OK;
    for (int c = 0; c < PQnfields(r.get()); ++c)
        answer.columns.push_back({QString::fromUtf8(PQfname(r.get(), c)), kindOf(PQftype(r.get(), c))});
    for (int row = 0; row < PQntuples(r.get()); ++row) {
        std::vector<std::optional<Value>> cells;
        for (int c = 0; c < PQnfields(r.get()); ++c)
            cells.push_back(cellOf(r.get(), row, c, answer.columns[size_t(c)].type));
        answer.rows.push_back(std::move(cells));
    }
    return answer;
}

// Turning autocommit on commits an open transaction first; if that fails, the error is returned
// and the mode stays as it was. Turning it off sends no BEGIN, which is left to the next
// execute().
Status ServerConnection::setAutocommit(bool on)
{
    if (Status s = ensureConnected(); !s)
        return s;
    if (on && PQtransactionStatus(conn_) != PQTRANS_IDLE)
        if (Status s = commit(); !s)
            return s;
    manual_ = !on;
    return {};
}

Status ServerConnection::commit()
{
    // No reconnecting here: a new session would have no transaction open, and the idle check below
    // would then report success for work that was lost.
    if (PQstatus(conn_) != CONNECTION_OK)
        return errors::engine(u"the connection to the server is lost"_qs);
    if (PQtransactionStatus(conn_) == PQTRANS_IDLE)
        return {};
    ResultPtr r = wrap(PQexec(conn_, "COMMIT"));
    if (!succeeded(r.get()))
        return pg::errorOf(conn_, r.get());
    // A COMMIT of a transaction in which a statement failed is answered without an error but with
    // the tag "ROLLBACK", so the status alone would pass for a successful commit.
    if (QByteArray(PQcmdStatus(r.get())) != "COMMIT")
        return errors::transactionEnded();
    return {};
}

Status ServerConnection::rollback()
{
    if (PQstatus(conn_) != CONNECTION_OK)
        return errors::engine(u"the connection to the server is lost"_qs);
    // With nothing open there is nothing to undo, so calling this twice is harmless. A transaction
    // with a failed statement is not idle and gets its ROLLBACK, after which the connection takes
    // statements again.
    if (PQtransactionStatus(conn_) == PQTRANS_IDLE)
        return {};
    ResultPtr r = wrap(PQexec(conn_, "ROLLBACK"));
    if (!succeeded(r.get()))
        return pg::errorOf(conn_, r.get());
    return {};
}

} // namespace deruriro::db
