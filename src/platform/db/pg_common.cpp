/*
 * Opens libpq connections and converts between the data layer's conventions and PostgreSQL's. A
 * statement passes through translate() before it is sent with parameters, a failed result through
 * errorOf() afterwards, and real numbers through realText() when they are to be shown. The
 * functions keep no state between calls; the connection made here belongs to the caller.
 */
#include "platform/db/pg_common.h"

#include "platform/db/errors.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace deruriro::db::pg {
namespace {

constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kNumeric = 1700;

// ASCII digits only; QChar's own digit test also accepts those of other scripts, which are no part
// of a parameter number.
bool digit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

Result<PGconn*> connect(const ConnectValues& v)
{
    // Keywords and values travel apart: no value is ever parsed as part of a connection string.
    std::vector<QByteArray> keys;
    // These arrays own the bytes that the pointer arrays below refer to, so they must live until
    // PQconnectdbParams returns.
    std::vector<QByteArray> values;
    const auto add = [&](const char* key, const QString& value) {
        // An empty value is left out altogether, so libpq falls back on its own source for it,
        // such as the service entry, the environment or a default.
        if (value.isEmpty())
            return;
        keys.emplace_back(key);
        values.push_back(value.toUtf8());
    };
    add("service", v.server.service);
    add("host", v.server.host);
    add("port", v.server.port);
    add("dbname", v.server.database);
    add("user", v.server.user);
    add("password", v.password);
    add("application_name", v.applicationName);
    add("connect_timeout", QString::number(v.connectTimeoutSeconds));
    add("client_encoding", u"UTF8"_qs);
    std::vector<const char*> keyPointers;
    std::vector<const char*> valuePointers;
    for (size_t i = 0; i < keys.size(); ++i) {
        keyPointers.push_back(keys[i].constData());
        valuePointers.push_back(values[i].constData());
    }
    // libpq takes no count: a null keyword ends the list.
    keyPointers.push_back(nullptr);
    valuePointers.push_back(nullptr);
    // The final 0 turns off the expansion of dbname, so a database name containing "=" is taken as
    // a name and not as a connection string.
    PGconn* conn = PQconnectdbParams(keyPointers.data(), valuePointers.data(), 0);
    if (!conn)
        return errors::engine(u"out of memory"_qs);
    if (PQstatus(conn) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish frees it. A
        // failed connection has to be finished as well.
        const QString detail = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        return Error{ErrorKind::Engine, QCoreApplication::translate("db::pg_common", "無法連線資料庫伺服器: %1").arg(detail), detail};
    }
    // The server's notices (a DROP ... IF EXISTS of nothing) are no one's business.
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    return conn;
}

// One pass from left to right. Quoted texts, comments and dollar-quoted texts are copied whole, so
// a `?` or `;` inside them keeps its meaning; only what remains is looked at for parameters and
// the end of the statement.
Translated translate(const QString& sql)
{
    Translated out;
    QString text;
    text.reserve(sql.size() + 8);
    bool ended = false;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        // After the first `;` nothing more is copied. "SELECT 1; " leaves several false, while a
        // second statement, or even a comment, sets it.
        if (ended) {
            if (!c.isSpace())
                out.several = true;
            ++i;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < sql.size()) {
                if (sql[j] == c) {
                    // A doubled quote is a quote character within the text: in 'it''s ?' the scan
                    // goes on past the pair and the `?` stays as it is.
                    if (j + 1 < sql.size() && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // With no closing quote j stands at the end of the text; mid() cuts the length to what
            // is there, and i moves past the end, which ends the loop.
            text += sql.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? sql.size() : end;
            text += sql.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(u"*/"_qs, i + 2);
            const qsizetype stop = end < 0 ? sql.size() : end + 2;
            text += sql.mid(i, stop - i);
            i = stop;
            continue;
        }
        // A `$` after a letter, digit or underscore belongs to a name such as a$b and opens no
        // quoted text.
        if (c == u'$' && (i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == u'_'))) {
            // A dollar-quoted text: $$...$$ or $tag$...$tag$.
            qsizetype j = i + 1;
            // A tag cannot start with a digit, so a `$1` already in the text falls through and is
            // copied character by character.
            while (j < sql.size() && (sql[j].isLetter() || sql[j] == u'_' || (j > i + 1 && digit(sql[j]))))
                ++j;
            if (j < sql.size() && sql[j] == u'$') {
                const QString tag = sql.mid(i, j + 1 - i);
                const qsizetype end = sql.indexOf(tag, j + 1);
                const qsizetype stop = end < 0 ? sql.size() : end + tag.size();
                text += sql.mid(i, stop - i);
                i = stop;
                continue;
            }
        }
        if (c == u';') {
            ended = true;
            ++i;
            continue;
        }
        if (c != u'?') {
            text += c;
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < sql.size() && digit(sql[j]))
            ++j;
        // "a = ? AND b = ?5 AND c = ?" gives $1, $5 and $6, and parameters ends as 6. Two uses of
        // ?1 both give $1 and count once.
        const int index = j > i + 1 ? sql.mid(i + 1, j - i - 1).toInt() : out.parameters + 1;
        out.parameters = std::max(out.parameters, index);
        text += u'$' + QString::number(index);
        i = j;
    }
    out.sql = text.toUtf8();
    return out;
}

// Must be called before the next command on the connection, because the fallback message is that
// of the latest operation. Without a result there is no SQLSTATE, so the error is of kind Engine.
Error errorOf(PGconn* conn, const PGresult* result)
{
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char* message = result ? PQresultErrorMessage(result) : nullptr;
    QString detail = QString::fromUtf8(message && *message ? message : PQerrorMessage(conn)).trimmed();
    if (detail.isEmpty())
        detail = u"the server gave no answer"_qs;
    const QByteArray code(state ? state : "");
    // 55P03 lock_not_available (lock_timeout), 40P01 deadlock_detected, 40001 serialization_failure.
    if (code == "55P03" || code == "40P01" || code == "40001")
        return errors::busy(detail);
    return errors::engine(detail);
}

QString realText(double v)
{
    char buf[40];
    // Fifteen digits hide the binary remainder: 0.1 + 0.2 reads as "0.3", not as
    // "0.30000000000000004".
    std::snprintf(buf, sizeof buf, "%.15g", v);
    QString s = QString::fromLatin1(buf);
    if (s.contains(u"inf") || s.contains(u"nan"))
        return s;
    // Without an exponent 2 becomes "2" and then "2.0". With one, the point goes before the
    // exponent: 1e+20 becomes "1.0e+20", while "1.5e+20" has its point and stays.
    const qsizetype e = s.indexOf(u'e');
    if (e < 0)
        return s.contains(u'.') ? s : s + u".0"_qs;
    if (!s.left(e).contains(u'.'))
        s.insert(e, u".0"_qs);
    return s;
}

bool isRealType(Oid type) { return type == kFloat4 || type == kFloat8 || type == kNumeric; }

} // namespace deruriro::db::pg
