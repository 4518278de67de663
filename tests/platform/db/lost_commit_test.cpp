// A save on a server whose COMMIT is cut off by the server stopping in immediate mode (as a crash
// would) is reported as it really was: stored when the server had made it durable before it
// stopped, not stored when it had not; the connection that learnt it carries on. A server of the
// test's own, since it is stopped.
#include "db_fixture.h"
#include "platform/db/server_setting.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QProcess>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace deruriro::db::testing {
namespace {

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

class OwnServer {
public:
    OwnServer() { started_ = script(u"start"_qs) && stateValue(state_, u"missing"_qs).isEmpty(); }
    ~OwnServer() { script(u"stop"_qs); }
    bool started() const { return started_; }
    bool restart() { return script(u"restart"_qs); }
    ServerSetting setting(const QString& database) const
    {
        return {{}, stateValue(state_, u"host"_qs), stateValue(state_, u"port"_qs), database, stateValue(state_, u"user"_qs)};
    }
    // One statement on a connection of its own; the first value of its answer.
    QByteArray run(const QByteArray& sql, const QString& database = u"postgres"_qs) const
    {
        const ServerSetting s = setting(database);
        const QByteArray host = s.host.toUtf8(), port = s.port.toUtf8(), user = s.user.toUtf8(), db = database.toUtf8();
        const char* keys[] = {"host", "port", "user", "dbname", nullptr};
        const char* values[] = {host.constData(), port.constData(), user.constData(), db.constData(), nullptr};
        PGconn* conn = PQconnectdbParams(keys, values, 0);
        QByteArray out;
        if (PQstatus(conn) == CONNECTION_OK) {
            PGresult* r = PQexec(conn, sql.constData());
            if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
                out = PQgetvalue(r, 0, 0);
            else if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
                out = "error: " + QByteArray(PQresultErrorMessage(r));
            PQclear(r);
        }
        PQfinish(conn);
        return out;
    }

private:
    bool script(const QString& action)
    {
        return QProcess::execute(u"/bin/bash"_qs, {QLatin1String(DERURIRO_PG_TEST_SERVER), action, state_}) == 0;
    }
    deruriro::testing::TempFolder folder_;
    QString state_ = folder_.file(u"server.state"_qs);
    bool started_ = false;
};

// Stops the server in immediate mode once a session waits on `waitEvent` (its COMMIT under way),
// after `beforeStop` has run, and starts it again.
std::thread stopWhileWaiting(OwnServer& server, const QByteArray& waitEvent, std::function<void()> beforeStop,
                             std::atomic<bool>& stopped)
{
    return std::thread([&server, waitEvent, beforeStop = std::move(beforeStop), &stopped] {
        for (int i = 0; i < 600; ++i) {
            if (server.run("SELECT count(*) FROM pg_stat_activity WHERE wait_event = '" + waitEvent + "'") == "1")
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        beforeStop();
        stopped = server.restart();
    });
}

TEST(LostCommit, IsReportedStoredOrNotStoredAsItReallyWas)
{
    if (!deruriro::testing::postgresInstalled())
        GTEST_SKIP() << "the PostgreSQL server binaries are not installed";
    OwnServer server;
    ASSERT_TRUE(server.started());
    ASSERT_EQ(server.run("CREATE DATABASE lost"), QByteArray());
    ASSERT_EQ(server.run("ALTER DATABASE lost SET synchronous_commit = on"), QByteArray());
    deruriro::testing::TempFolder folder;
    ASSERT_TRUE(writeServerSetting(folder.path(), server.setting(u"lost"_qs)).ok());
    auto db = connect(folder.path(), true, 10000);
    DataSession session(*db);
    RowSet& hdr = openView(session, "HDR_V", Buffering::Row);
    RowSet& lines = openView(session, "LN1_V", Buffering::Table);
    Document doc = Document::withLines(hdr, {&lines});
    const auto newDocument = [&](const char* tradeno) {
        hdr.appendRow();
        ASSERT_TRUE(hdr.setValue("tradeno", C(tradeno)).ok());
        ASSERT_TRUE(lines.requery().ok());
        lines.appendRow();
        ASSERT_TRUE(lines.setValue("tradeno", C(tradeno)).ok());
        ASSERT_TRUE(lines.setValue("line_no", N(1)).ok());
    };
    const auto storedCount = [&](const char* tradeno) {
        return server.run("SELECT count(*) FROM vk.hdr WHERE tradeno = '" + QByteArray(tradeno) + "'", u"lost"_qs);
    };

    // Not stored: the commit waits in a deferred trigger, before anything of it is durable.
    ASSERT_EQ(server.run("CREATE FUNCTION vk.slow_commit() RETURNS trigger LANGUAGE plpgsql AS "
                         "$$BEGIN PERFORM pg_sleep(60); RETURN NULL; END$$",
                         u"lost"_qs),
              QByteArray());
    ASSERT_EQ(server.run("CREATE CONSTRAINT TRIGGER slow AFTER INSERT ON vk.hdr DEFERRABLE INITIALLY DEFERRED "
                         "FOR EACH ROW EXECUTE FUNCTION vk.slow_commit()",
                         u"lost"_qs),
              QByteArray());
    newDocument("D1");
    std::atomic<bool> stopped{false};
    std::thread stopper = stopWhileWaiting(server, "PgSleep", [] {}, stopped);
    SaveOutcome out = doc.save();
    stopper.join();
    ASSERT_TRUE(stopped);
    EXPECT_EQ(out.word, SaveWord::Revert);
    ASSERT_FALSE(out.errors.empty());
    EXPECT_TRUE(out.errors.back().message.contains(u"資料未存入")) << out.errors.back().message.toStdString();
    EXPECT_EQ(storedCount("D1"), "0");

    // Stored: the commit is durable and waits for a standby that never answers.
    ASSERT_EQ(server.run("DROP TRIGGER slow ON vk.hdr", u"lost"_qs), QByteArray());
    ASSERT_EQ(server.run("ALTER SYSTEM SET synchronous_standby_names = 'nobody'"), QByteArray());
    ASSERT_EQ(server.run("SELECT pg_reload_conf()"), "t");
    newDocument("D2");
    // The restarted server must not wait for the standby too.
    stopper = stopWhileWaiting(server, "SyncRep", [&] { server.run("ALTER SYSTEM RESET synchronous_standby_names"); }, stopped);
    out = doc.save();
    stopper.join();
    ASSERT_TRUE(stopped);
    EXPECT_EQ(out.word, SaveWord::Commit) << (out.errors.empty() ? std::string() : out.errors.back().message.toStdString());
    EXPECT_EQ(storedCount("D2"), "1");
    EXPECT_EQ(lines.rowCount(), 1); // the line view was queried again on the new connection

    // The connection that learnt the outcome goes on saving.
    newDocument("D3");
    EXPECT_TRUE(doc.save().committed());
    EXPECT_EQ(storedCount("D3"), "1");
}

// A save whose outcome cannot be learnt (the server does not come back in time) keeps what was
// typed and says so, rather than discarding it as failed.
TEST(LostCommit, AnOutcomeThatCannotBeLearntKeepsTheTyping)
{
    if (!deruriro::testing::postgresInstalled())
        GTEST_SKIP() << "the PostgreSQL server binaries are not installed";
    OwnServer server;
    ASSERT_TRUE(server.started());
    ASSERT_EQ(server.run("CREATE DATABASE lost"), QByteArray());
    deruriro::testing::TempFolder folder;
    ASSERT_TRUE(writeServerSetting(folder.path(), server.setting(u"lost"_qs)).ok());
    auto db = connect(folder.path(), true, 2000);
    ASSERT_EQ(server.run("CREATE FUNCTION vk.slow_commit() RETURNS trigger LANGUAGE plpgsql AS "
                         "$$BEGIN PERFORM pg_sleep(60); RETURN NULL; END$$",
                         u"lost"_qs),
              QByteArray());
    ASSERT_EQ(server.run("CREATE CONSTRAINT TRIGGER slow AFTER INSERT ON vk.hdr DEFERRABLE INITIALLY DEFERRED "
                         "FOR EACH ROW EXECUTE FUNCTION vk.slow_commit()",
                         u"lost"_qs),
              QByteArray());
    DataSession session(*db);
    RowSet& hdr = openView(session, "HDR_V", Buffering::Row);
    Document doc = Document::singleTable(hdr);
    hdr.appendRow();
    ASSERT_TRUE(hdr.setValue("tradeno", C("D1")).ok());
    // The session is ended and the database takes no connection any more.
    std::thread stopper([&] {
        for (int i = 0; i < 600; ++i) {
            if (server.run("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep'") == "1")
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        server.run("ALTER DATABASE lost WITH ALLOW_CONNECTIONS false");
        server.run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE wait_event = 'PgSleep'");
    });
    const SaveOutcome out = doc.save();
    stopper.join();
    EXPECT_EQ(out.word, SaveWord::Unknown);
    ASSERT_FALSE(out.errors.empty());
    EXPECT_EQ(out.errors.back().kind, ErrorKind::OutcomeUnknown);
    EXPECT_EQ(hdr.state(), RowState::Appended);
    EXPECT_EQ(hdr.value("tradeno").toText(), u"D1");
}

} // namespace
} // namespace deruriro::db::testing
