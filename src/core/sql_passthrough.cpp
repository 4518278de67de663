/*
 * Runs SQL over connections kept by handle, with libpq behind the driver interface. getcnt opens a
 * connection and files it under a new handle; the lookups, sqlrun, query and the transaction calls
 * find it again through connectionFor. The lookups share the retry loop in lookup, sqlsettrans and
 * sqlsetcomi share the one in retried, while sqlrun, query and sqlrollback try once. The reason of
 * a failure is kept in `lastError_`, which the lookups, sqlrun, query and getcnt clear on entry
 * and the transaction calls do not.
 */
#include "core/sql_passthrough.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/utilities.h"
#include "platform/db/pg_connection.h"
#include "platform/text/decimal.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QRegularExpression>

#include <algorithm>

namespace deruriro::core {
namespace {

// The transaction helpers' default number of attempts, also the bound of a lookup nobody can stop.
constexpr int kUnattendedAttempts = 20;

db::Error noConnection()
{
    return {db::ErrorKind::Engine, QCoreApplication::translate("core::sql_passthrough", "沒有可用的通道"),
            u"no connection"_qs};
}

db::Error noResultSet()
{
    return {db::ErrorKind::Engine, QCoreApplication::translate("core::sql_passthrough", "伺服器的回覆沒有資料"),
            u"no result set"_qs};
}

db::Error noResultField(const QString& field)
{
    return {db::ErrorKind::Definition,
            QCoreApplication::translate("core::sql_passthrough", "伺服器的回覆沒有欄位(%1)").arg(field), field};
}

db::Error badName(const QString& name)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("core::sql_passthrough", "名稱不正確(%1)").arg(name), name};
}

// Owns one db::ServerConnection and turns its answers into SqlAnswer.
class LibpqConnection final : public SqlConnection {
public:
    explicit LibpqConnection(std::unique_ptr<db::ServerConnection> c) : c_(std::move(c)) {}

    db::Result<SqlAnswer> execute(const QString& sql, const std::vector<db::Value>& parameters) override
    {
        auto answer = c_->execute(sql, parameters);
        if (!answer)
            return answer.error();
        SqlAnswer out;
        out.hasResultSet = answer->hasResultSet;
        // Names and types are appended together, so one index serves both lists. lookup depends on
        // this when it uses the index from columnIndex for the type and for the cell.
        for (const db::ServerColumn& column : answer->columns) {
            out.columns << column.name;
            out.columnTypes.push_back(column.type);
        }
        out.rows = std::move(answer->rows);
        return out;
    }
    // Only mode 2 turns autocommit off; every other number acts like mode 1.
    db::Status setTransactionMode(int mode) override { return c_->setAutocommit(mode != 2); }
    db::Status commit() override { return c_->commit(); }
    db::Status rollback() override { return c_->rollback(); }

private:
    std::unique_ptr<db::ServerConnection> c_;
};

class LibpqDriver final : public SqlDriver {
public:
    explicit LibpqDriver(std::optional<db::ServerSetting> installation) : installation_(std::move(installation)) {}

    db::Result<std::unique_ptr<SqlConnection>> connect(const QString& server, const QString& database,
                                                       const QString& user, const QString& password) override
    {
        // Works on a copy, so the server, database or user of one call does not carry over into
        // the next. A blank argument leaves the copy's own field in place. The password is passed
        // on untrimmed, since blanks can belong to it.
        db::ServerSetting s = installation_.value_or(db::ServerSetting{});
        if (!server.trimmed().isEmpty())
            s.host = server.trimmed();
        if (!database.trimmed().isEmpty())
            s.database = database.trimmed();
        if (!user.trimmed().isEmpty())
            s.user = user.trimmed();
        auto c = db::ServerConnection::open(s, password, u"deruriro"_qs);
        if (!c)
            return c.error();
        return std::unique_ptr<SqlConnection>(std::make_unique<LibpqConnection>(std::move(c).value()));
    }

    QStringList browseServers() override
    {
        if (!installation_)
            return {};
        // A host of "/tmp" is listed as "(local)", which GetSQLServersList then replaces with this
        // computer's name.
        const QString host = installation_->host;
        // A socket folder or no host at all is this computer.
        return {host.isEmpty() || host.startsWith(u'/') ? u"(local)"_qs : host};
    }

private:
    std::optional<db::ServerSetting> installation_;
};

} // namespace

std::unique_ptr<SqlDriver> libpqDriver(std::optional<db::ServerSetting> installation)
{
    return std::make_unique<LibpqDriver>(std::move(installation));
}

