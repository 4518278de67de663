/*
 * Sets up a test's data on SQLite or PostgreSQL. TestData makes a folder and, for PostgreSQL, has
 * the process-wide Server create a database, then writes its setting into that folder, from which
 * connect() opens either engine. Server finds or starts the server when first asked for, but opens
 * its administrative connection only when the first database is created. That one connection
 * creates and drops the databases under a mutex. Each new database is a copy of a template that is
 * prepared once per server.
 */
#include "support/test_engines.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <unistd.h>

namespace deruriro::testing {
namespace {

const char* const kTemplate = "deruriro_template";

// Tries PATH first, then the per-version folders where Debian-style packages keep these programs
// off PATH.
bool serverBinariesInstalled()
{
    if (!QStandardPaths::findExecutable(u"initdb"_qs).isEmpty()
        && !QStandardPaths::findExecutable(u"pg_ctl"_qs).isEmpty())
        return true;
    const QDir versions(u"/usr/lib/postgresql"_qs);
    for (const QString& v : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(versions.filePath(v + u"/bin/initdb"_qs)))
            return true;
    return false;
}

// Reads one "key=value" line: for "port=5433" and key "port" the value starts at index 5. The
// first match wins. An unreadable file, an absent key and an empty value all give an empty string.
// Keys must be ASCII, because their length in characters is used as a length in bytes.
QString stateValue(const QString& state, const QString& key)
{
    QFile file(state);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    return {};
}

// The test executable's server: the one the test command started, or one of this process.
class Server {
public:
    static Server& get()
    {
        static Server server;
        return server;
    }

    // The connection is closed before the server is stopped. The stop script still finds the state
    // file, because ownFolder_ is removed only after this body has run. A server this process did
    // not start is left running.
    ~Server()
    {
        if (admin_)
            PQfinish(admin_);
        if (own_)
            QProcess::execute(u"/bin/bash"_qs, {QLatin1String(DERURIRO_PG_TEST_SERVER), u"stop"_qs, state_});
    }

    const QString& missing() const { return missing_; }
    db::ServerSetting setting(const QString& database) const { return {{}, host_, port_, database, user_}; }

    QString createDatabase()
    {
        std::lock_guard lock(mutex_);
        requireServer();
        // mutex_ holds back threads of this process only; the advisory lock also holds back other
        // test processes on the same server, so the check for the template and its creation stay
        // together.
        if (!templateMade_) {
            // One test makes the template with the data layer's functions in it; the others wait.
            exec("SELECT pg_advisory_lock(1)");
            if (!exists(kTemplate)) {
                exec(QByteArray("CREATE DATABASE ") + kTemplate);
                // This connection ends with the enclosing block, before the lock is released:
                // PostgreSQL refuses to copy a template while other sessions are connected to it.
                auto db = db::Database::openPostgres({setting(QLatin1String(kTemplate)), 10000});
                if (!db) {
                    // The lock belongs to the session, which stays open after the throw, so other
                    // processes would wait for it until this one ended.
                    exec("SELECT pg_advisory_unlock(1)");
                    throw std::runtime_error(db.error().message.toStdString() + " " + db.error().detail.toStdString());
                }
            }
            exec("SELECT pg_advisory_unlock(1)");
            templateMade_ = true;
        }
        static std::atomic<int> counter{0};
        // Process number and counter keep names apart between processes sharing the server: the
        // third database of process 4012 is t4012_3.
        const QString name = u"t%1_%2"_qs.arg(::getpid()).arg(++counter);
        // FILE_COPY copies the template's files directly instead of logging every block.
        exec(u"CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY"_qs.arg(name, QLatin1String(kTemplate)).toUtf8());
        return name;
    }

    // FORCE ends sessions a test left open, which would otherwise block the drop. A failed drop is
    // ignored, since this is called from TestData's destructor, where an exception would end the
    // process.
    void dropDatabase(const QString& name)
    {
        std::lock_guard lock(mutex_);
        if (admin_)
            exec(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_qs.arg(name).toUtf8(), false);
    }

private:
    // An empty missing_ at the end means a server is described; otherwise it holds the reason why
    // not. own_ is set only after a successful start, so the destructor stops nothing else.
    Server()
    {
        if (!serverBinariesInstalled()) {
            missing_ = u"the PostgreSQL server binaries (initdb, pg_ctl) are not installed"_qs;
            return;
        }
        state_ = qEnvironmentVariable("DERURIRO_PG_TEST_STATE");
        if (state_.isEmpty()) {
            ownFolder_ = std::make_unique<QTemporaryDir>();
            state_ = ownFolder_->filePath(u"server.state"_qs);
            if (QProcess::execute(u"/bin/bash"_qs, {QLatin1String(DERURIRO_PG_TEST_SERVER), u"start"_qs, state_}) != 0) {
                missing_ = u"the test's own PostgreSQL server did not start"_qs;
                return;
            }
            own_ = true;
        }
        // The state file may itself give a reason, which takes precedence over the general message
        // below.
        missing_ = stateValue(state_, u"missing"_qs);
        host_ = stateValue(state_, u"host"_qs);
        port_ = stateValue(state_, u"port"_qs);
        user_ = stateValue(state_, u"user"_qs);
        if (missing_.isEmpty() && (host_.isEmpty() || port_.isEmpty()))
            missing_ = u"no PostgreSQL server is described in %1"_qs.arg(state_);
    }

