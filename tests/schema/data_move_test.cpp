// The sample company moved to a throwaway database server and back with the program's command:
// every row of both containers arrives with its row id, the side it came from is kept, and the data
// folder names where the data live.
#include "platform/db/container_copy.h"
#include "platform/db/server_setting.h"
#include "schema/data_move.h"
#include "schema/schema_parser.h"
#include "support/english_texts.h"
#include "support/test_engines.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace deruriro::schema {
namespace {

using db::Database;
using db::Value;

class Quiet final : public StatusSink {
public:
    void show(const QString&) override {}
};

QString buildFolder() { return QDir(QCoreApplication::applicationDirPath() + u"/../.."_qs).absolutePath(); }

QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void put(Database& db, const char* container, const char* table, const QStringList& fields,
         const std::vector<std::vector<Value>>& rows)
{
    auto insert = db.prepareInsert(QLatin1String(container), QLatin1String(table), fields);
    ASSERT_TRUE(insert.ok()) << insert.error().message.toStdString();
    auto tx = db.begin();
    ASSERT_TRUE(tx.ok());
    for (const auto& row : rows)
        ASSERT_TRUE(insert->insert(*tx, row).ok()) << table;
    ASSERT_TRUE(tx->commit().ok());
}

QStringList column(Database& db, const QString& sql)
{
    auto stmt = db.prepare(sql);
    EXPECT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
    QStringList out;
    while (stmt.ok() && *stmt->next())
        out << stmt->text(0);
    return out;
}

std::unique_ptr<Database> attached(std::unique_ptr<Database> db, const QString& folder)
{
    for (const db::ContainerDef* def : {&vkSchema(), &rzSchema()})
        if (!db->attach(*def, db->storageLocation(folder, def->name)).ok())
            throw std::runtime_error("cannot attach " + def->name.toStdString());
    return db;
}

class DataMove : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testing::postgresAvailable())
            GTEST_SKIP() << "the PostgreSQL runs are skipped: " << testing::postgresMissing().toStdString();
        server_ = std::make_unique<testing::TestData>(testing::TestEngine::PostgreSql);
        // A copy of the sample company, with some work in it.
        const QString sample = buildFolder() + u"/SMP/data"_qs;
        ASSERT_TRUE(QFile::exists(sample + u"/VK.db"_qs)) << "the program_folders target writes " << sample.toStdString();
        ASSERT_TRUE(QDir().mkpath(data()));
        for (const char* file : {"VK.db", "RZ.db"})
            ASSERT_TRUE(QFile::copy(sample + u'/' + QLatin1String(file), data() + u'/' + QLatin1String(file)));
        auto db = files();
        // The sample's own schedule stays; the work here is a document of its own after it.
        sampleLines_ = int(column(*db, u"SELECT count(*) FROM VK.STITEM"_qs).value(0).toDouble());
        sampleRid_ = int(column(*db, u"SELECT coalesce(max(_rid), 0) FROM VK.STITEM"_qs).value(0).toDouble());
        put(*db, "RZ", "SALES", {"salesno", "salesname", "startdate", "leftmark"},
            {{Value::character(u"E01"_qs), Value::character(u"王小明"_qs), Value::date(QDate(2020, 3, 1)), Value::integer(0)},
             {Value::character(u"E012"_qs), Value::character(u"陳美玲"_qs), Value::date(QDate()), Value::integer(1)},
             {Value::character(u"E02"_qs), Value::character(u"it's; DROP"_qs), Value::date(QDate(2021, 1, 2)), Value::integer(0)}});
        put(*db, "VK", "SETTIME", {"tradeno", "datadate", "rem"},
            {{Value::character(u"S09001"_qs), Value::date(QDate(2024, 1, 5)), Value::memo(u"一月班表\n第二行"_qs)}});
        put(*db, "VK", "STITEM", {"tradeno", "line_no", "pkno", "salesno", "datadate", "sttime2"},
            {{Value::character(u"S09001"_qs), Value::numeric(1), Value::integer(1), Value::character(u"E01"_qs),
              Value::date(QDate(2024, 1, 5)), Value::character(u"08:00"_qs)},
             {Value::character(u"S09001"_qs), Value::numeric(2), Value::integer(2), Value::character(u"E012"_qs),
              Value::date(QDate(2024, 1, 6)), Value::character(u"08:30"_qs)},
             {Value::character(u"S09001"_qs), Value::numeric(3), Value::integer(3), Value::character(u"E02"_qs),
              Value::date(QDate(2024, 1, 7)), Value::character(u"09:00"_qs)}});
        // The last line goes: its id stays given out.
        ASSERT_TRUE(db->prepare(u"DELETE FROM VK.STITEM WHERE tradeno = 'S09001' AND line_no = 3"_qs)->run().ok());
    }

    QString program() const { return folder_.path(); }
    QString data() const { return folder_.file(u"data"_qs); }
    std::unique_ptr<Database> files() { return attached(Database::openSqlite({data()}).value(), data()); }
    std::unique_ptr<Database> onServer() { return attached(Database::openPostgres({server_->server()}).value(), data()); }

    // The program's command, as a site runs it.
    int moveData(const QStringList& args, QString* output = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(buildFolder() + u"/src/app/move_data"_qs, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        if (output)
            *output = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    void expectSameRows(Database& a, Database& b)
    {
        for (const db::ContainerDef* def : {&vkSchema(), &rzSchema()}) {
            auto differences = db::compareContainers(a, def->name, b, def->name, *def);
            ASSERT_TRUE(differences.ok()) << differences.error().message.toStdString();
            EXPECT_TRUE(differences->isEmpty()) << differences->join(u'\n').toStdString();
        }
    }

    // The line after the sample's, counted from the sample's highest row id.
    QStringList rid(int after) const { return {QString::number(sampleRid_ + after)}; }

    std::unique_ptr<testing::TestData> server_;
    testing::TempFolder folder_;
    int sampleLines_ = 0;
    int sampleRid_ = 0;
};

TEST_F(DataMove, TheSampleCompanyGoesToTheServerAndComesBackWithTheSameRows)
{
    const QByteArray vkBefore = hashOf(data() + u"/VK.db"_qs);
    const QString before = folder_.file(u"before"_qs);
    ASSERT_TRUE(QDir().mkpath(before));
    for (const char* file : {"/VK.db", "/RZ.db"})
        ASSERT_TRUE(QFile::copy(data() + QLatin1String(file), before + QLatin1String(file)));
    const db::ServerSetting s = server_->server();
    QString said;
    ASSERT_EQ(moveData({u"--to-server"_qs, program(), u"--host"_qs, s.host, u"--port"_qs, s.port, u"--database"_qs,
                        s.database, u"--user"_qs, s.user},
                       &said),
              0)
        << said.toStdString();
    // The sample company's own six employees and the three put here.
    EXPECT_TRUE(said.contains(u"RZ.SALES: 9 rows")) << said.toStdString();
    EXPECT_TRUE(said.contains(u"VK.STITEM: %1 rows"_qs.arg(sampleLines_ + 2))) << said.toStdString();

    // The files stay as they were; the data folder names the server.
    EXPECT_EQ(hashOf(data() + u"/VK.db"_qs), vkBefore);
    EXPECT_EQ(db::readServerSetting(data()).value(), std::optional<db::ServerSetting>(s));
    {
        auto server = onServer();
        auto local = files();
        expectSameRows(*server, *local);
        EXPECT_EQ(column(*server, u"SELECT salesname FROM RZ.SALES WHERE salesno = 'E02'"_qs), QStringList{u"it's; DROP"_qs});
        EXPECT_EQ(column(*server, u"SELECT rem FROM VK.SETTIME WHERE tradeno = 'S09001'"_qs), QStringList{u"一月班表\n第二行"_qs});
        // The id of the line deleted before the move is never given out again.
        put(*server, "VK", "STITEM", {"tradeno", "line_no", "salesno"},
            {{Value::character(u"S09001"_qs), Value::numeric(3), Value::character(u"E03"_qs)}});
        EXPECT_EQ(column(*server, u"SELECT _rid FROM VK.STITEM WHERE salesno = 'E03'"_qs), rid(4));
        // The program's own connection now opens the server.
        auto program = Database::openData(data()).value();
        EXPECT_EQ(program->engineKind(), db::EngineKind::PostgreSql);
    }

    ASSERT_EQ(moveData({u"--to-files"_qs, program()}, &said), 0) << said.toStdString();
    EXPECT_FALSE(db::readServerSetting(data()).value());
    auto server = onServer();
    auto local = files();
    expectSameRows(*server, *local);
    EXPECT_EQ(column(*local, u"SELECT salesno FROM VK.STITEM WHERE tradeno = 'S09001' ORDER BY _rid"_qs), (QStringList{u"E01"_qs, u"E012"_qs, u"E03"_qs}));
    put(*local, "VK", "STITEM", {"tradeno", "line_no", "salesno"},
        {{Value::character(u"S09001"_qs), Value::numeric(4), Value::character(u"E04"_qs)}});
    EXPECT_EQ(column(*local, u"SELECT _rid FROM VK.STITEM WHERE salesno = 'E04'"_qs), rid(5));
    // What the files held before the server's rows came back is in the backup folder, row for row
    // (a snapshot of the live file, not its bytes).
    const QString bak = program() + u"/bak"_qs;
    expectSameRows(*attached(Database::openSqlite({before}).value(), before),
                   *attached(Database::openSqlite({bak}).value(), bak));
}

TEST_F(DataMove, AMoveGoesOnlyFromWhereTheDataAre)
{
    const testing::EnglishTexts english;
    Quiet quiet;
    auto back = moveToFiles(data(), program() + u"/bak"_qs, quiet, core::DateFormat::TaiwanYear);
    ASSERT_FALSE(back.ok());
    EXPECT_EQ(back.error().message, u"The data are not on a database server"_qs);

    ASSERT_TRUE(moveToServer(data(), server_->server(), quiet, core::DateFormat::TaiwanYear).ok());
    auto again = moveToServer(data(), server_->server(), quiet, core::DateFormat::TaiwanYear);
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error().message, u"The data are already on a database server"_qs);
}