// When two columns share a name, as a join can give, the first one is found.
int SqlAnswer::columnIndex(const QString& name) const
{
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Names cannot be bound as parameters, so lookup tests each one here before joining it into its
// statement. "a.b" passes, while "a.b.c", "2a", a quoted name and an empty one do not. Blanks
// around a name fail as well, which is why the callers trim first.
bool isPlainSqlName(const QString& name)
{
    static const QRegularExpression plain(uR"(^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)?$)"_qs);
    return plain.match(name).hasMatch();
}

db::Value sqlEmpty(std::optional<db::FieldType> type)
{
    // A type outside this list falls through to the blank, just as a missing type does.
    if (type) {
        switch (*type) {
        case db::FieldType::Numeric:
        case db::FieldType::Integer:
        case db::FieldType::Logical:
        case db::FieldType::Date: return db::Value::empty(*type);
        default: break;
        }
    }
    return db::Value::character(u" "_qs);
}

QString computerName()
{
    // A variable that holds only blanks counts as unset.
    const QString fromEnvironment = qEnvironmentVariable("COMPUTERNAME").trimmed();
    return fromEnvironment.isEmpty() ? QSysInfo::machineHostName() : fromEnvironment;
}

// The settings, the message service and the driver are not owned here, so they must outlive this
// object.
SqlPassThrough::SqlPassThrough(const Settings& settings, MessageService& messages, SqlDriver* driver)
    : settings_(settings), messages_(messages), driver_(driver)
{
}

SqlPassThrough::~SqlPassThrough() = default;

void SqlPassThrough::status(const QString& text) { msgbox(messages_, MessageKind::Status, text); }

// Handles are given out from 1 up, which leaves 0 free to mean the current connection. When
// `_xconnectionid` is 0 as well, nothing is found and the result is null. The pointer is good only
// until disconnect erases its handle.
SqlConnection* SqlPassThrough::connectionFor(int handle) const
{
    if (handle == 0)
        handle = int(settings_.number(u"_xconnectionid"));
    const auto it = connections_.find(handle);
    return it == connections_.end() ? nullptr : it->second.get();
}

db::Value SqlPassThrough::getsqlname(const db::Value& value, const QString& table, const QString& keyField,
                                     const QString& selectedFields, const QString& resultField, int connection)
{
    return lookup({{keyField, value}}, table, selectedFields, resultField, connection);
}

db::Value SqlPassThrough::get2sqlname(const db::Value& value1, const db::Value& value2, const QString& table,
                                      const QString& keyField1, const QString& keyField2,
                                      const QString& selectedFields, const QString& resultField, int connection)
{
    // 1.23456 is bound as 1.2346, and an integer is bound as a numeric. Only the given value is
    // rounded; the column is compared as the server stores it.
    const auto asKey = [](const db::Value& v) {
        if (v.type() == db::FieldType::Numeric || v.type() == db::FieldType::Integer)
            return db::Value::numeric(text::roundHalfAway(v.toNumber(), 4));
        return v;
    };
    return lookup({{keyField1, asKey(value1)}, {keyField2, asKey(value2)}}, table, selectedFields, resultField,
                  connection);
}

db::Value SqlPassThrough::get3sqlname(const db::Value& value1, const db::Value& value2, const db::Value& value3,
                                      const QString& table, const QString& keyField1, const QString& keyField2,
                                      const QString& keyField3, const QString& selectedFields,
                                      const QString& resultField, int connection)
{
    // The three values are bound unrounded, so 1.23456 stays 1.23456 here, unlike in get2sqlname.
    return lookup({{keyField1, value1}, {keyField2, value2}, {keyField3, value3}}, table, selectedFields,
                  resultField, connection);
}

// Checks the names, builds the statement once, then repeats it until an answer comes, the limit is
// reached or the user stops it. A bad name returns one blank at once, with no status and no retry,
// because repeating could not mend it.
db::Value SqlPassThrough::lookup(const std::vector<KeyTerm>& keys, const QString& table,
                                 const QString& selectedFields, const QString& resultField, int connection)
{
    lastError_.reset();
    QStringList selected;
    if (selectedFields.trimmed() == u"*") {
        selected << u"*"_qs;
    } else {
        // "a, b" gives two trimmed names. An empty list or a stray comma, as in "a,,b", gives an
        // empty name and is refused.
        for (const QString& f : selectedFields.split(u',')) {
            if (!isPlainSqlName(f.trimmed())) {
                lastError_ = badName(f.trimmed());
                return sqlEmpty(std::nullopt);
            }
            selected << f.trimmed();
        }
    }
    QStringList conditions;
    std::vector<db::Value> parameters;
    for (const KeyTerm& k : keys) {
        if (!isPlainSqlName(k.field.trimmed())) {
            lastError_ = badName(k.field);
            return sqlEmpty(std::nullopt);
        }
        // Keys k1 and k2 become "k1 = ? AND k2 = ?". The value is appended in the same step, so it
        // keeps the position of its mark.
        conditions << k.field.trimmed() + u" = ?"_qs;
        parameters.push_back(k.value);
    }
    if (!isPlainSqlName(table.trimmed())) {
        lastError_ = badName(table);
        return sqlEmpty(std::nullopt);
    }
    // There is no ORDER BY, so when several rows match the server decides which comes first.
    const QString sql = u"SELECT %1 FROM %2 WHERE %3"_qs
                            .arg(selected.join(u", "_qs), table.trimmed(),
                                 conditions.join(u" AND "_qs));

    int limit = int(settings_.number(Mark::ServerLookupRetries));
    // Without a Tab check nobody could ever end an unlimited retry.
    if (limit <= 0 && !stopRequested_)
        limit = kUnattendedAttempts;
    int failures = 0;
    for (;;) {
        // With a limit of 3, the third failure brings the count to 3 and the next pass returns
        // before asking the server again. A limit of 0 or less gets here only with a Tab check
        // installed, and then just an answer or the user ends the loop.
        if (limit > 0 && failures >= limit)
            return sqlEmpty(std::nullopt);
        // Found anew for each try, so no pointer is held across stopRequested_, which runs the
        // caller's code.
        SqlConnection* c = connectionFor(connection);
        auto answer = c ? c->execute(sql, parameters) : db::Result<SqlAnswer>(noConnection());
        // The number in the status tells the failures apart: 3 for no connection or a refused
        // statement, 2 for an answer without a result set, 1 for a row without the wanted field.
        if (!answer) {
            lastError_ = answer.error();
            status(tr("遠端存取中.........#%1").arg(3));
        } else if (!answer->hasResultSet) {
            lastError_ = noResultSet();
            status(tr("遠端存取中.........#%1").arg(2));
        } else {
            // Looked up before the test for rows, because an empty answer still has its columns
            // and the column's type chooses the empty value.
            const int column = answer->columnIndex(resultField.trimmed());
            // No matching row is an answer, not a failure, so it ends the loop and clears the
            // error left by earlier tries.
            if (answer->rows.empty()) {
                lastError_.reset();
                return sqlEmpty(column >= 0 ? answer->columnTypes.at(size_t(column)) : std::nullopt);
            }
            if (column >= 0) {
                lastError_.reset();
                const SqlCell& cell = answer->rows.front().at(size_t(column));
                // NULL gives one blank whatever the column's type: a numeric column yields text
                // here, but the number 0 when no row matches.
                return cell ? *cell : sqlEmpty(std::nullopt);
            }
            // This also happens when `resultField` is not among the selected fields; it is retried
            // like the other failures.
            lastError_ = noResultField(resultField.trimmed());
            status(tr("遠端存取中.........#%1").arg(1));
        }
        ++failures;
        if (stopRequested_ && stopRequested_())
            return sqlEmpty(std::nullopt);
    }
}

bool SqlPassThrough::sqlrun(const QString& statement, const QString& cursorName,
                            const std::vector<db::Value>& parameters, int connection)
{
    lastError_.reset();
    // A bad cursor name is caught before the statement runs, so nothing has reached the server
    // when the call fails for it. A name of blanks alone is bad, while an empty name means no
    // cursor is kept.
    if (!cursorName.isEmpty() && !isPlainSqlName(cursorName.trimmed()))
        lastError_ = badName(cursorName);
    SqlConnection* c = lastError_ ? nullptr : connectionFor(connection);
    if (c) {
        auto answer = c->execute(statement, parameters);
        if (answer) {
            // A statement without rows is stored too, with hasResultSet false, and replaces an
            // earlier answer of that name. After a failure the earlier answer stays.
            if (!cursorName.isEmpty())
                cursors_[cursorName.trimmed().toUpper()] = std::move(answer).value();
            return true;
        }
        lastError_ = answer.error();
    } else if (!lastError_) {
        lastError_ = noConnection();
    }
    // The user sees the same text for a bad cursor name, a missing connection and a refused
    // statement; only `lastError_` tells them apart.
    msgbox(messages_, MessageKind::Stop, tr("通道無法建立,請重新進入"));
    return false;
}

db::Result<SqlAnswer> SqlPassThrough::query(const QString& statement, const std::vector<db::Value>& parameters,
                                            int connection)
{
    lastError_.reset();
    SqlConnection* c = connectionFor(connection);
    // A missing connection is turned into an error result, so the caller handles it like a refused
    // statement.
    db::Result<SqlAnswer> answer = c ? c->execute(statement, parameters) : db::Result<SqlAnswer>(noConnection());
    if (!answer)
        lastError_ = answer.error();
    return answer;
}

// The pointer leads into `cursors_`: closing the cursor ends it, and a later sqlrun with the same
// name changes what it points to. Names are trimmed and upper-cased, so " sales " and "SALES" are
// one cursor.
const SqlAnswer* SqlPassThrough::cursor(const QString& name) const
{
    const auto it = cursors_.find(name.trimmed().toUpper());
    return it == cursors_.end() ? nullptr : &it->second;
}

void SqlPassThrough::closeCursor(const QString& name) { cursors_.erase(name.trimmed().toUpper()); }

int SqlPassThrough::getcnt(const QString& server, const QString& database)
{
    lastError_.reset();
    if (!driver_) {
        lastError_ = noConnection();
        return -1;
    }
    auto c = driver_->connect(server, database, settings_.text(u"_xnowuser"), settings_.text(u"_xnowpwd"));
    if (!c) {
        lastError_ = c.error();
        return -1;
    }
    // Numbers are not reused after disconnect, so an old handle finds nothing rather than someone
    // else's connection. The handle is not written to `_xconnectionid`; the caller must store it
    // there for 0 to mean this connection.
    const int handle = nextHandle_++;
    connections_.emplace(handle, std::move(c).value());
    return handle;
}

// Handle 0 is not resolved to `_xconnectionid` here; an unknown handle has no effect.
void SqlPassThrough::disconnect(int connection) { connections_.erase(connection); }

int SqlPassThrough::sqlsettrans(int connection, int mode) { return retried(connection, false, mode); }

int SqlPassThrough::sqlsetcomi(int connection) { return retried(connection, true, 0); }

int SqlPassThrough::sqlrollback(int connection)
{
    // A success leaves `lastError_` as it was, so the reason of the failure that led to the
    // rollback can still be read.
    SqlConnection* c = connectionFor(connection);
    const db::Status s = c ? c->rollback() : db::Status(noConnection());
    if (s)
        return 1;
    lastError_ = s.error();
    return -1;
}

// Shared by the two transaction calls; `mode` is used only when `commit` is false. Since
// `lastError_` is not cleared, a success after a failed attempt leaves that attempt's error
// behind, and only the returned 1 tells the outcome.
int SqlPassThrough::retried(int connection, bool commit, int mode)
{
    constexpr int kFailure = -1;
    int attempts = int(settings_.number(Mark::ServerTransactionAttempts));
    if (attempts <= 0)
        attempts = kUnattendedAttempts;
    for (int attempt = 1;; ++attempt) {
        SqlConnection* c = connectionFor(connection);
        const db::Status s = !c ? db::Status(noConnection()) : commit ? c->commit() : c->setTransactionMode(mode);
        if (s)
            return 1;
        lastError_ = s.error();
        // With 3 attempts, the first two failures announce numbers 2 and 3 and the third goes
        // straight to the message box, so a status appears only when another attempt follows.
        if (attempt >= attempts)
            break;
        // Padded to five places, so 2 is shown as four blanks and the digit.
        const QString next = QString::number(attempt + 1).rightJustified(5, u' ');
        if (commit)
            status(tr("通道品質不良,請檢查通道<commimt error>...#%1")
                       .arg(next));
        else
            status(tr("通道品質不良,請檢查通道<trans error>.....#%1")
                       .arg(next));
    }
    if (commit)
        msgbox(messages_, MessageKind::Stop,
               tr("存檔通道連結不成功(Set Commit. Error),請重存"));
    else
        msgbox(messages_, MessageKind::Stop,
               tr("通道連結不成功(Set Trans. Error),請重存"));
    return kFailure;
}

QStringList SqlPassThrough::GetSQLServersList()
{
    QStringList servers;
    const QString here = computerName();
    msgbox(messages_, MessageKind::Status, tr("尋找可用的 SQL 伺服器 ... 請稍待"));
    if (driver_) {
        for (const QString& found : driver_->browseServers()) {
            QString name = found.trimmed();
            // Replaced before the search for repeats, so "(local)" and this computer's own name,
            // when both are listed, become one entry.
            if (name.compare(u"(local)", Qt::CaseInsensitive) == 0)
                name = here;
            if (name.isEmpty())
                continue;
            const bool known = std::any_of(servers.begin(), servers.end(), [&](const QString& s) {
                return s.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (!known)
                servers << name;
        }
    }
    // Takes down the search status set above, whether or not a server was found.
    messages_.clearStatus();
    if (servers.isEmpty())
        servers << QString();
    // The sort heeds case although the search for repeats does not, so "B" comes before "a".
    servers.sort();
    return servers;
}

} // namespace deruriro::core
