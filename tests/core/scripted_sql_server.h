// A database server for the pass-through tests: it keeps every statement with its parameters and
// answers from a script — first `failures` failed calls, then the queued `replies` in order (nullopt
// fails), then `answer` every time.
#pragma once
#include "core/sql_passthrough.h"

#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace deruriro::core {

class ScriptedSqlServer : public SqlDriver {
public:
    int failures = 0;
    std::deque<std::optional<SqlAnswer>> replies;
    SqlAnswer answer;
    QStringList servers;

    QStringList statements;
    std::vector<std::vector<db::Value>> parameters;
    QString user;
    QString password;

    // Holds a reference to the server that made it, so the server must outlive its connections. As
    // a nested class it may call the private takeFailure().
    class Connection : public SqlConnection {
    public:
        explicit Connection(ScriptedSqlServer& s) : s_(s) {}
        db::Result<SqlAnswer> execute(const QString& sql, const std::vector<db::Value>& p) override
        {
            // Recorded before the outcome is decided, so a call that fails still shows up in
            // `statements` and `parameters`.
            s_.statements << sql;
            s_.parameters.push_back(p);
            // A pending failure leaves the queue alone: with failures = 1 and one reply queued,
            // the first call fails and the second gets that reply.
            if (s_.takeFailure())
                return down();
            if (!s_.replies.empty()) {
                const std::optional<SqlAnswer> reply = s_.replies.front();
                s_.replies.pop_front();
                if (!reply)
                    return down();
                return *reply;
            }
            return s_.answer;
        }
        // The three transaction calls draw on the same failure count as execute(), but they record
        // nothing and take no reply from the queue.
        db::Status setTransactionMode(int) override { return s_.takeFailure() ? db::Status(down()) : db::Status(); }
        db::Status commit() override { return s_.takeFailure() ? db::Status(down()) : db::Status(); }
        db::Status rollback() override { return s_.takeFailure() ? db::Status(down()) : db::Status(); }

    private:
        static db::Error down() { return db::Error{db::ErrorKind::Engine, "x", "server down"}; }
        ScriptedSqlServer& s_;
    };

    db::Result<std::unique_ptr<SqlConnection>> connect(const QString&, const QString&, const QString& u,
                                                       const QString& p) override
    {
        // Connecting succeeds even while failures are pending and uses none of them up; just the
        // latest user and password are kept.
        user = u;
        password = p;
        return std::unique_ptr<SqlConnection>(std::make_unique<Connection>(*this));
    }
    QStringList browseServers() override { return servers; }

private:
    bool takeFailure()
    {
        if (failures <= 0)
            return false;
        --failures;
        return true;
    }
};

} // namespace deruriro::core