    // Connects on the first call and reuses the connection afterwards; the caller must hold
    // mutex_.
    void requireServer()
    {
        if (!missing_.isEmpty())
            throw std::runtime_error("PostgreSQL: " + missing_.toStdString());
        if (admin_)
            return;
        // Named variables keep the bytes alive while libpq reads the pointers below.
        const QByteArray host = host_.toUtf8(), port = port_.toUtf8(), user = user_.toUtf8();
        const char* keys[] = {"host", "port", "user", "dbname", nullptr};
        const char* values[] = {host.constData(), port.constData(), user.constData(), "postgres", nullptr};
        admin_ = PQconnectdbParams(keys, values, 0);
        if (PQstatus(admin_) != CONNECTION_OK)
            throw std::runtime_error(std::string("PostgreSQL test server: ") + PQerrorMessage(admin_));
        // Drops server notices, which libpq would otherwise print to stderr among the test output.
        PQsetNoticeProcessor(admin_, [](void*, const char*) {}, nullptr);
    }

    bool exists(const char* database)
    {
        const char* values[] = {database};
        PGresult* r = PQexecParams(admin_, "SELECT count(*) FROM pg_database WHERE datname = $1", 1, nullptr, values,
                                   nullptr, nullptr, 0);
        const bool found = PQresultStatus(r) == PGRES_TUPLES_OK && QByteArray(PQgetvalue(r, 0, 0)) != "0";
        PQclear(r);
        return found;
    }

    void exec(const QByteArray& sql, bool required = true)
    {
        PGresult* r = PQexec(admin_, sql.constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        // Copied before PQclear frees the result that owns the text.
        const std::string message = PQresultErrorMessage(r);
        PQclear(r);
        if (!ok && required)
            throw std::runtime_error("PostgreSQL test server: " + sql.toStdString() + ": " + message);
    }

    std::mutex mutex_;
    QString missing_;
    QString state_;
    QString host_;
    QString port_;
    QString user_;
    std::unique_ptr<QTemporaryDir> ownFolder_;
    bool own_ = false;
    PGconn* admin_ = nullptr;
    bool templateMade_ = false;
};

} // namespace

// Looks only for the binaries, so listing the engines does not start a server.
std::vector<TestEngine> testEngines()
{
    if (serverBinariesInstalled())
        return {TestEngine::Sqlite, TestEngine::PostgreSql};
    return {TestEngine::Sqlite};
}

std::string engineName(const ::testing::TestParamInfo<TestEngine>& info)
{
    return info.param == TestEngine::Sqlite ? "SQLite" : "PostgreSQL";
}

void PrintTo(TestEngine engine, std::ostream* os) { *os << (engine == TestEngine::Sqlite ? "SQLite" : "PostgreSQL"); }

bool postgresAvailable() { return Server::get().missing().isEmpty(); }

bool postgresInstalled() { return serverBinariesInstalled(); }

QString postgresMissing() { return Server::get().missing(); }

// folder_ is built from temp_, so temp_ must stay declared before it. A SQLite run stops after
// making the folder and leaves server_ empty.
TestData::TestData(TestEngine engine) : engine_(engine), folder_(temp_.file(u"data"_qs))
{
    if (!QDir().mkpath(folder_))
        throw std::runtime_error("cannot make the test's data folder");
    if (engine_ == TestEngine::Sqlite)
        return;
    server_ = Server::get().setting(Server::get().createDatabase());
    if (db::Status s = db::writeServerSetting(folder_, server_); !s)
        throw std::runtime_error(s.error().message.toStdString());
}

TestData::~TestData()
{
    if (engine_ == TestEngine::PostgreSql && !server_.database.isEmpty())
        Server::get().dropDatabase(server_.database);
}

std::unique_ptr<db::Database> TestData::connect(int busyTimeoutMs) const
{
    auto db = db::Database::openData(folder_, busyTimeoutMs);
    if (!db)
        throw std::runtime_error((db.error().message + u' ' + db.error().detail).toStdString());
    return std::move(db).value();
}

} // namespace deruriro::testing