// An administrator's plain session on the moved database sorts and compares as the program does,
// naming none of the program's schemas: big5key and the Big5 text comparisons are on its path.
TEST_F(DataMove, APlainSessionOfTheServerSortsAndComparesAsTheProgram)
{
    if (QStandardPaths::findExecutable(u"psql"_qs).isEmpty())
        GTEST_SKIP() << "the database's command-line client (postgresql-client) is not installed";
    const db::ServerSetting s = server_->server();
    QString said;
    ASSERT_EQ(moveData({u"--to-server"_qs, program(), u"--host"_qs, s.host, u"--port"_qs, s.port, u"--database"_qs,
                        s.database, u"--user"_qs, s.user},
                       &said),
              0)
        << said.toStdString();
    // A clerk's own role, not the one that owns the program's schema (whose name "$user" would find).
    const QString clerk = u"clerk_"_qs + s.database;
    auto psql = [&](const QString& user, const QString& sql) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(u"psql"_qs, {u"-X"_qs, u"-q"_qs, u"-A"_qs, u"-t"_qs, u"-v"_qs, u"ON_ERROR_STOP=1"_qs, u"-h"_qs, s.host, u"-p"_qs,
                             s.port, u"-U"_qs, user, u"-d"_qs, s.database, u"-c"_qs, sql});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAll()).trimmed().split(u'\n');
    };
    psql(s.user, u"CREATE ROLE %1 LOGIN; GRANT USAGE ON SCHEMA rz, deruriro TO %1; GRANT SELECT ON rz.sales TO %1"_qs.arg(clerk));
    // The program's order of the names, as the files (kept as they were) give it: Big5 byte order
    // (王 A4FD before 李 A7F5 before 張 B169 ...), which code-point order is not (張 U+5F35 first).
    const QStringList programOrder = column(*files(), u"SELECT salesname FROM RZ.SALES ORDER BY salesname, salesno"_qs);
    ASSERT_LT(programOrder.indexOf(u"王大明"_qs), programOrder.indexOf(u"張淑芬"_qs)) << programOrder.join(u' ').toStdString();
    EXPECT_EQ(psql(clerk, u"SELECT salesname FROM rz.sales ORDER BY big5key(salesname), salesno"_qs), programOrder);
    // Equality ignores trailing blanks, as the program's does.
    EXPECT_EQ(psql(clerk, u"SELECT salesno FROM rz.sales WHERE salesname = '王大明  '"_qs), QStringList{u"E001"_qs});
    psql(s.user, u"DROP OWNED BY %1; DROP ROLE %1"_qs.arg(clerk));
}

} // namespace
} // namespace deruriro::schema
