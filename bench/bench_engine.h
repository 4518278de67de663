// The engine a benchmark measures: SQLite files without an option, PostgreSQL with
// --engine=postgresql. The server is the one libpq's environment names (PGSERVICE, or PGHOST with
// PGPORT, PGDATABASE and PGUSER), or else a throwaway one of the benchmark's own, started in a
// temporary folder through the tests' script (a Unix socket there, a free port) and stopped at the
// end. The raw baselines of PostgreSQL talk libpq directly over the same socket.
#pragma once
#include "platform/db/database.h"
#include "platform/db/server_setting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace deruriro::bench {

enum class EngineChoice { Sqlite, PostgreSql };

// Takes --engine=sqlite|postgresql out of the arguments.
inline EngineChoice takeEngineOption(int& argc, char** argv)
{
    EngineChoice engine = EngineChoice::Sqlite;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--engine=postgresql") == 0) {
            engine = EngineChoice::PostgreSql;
            continue;
        }
        if (std::strcmp(argv[i], "--engine=sqlite") == 0)
            continue;
        argv[kept++] = argv[i];
    }
    argc = kept;
    return engine;
}

inline const char* engineName(EngineChoice e) { return e == EngineChoice::Sqlite ? "SQLite" : "PostgreSQL"; }

class Server {
public:
    static Server& get()
    {
        static Server server;
        return server;
    }
    ~Server()
    {
        if (!state_.isEmpty())
            QProcess::execute(u"/bin/bash"_qs, {script(), u"stop"_qs, state_});
    }
    const db::ServerSetting& setting() const { return setting_; }

    // A raw libpq connection to the benchmark's database.
    PGconn* connect() const
    {
        const QByteArray service = setting_.service.toUtf8(), host = setting_.host.toUtf8(),
                         port = setting_.port.toUtf8(), database = setting_.database.toUtf8(),
                         user = setting_.user.toUtf8();
        const char* keys[] = {"service", "host", "port", "dbname", "user", nullptr};
        const char* values[] = {service.isEmpty() ? nullptr : service.constData(),
                                host.isEmpty() ? nullptr : host.constData(),
                                port.isEmpty() ? nullptr : port.constData(),
                                database.isEmpty() ? nullptr : database.constData(),
                                user.isEmpty() ? nullptr : user.constData(), nullptr};
        // libpq stops at the first null key only; a null value means "not given".
        PGconn* c = PQconnectdbParams(keys, values, 0);
        if (PQstatus(c) != CONNECTION_OK)
            throw std::runtime_error(std::string("cannot connect to the server: ") + PQerrorMessage(c));
        PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
        return c;
    }

private:
    Server()
    {
        if (!qEnvironmentVariableIsEmpty("PGSERVICE") || !qEnvironmentVariableIsEmpty("PGHOST")) {
            setting_.database = qEnvironmentVariable("PGDATABASE");
            return; // everything else from libpq's environment
        }
        folder_ = std::make_unique<QTemporaryDir>();
        state_ = folder_->filePath(u"server.state"_qs);
        if (QProcess::execute(u"/bin/bash"_qs, {script(), u"start"_qs, state_}) != 0)
            throw std::runtime_error("the benchmark's PostgreSQL server did not start");
        QFile file(state_);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the benchmark's PostgreSQL server left no state");
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString l = QString::fromUtf8(line);
            if (l.startsWith(u"missing="))
                throw std::runtime_error(("PostgreSQL: " + l.mid(8)).toStdString());
            if (l.startsWith(u"host="))
                setting_.host = l.mid(5);
            if (l.startsWith(u"port="))
                setting_.port = l.mid(5);
            if (l.startsWith(u"user="))
                setting_.user = l.mid(5);
        }
        setting_.database = u"postgres"_qs;
        PGconn* admin = connect();
        PQclear(PQexec(admin, "CREATE DATABASE bench"));
        PQfinish(admin);
        setting_.database = u"bench"_qs;
    }

    static QString script()
    {
        return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(u"../tests/support/pg_test_server.sh"_qs);
    }

    db::ServerSetting setting_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString state_;
};

inline void exec(PGconn* c, const char* sql)
{
    PGresult* r = PQexec(c, sql);
    const ExecStatusType s = PQresultStatus(r);
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK)
        throw std::runtime_error(message);
}

} // namespace deruriro::bench
