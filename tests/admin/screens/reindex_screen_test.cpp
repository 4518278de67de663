// The re-index screen over VK and RZ as the builders make them, with rows in both: the walk over
// 92 tables (21 while the personnel data are the payroll application's), the key commands through
// the command console's script host, the sample question, the refusal while another workstation
// runs the program, and the menu path that ends with the screen closed.
#include "admin/database_maintenance.h"
#include "admin/screens/admin_screens.h"
#include "admin/screens/payroll_link_screen.h"
#include "admin/screens/reindex_screen.h"
#include "core/workstation_registry.h"
#include "framework/record_fixture.h"
#include "framework/screens/get_key.h"
#include "framework/screens/text_inputs.h"
#include "platform/db/dbase_file.h"
#include "schema/container_builder.h"
#include "schema/index_programs.h"
#include "shell/screens/main_menu.h"
#include "support/english_texts.h"

#include <QAction>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace deruriro::admin {
namespace {

using framework::testing::ServicesFixture;

// Drops the progress texts of the schema builders, which require a sink.
class NoStatus final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

// Builds both databases in a data folder below the temporary one and puts two rows in each, so a
// test can tell an emptied table from an untouched one by counting.
class ReindexScreenTest : public ::testing::Test, public ServicesFixture {
protected:
    ReindexScreenTest()
    {
        registerScreens(host, catalogue);
        data = QDir(folder.path()).filePath(u"data"_qs);
        QDir().mkpath(data);
        // The fixture may have attached a VK of its own; it has to go before the builder makes the
        // one in the data folder.
        if (!db->location(u"VK"_qs).isEmpty())
            (void)db->detach(u"VK"_qs);
        NoStatus status;
        // The date tags start in the Taiwan-year form, which the test of the date format relies on
        // to see them change.
        const db::Status built = schema::_index(*db, data, status, core::DateFormat::TaiwanYear);
        EXPECT_TRUE(built.ok()) << built.error().detail.toStdString();
        exec(u"INSERT INTO VK.DAYITEM (tradeno, salesno) VALUES ('D1', 'E1'), ('D2', 'E2')"_qs);
        exec(u"INSERT INTO RZ.SALES (salesno, salesname) VALUES ('E1', 'Amy'), ('E2', 'Bob')"_qs);
    }

    // The pointer owns nothing, and a completed run closes the screen. A test that looks at it
    // afterwards has to hold it in a QPointer.
    ReindexScreen* openScreen()
    {
        auto* s = new ReindexScreen(host);
        s->open();
        return s;
    }
    // The percentage texts of a maintenance run with `key`.
    QStringList run(ReindexScreen* s, const QString& key)
    {
        QStringList shown;
        // textChanged fires just when the text differs from the last one. With 92 tables a step is
        // 100 / 92, a little over one percent, so the cut-off number rises at each table and none
        // goes missing from the list.
        QObject::connect(s->panel()->percentBox(), &QLineEdit::textChanged, [&](const QString& t) { shown << t; });
        s->panel()->keyBox()->textBox()->setText(key);
        s->maintain();
        return shown;
    }

    // Gives the first column of each row. Blanks are trimmed so that the padding of a fixed-width
    // field doesn't matter in a comparison; a statement that can't be prepared is reported and
    // gives an empty list.
    QStringList stored(const QString& sql)
    {
        QStringList out;
        auto stmt = db->prepare(sql);
        EXPECT_TRUE(stmt.ok());
        if (!stmt)
            return out;
        while (true) {
            // An error and the end of the rows both stop the loop.
            auto more = stmt->next();
            if (!more || !*more)
                break;
            out << stmt->text(0).trimmed();
        }
        return out;
    }

    framework::OpenScreens open;
    QMdiArea area;
    framework::ScreenHost host{services, open, nullptr, &area, nullptr};
    framework::ScreenCatalogue catalogue;
    QString data;
};

TEST_F(ReindexScreenTest, TheInitialKeyWalksBothDatabasesThenClosesTheScreen)
{
    QPointer<ReindexScreen> s = openScreen();
    EXPECT_EQ(s->form()->windowTitle(), u"系統資料索引管理系統"_qs);
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Editing));
    // Runs with the key the screen itself puts in the box on opening.
    const QStringList shown = run(s, s->panel()->keyBox()->textBox()->text());
    ASSERT_EQ(shown.size(), 92); // one per table
    EXPECT_EQ(shown[0], u"   1%"_qs);
    EXPECT_EQ(shown[20], u"  22%"_qs);
    EXPECT_EQ(shown[91], u" 100%"_qs);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"資料索引完成"_qs});
    // A closed screen may already be deleted, which empties the QPointer, or be waiting for it, so
    // either counts.
    EXPECT_TRUE(!s || s->releasing());
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 2);
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);
}

TEST_F(ReindexScreenTest, ZapEmptiesEveryProcessedTableAndTheLinkedPersonnelDataAreLeftAlone)
{
    // With this mark set the personnel data belong to the payroll application, and the run must
    // keep away from RZ.
    settings.setMark(u"1", 292, 1, u"1");
    ReindexScreen* s = openScreen();
    const QStringList shown = run(s, u"ZAP"_qs);
    // Checked before the two entries are read by index.
    ASSERT_GE(shown.size(), 22);
    // Progress is still counted over 92 tables: 21 of 92 is 22.8, shown as 22. The next text jumps
    // to 100.
    EXPECT_EQ(shown[20], u"  22%"_qs); // the last VK table
    EXPECT_EQ(shown[21], u" 100%"_qs); // RZ counted as done
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 0);
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);

    settings.setMark(u"1", 292, 1, u"0");
    exec(u"INSERT INTO VK.DAYITEM (tradeno) VALUES ('D3')"_qs);
    // Only the capitals ZAP erases. With the lower-case word the row just added is still there,
    // although RZ is no longer set apart.
    run(openScreen(), u"zap"_qs); // a plain pack and re-index
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 1);
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);
}

TEST_F(ReindexScreenTest, CommandKeysRunThroughTheScriptHostAndTheScreenStays)
{
    QPointer<ReindexScreen> s = openScreen();
    // Leaves without handling a table, in either letter case, so no percentage is shown.
    for (const char* quit : {"@QUIT", "@quit"})
        EXPECT_TRUE(run(s, QString::fromLatin1(quit)).isEmpty());
    EXPECT_EQ(messages.boxTexts(), (QStringList(2, u"結束資料維護"_qs)));

    messages.reset();
    // The key box holds 64 characters.
    const QString command = u"use('SALES'); replace('salesname', 'Cy')"_qs; // on the first row, E1
    EXPECT_TRUE(run(s, u'@' + command).isEmpty());
    EXPECT_EQ(messages.boxTexts(), QStringList{u"完成"_qs + command + u"指令,請繼續<@QUIT結束>"_qs});
    // The key stays in the box after the command, and the screen stays open for the next one.
    EXPECT_EQ(s->panel()->keyBox()->textBox()->text(), u'@' + command);
    EXPECT_EQ(stored(u"SELECT salesname FROM RZ.SALES WHERE salesno = 'E1'"_qs), QStringList{u"Cy"_qs});

    // A failing command is told with its line and the screen goes on.
    messages.reset();
    // The second line calls a function that doesn't exist, so the message must carry a 2.
    run(s, u"@var a = 1;\nnosuch();"_qs);
    ASSERT_EQ(messages.boxTexts().size(), 1);
    EXPECT_TRUE(messages.boxTexts()[0].contains(u"2"_qs));
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->releasing());
    s->release();
}

TEST_F(ReindexScreenTest, AHashKeyRunsOnTheTableNamedExactlyWithItSelected)
{
    // Each run puts the selected alias before the first row's name, so a second run would show.
    const QString command = u"replace('salesname',alias()+field('salesname').trim())"_qs;
    // Run on Amy's row, the command gives SALES + Amy; a second run on it would have given
    // SALESSALESAmy.
    run(openScreen(), u"#SALES@"_qs + command);
    EXPECT_EQ(stored(u"SELECT salesname FROM RZ.SALES ORDER BY salesno"_qs), (QStringList{u"SALESAmy"_qs, u"Bob"_qs}));
    // A table name in small letters matches nothing, and a key without @ carries no command.
    // Neither changes a row.
    for (const QString& key : {u"#sales@"_qs + command, u"#SALES"_qs})
        run(openScreen(), key);
    EXPECT_EQ(stored(u"SELECT salesname FROM RZ.SALES ORDER BY salesno"_qs), (QStringList{u"SALESAmy"_qs, u"Bob"_qs}));
}

TEST_F(ReindexScreenTest, DemoAsksOncePerProcessedTableAndChangesNothing)
{
    // The question comes once per table: 92 times with both databases, 21 times when the personnel
    // data are linked. The mark is set before the screen is opened for each run.
    for (const auto& [linked, asked] : {std::pair{"0", 92}, std::pair{"1", 21}}) {
        settings.setMark(u"1", 292, 1, QString::fromLatin1(linked));
        messages.reset();
        run(openScreen(), u"DEMO"_qs);
        EXPECT_EQ(messages.boxTexts().count(u"範例資料產生"_qs), asked) << linked;
    }
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 2);
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);
}

// After a change of the date format (1:31) the re-index makes the date-display tags in the new one,
// so a search by the date as shown goes through its index.
TEST_F(ReindexScreenTest, AReindexMovesTheDateTagsToTheDateFormatInForce)
{
    exec(u"INSERT INTO VK.STITEM (tradeno, line_no, pkno, salesno, datadate) VALUES ('S1', 1, 1, 'E1', '20240105')"_qs);
    settings.setMark(u"1", 31, 1, u"2");
    (void)environment.init(2, settings); // the settings applied again, as after the parameter screen
    // The condition is built with the same function that the date tags use. SQLite takes an index
    // on an expression just when the query has the same expression, so the format decides whether
    // the tag can serve.
    const QString seek = u"SELECT salesno FROM VK.STITEM WHERE salesno = 'E1' AND %1 = '2024/01/05'"_qs
                             .arg(schema::dateDisplaySql(*db, u"\"datadate\""_qs, core::DateFormat::YearMonthDay));
    // Prepares the statement anew at each call, so the plan reflects the indexes of that moment.
    // Column 3 of EXPLAIN QUERY PLAN is the readable step.
    const auto plan = [&] {
        QStringList steps;
        auto stmt = db->prepare(u"EXPLAIN QUERY PLAN "_qs + seek);
        while (stmt) {
            auto more = stmt->next();
            if (!more || !*more)
                break;
            steps << stmt->text(3);
        }
        return steps.join(u' ');
    };
    const bool planned = db->engineKind() == db::EngineKind::Sqlite; // the server's plans are the builder test's
    if (planned) {
        // Before the run the tags are still in the Taiwan-year form, so the date part of the
        // search finds no index.
        EXPECT_FALSE(plan().contains(u"<expr>=?"_qs)) << plan().toStdString();
    }

    QPointer<ReindexScreen> s = openScreen();
    run(s, s->panel()->keyBox()->textBox()->text());
    EXPECT_EQ(stored(seek), QStringList{u"E1"_qs});
    if (planned) {
        EXPECT_TRUE(plan().contains(u"STITEM_stitemsd (salesno=? AND <expr>=?)"_qs)) << plan().toStdString();
    }
}

TEST_F(ReindexScreenTest, AnotherWorkstationOnTheDataRefusesTheRunNamingIt)
{
    // Registers a second workstation on the same data folder. It stays entered until the object
    // goes at the end of the test, so it must not be a temporary.
    core::WorkstationRegistry other(data, clock, core::Workstation{u"PC99"_qs, u"john"_qs});
    ASSERT_TRUE(other.enter(u"JOHN"_qs));
    QPointer<ReindexScreen> s = openScreen();
    // No percentage text means that the run was refused before the first table, and the counts
    // below confirm that ZAP erased nothing.
    EXPECT_TRUE(run(s, u"ZAP"_qs).isEmpty());
    ASSERT_EQ(messages.boxTexts().size(), 1);
    EXPECT_TRUE(messages.boxTexts()[0].startsWith(u"本系統目前有使用使用中,請使用者離線後,再執行"_qs));
    EXPECT_TRUE(messages.boxTexts()[0].contains(u"PC99"_qs));
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 2);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->releasing());
    s->release();
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, both screens are drawn there in both
// languages, the re-index screen half-way through a run, for a person to look at.
TEST_F(ReindexScreenTest, Screenshots)
{
    const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts installed(english);
        const QString lang = english ? u"en"_qs : u"zh"_qs;
        framework::StdScreen* screens[] = {new ReindexScreen(host), new PayrollLinkScreen(host)};
        for (framework::StdScreen* s : screens) {
            QWidget w;
            s->setParent(&w);
            new QVBoxLayout(&w);
            w.layout()->addWidget(s);
            w.resize(600, 420);
            w.show();
            s->open();
            if (auto* r = qobject_cast<ReindexScreen*>(s))
                r->panel()->showProgress(46, 92);
            QTest::qWait(200);
            w.grab().save(QDir(shots).filePath(s->screenName() + u'_' + lang + u".png"_qs));
            s->release();
            // Gives the released screen time to go while its parent window still exists; the
            // window is destroyed at the end of this pass.
            QTest::qWait(50);
        }
    }
}

TEST_F(ReindexScreenTest, TheMenuOpensItModallyAndACompletedRunClosesIt)
{
    QMenuBar bar;
    shell::MainMenu menu{&bar, host, catalogue, {}};
    menu.refresh();
    bool modal = false;
    // Queued before trigger(), which blocks as long as the modal window is up. The click does the
    // whole run inside that loop, and the completed run closes the window, so no release() is
    // needed.
    QTimer::singleShot(0, [&] {
        auto* s = qobject_cast<ReindexScreen*>(open.find(u"autondx"_qs));
        ASSERT_TRUE(s);
        modal = s->window()->isModal();
        s->panel()->maintainButton()->click();
    });
    QAction* item = menu.action(u"07.01"_qs);
    ASSERT_TRUE(item);
    item->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"資料索引完成"_qs});
}

} // namespace
} // namespace deruriro::admin

namespace deruriro::admin {
namespace {

// The structure update works on container files; a server installation has none in its folders.
class StructureUpdateTest : public ReindexScreenTest {
protected:
    // A skip in SetUp passes over the test body too, so the tests below and in the derived class
    // can count on files. The marker file in bak shows whether a run has cleared that folder.
    void SetUp() override
    {
        if (!db->copiesFiles())
            GTEST_SKIP() << "container files only";
        bak = QDir(folder.path()).filePath(u"bak"_qs);
        QDir().mkpath(bak);
        marker = QDir(bak).filePath(u"earlier.txt"_qs);
        QFile f(marker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an earlier backup");
    }
    void update(const QString& key)
    {
        QPointer<ReindexScreen> s = openScreen();
        s->panel()->keyBox()->textBox()->setText(key);
        s->updateStructure();
        // Noted before the release below: true means the screen closed by itself after a completed
        // update, false that it was refused or failed and is still open.
        closed = !s || s->releasing();
        if (s && !s->releasing())
            s->release();
    }
    // A copy of VK as an older version left it: DAYITEM without `pnote4`.
    QString olderVk(const QString& name)
    {
        const QString old = QDir(folder.path()).filePath(name);
        QDir().mkpath(old);
        const QString file = QDir(old).filePath(u"VK.db"_qs);
        EXPECT_TRUE(db->copyToFile(u"VK"_qs, file).ok());
        // A second, separate database object works on the copy, so the live VK is not touched. The
        // copy is attached as OLD with a definition that has just a name.
        auto other = db::Database::openSqlite({old});
        EXPECT_TRUE(other.ok());
        db::ContainerDef bare;
        bare.name = u"OLD"_qs;
        EXPECT_TRUE((*other)->attach(bare, file).ok());
        auto drop = (*other)->prepare(u"ALTER TABLE OLD.DAYITEM DROP COLUMN pnote4"_qs);
        EXPECT_TRUE(drop.ok() && drop->run().ok());
        return old;
    }
    QString bak, marker;
    bool closed = false;
};

TEST_F(StructureUpdateTest, BakInAnyCaseKeepsEveryRowAndBakHoldsTheCopyFromBefore)
{
    // The second pass runs on what the first one rebuilt and backed up, so the rows have to
    // survive two updates in a row.
    for (const QString& key : {u"BAK\\"_qs, u"bak\\"_qs}) {
        SCOPED_TRACE(key.toStdString());
        messages.reset();
        update(key);
        EXPECT_EQ(messages.boxTexts().last(), u"資料結構更新完成"_qs);
        EXPECT_TRUE(closed);
        EXPECT_EQ(count(u"VK.DAYITEM"_qs), 2);
        EXPECT_EQ(count(u"RZ.SALES"_qs), 2);
        EXPECT_TRUE(QFileInfo(QDir(bak).filePath(u"VK.db"_qs)).isFile());
        EXPECT_TRUE(QFileInfo(QDir(bak).filePath(u"RZ.db"_qs)).isFile());
        EXPECT_FALSE(QFileInfo::exists(marker)); // one generation only
    }
}

TEST_F(StructureUpdateTest, NewLeavesEmptyDatabasesAndBakAsItWas)
{
    // NEW takes neither rows nor a backup copy, so bak still holds just the marker file.
    update(u"NEW"_qs);
    EXPECT_TRUE(closed);
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 0);
    EXPECT_EQ(count(u"RZ.SALES"_qs), 0);
    EXPECT_EQ(QDir(bak).entryList(QDir::Files), QStringList{u"earlier.txt"_qs});
}

TEST_F(StructureUpdateTest, AnOlderCopyComesBackWithTheNewFieldBlank)
{
    // A value other than zero, so that a field carried over can be told from the blank new one.
    exec(u"UPDATE VK.DAYITEM SET pnote3 = 7"_qs);
    const QString old = olderVk(u"old"_qs);
    // D2 is in the copy but no longer in the live table; finding it again later proves that the
    // rows came from the copy.
    exec(u"DELETE FROM VK.DAYITEM WHERE tradeno = 'D2'"_qs); // a change after the copy
    // A folder without RZ would leave the personnel data empty: nothing changes.
    update(u"..\\old\\"_qs);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(messages.boxTexts().last().contains(u"沒有資料庫 RZ"_qs)) << messages.boxTexts().last().toStdString();
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 1);
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);

    // With RZ beside VK the folder is complete. E2 is deleted after the copy, so the count of two
    // at the end shows that RZ was reloaded as well.
    ASSERT_TRUE(db->copyToFile(u"RZ"_qs, QDir(old).filePath(u"RZ.db"_qs)).ok());
    exec(u"DELETE FROM RZ.SALES WHERE salesno = 'E2'"_qs);
    update(u"..\\old\\"_qs);
    EXPECT_TRUE(closed);
    // pnote3 keeps its 7, and pnote4, which the copy lacks, comes back as 0. SQLite writes real
    // numbers with a decimal when joining texts, hence 7.0 and 0.0.
    EXPECT_EQ(stored(u"SELECT tradeno || ':' || pnote3 || ':' || pnote4 FROM VK.DAYITEM ORDER BY tradeno"_qs),
              (QStringList{u"D1:7.0:0.0"_qs, u"D2:7.0:0.0"_qs}));
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);
    EXPECT_EQ(QDir(bak).entryList(QDir::Files), QStringList{u"earlier.txt"_qs});
}

TEST_F(StructureUpdateTest, AFolderWithoutAnyDatabaseIsRefusedAndNothingChanges)
{
    QDir().mkpath(QDir(folder.path()).filePath(u"typo"_qs));
    // Three ways to hold no database: an empty folder, BAK without its closing backslash, which is
    // not taken as the backup key, and an SMP folder that doesn't exist.
    for (const QString& key : {u"..\\typo\\"_qs, u"BAK"_qs, u"SMP\\"_qs}) {
        messages.reset();
        update(key);
        EXPECT_FALSE(closed) << key.toStdString();
        ASSERT_EQ(messages.boxTexts().size(), 1);
        EXPECT_TRUE(messages.boxTexts()[0].contains(u"沒有任何資料庫"_qs));
    }
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 2);
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);
    // bak is cleared only after the folder has been accepted, so the marker must still be there.
    EXPECT_TRUE(QFileInfo::exists(marker));
}

TEST_F(StructureUpdateTest, SmpGivesTheSampleRowsOnlyAndAnEmptyKeyKeepsEveryRow)
{
    const QString smp = QDir(folder.path()).filePath(u"SMP"_qs);
    QDir().mkpath(smp);
    // Leaves D2 as the single row of the sample, while D9, added after the copy, exists in the
    // live table alone.
    exec(u"DELETE FROM VK.DAYITEM WHERE tradeno = 'D1'"_qs);
    ASSERT_TRUE(db->copyToFile(u"VK"_qs, QDir(smp).filePath(u"VK.db"_qs)).ok());
    {
        // Makes an empty RZ beside the sample VK. The block closes this second database before the
        // update reads the files.
        auto sample = db::Database::openSqlite({smp}).value();
        NoStatus quiet;
        ASSERT_TRUE(schema::_indexrz(*sample, smp, quiet, core::DateFormat::TaiwanYear).ok());
    }
    exec(u"INSERT INTO VK.DAYITEM (tradeno) VALUES ('D9')"_qs);

    // An empty key rebuilds with the live rows, so D9 is kept; the sample below then replaces them
    // and D9 is gone.
    update(QString());
    EXPECT_EQ(stored(u"SELECT tradeno FROM VK.DAYITEM ORDER BY tradeno"_qs), (QStringList{u"D2"_qs, u"D9"_qs}));
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);

    update(u"SMP\\"_qs);
    EXPECT_EQ(stored(u"SELECT tradeno FROM VK.DAYITEM ORDER BY tradeno"_qs), QStringList{u"D2"_qs});
    EXPECT_EQ(count(u"RZ.SALES"_qs), 0);
    EXPECT_TRUE(QFileInfo::exists(marker));
}

// Old tables kept as dBASE files, named in any letter case: their rows come back by field name,
// memos included; a field the table no longer has is dropped, and a table without a file, of
// either database, comes back empty.
TEST_F(StructureUpdateTest, AFolderOfDbaseTablesIsReloadedWithItsMemos)
{
    const QString old = QDir(folder.path()).filePath(u"dbf"_qs);
    QDir().mkpath(old);
    using db::Value;
    // One row has a date and a memo of two lines, the other an empty date and an empty memo, so
    // both the filled and the blank case pass through the reload.
    ASSERT_TRUE(db::writeDbf(QDir(old).filePath(u"SETTIME.DBF"_qs),
                             {{u"TRADENO"_qs, 'C', 10, 0}, {u"DATADATE"_qs, 'D', 8, 0}, {u"REM"_qs, 'M', 10, 0}},
                             {{Value::character(u"S1"_qs), Value::date(QDate(2026, 11, 2)), Value::memo(u"十一月班表\n第二行"_qs)},
                              {Value::character(u"S2"_qs), Value::date({}), Value::memo(QString())}})
                    .ok());
    // The file name is in small letters here, and OLDMARK is a field that DAYITEM no longer has.
    ASSERT_TRUE(db::writeDbf(QDir(old).filePath(u"dayitem.dbf"_qs),
                             {{u"TRADENO"_qs, 'C', 10, 0}, {u"PNOTE3"_qs, 'N', 14, 4}, {u"OLDMARK"_qs, 'C', 2, 0}},
                             {{Value::character(u"D7"_qs), Value::numeric(2.5), Value::character(u"x"_qs)}})
                    .ok());
    // Gives RZ one table with a file; SALES has none and is expected to come back empty.
    ASSERT_TRUE(db::writeDbf(QDir(old).filePath(u"DEPT.DBF"_qs), {{u"DEPTNO"_qs, 'C', 10, 0}}, {{Value::character(u"A1"_qs)}}).ok());
    update(u"..\\dbf\\"_qs);
    EXPECT_TRUE(closed) << messages.boxTexts().join(u'|').toStdString();
    // A date is stored as eight digits and an empty one as an empty text, so S2 ends in two
    // colons.
    EXPECT_EQ(stored(u"SELECT tradeno || ':' || datadate || ':' || rem FROM VK.SETTIME ORDER BY tradeno"_qs),
              (QStringList{u"S1:20261102:十一月班表\n第二行"_qs, u"S2::"_qs}));
    EXPECT_EQ(stored(u"SELECT tradeno || ':' || pnote3 FROM VK.DAYITEM"_qs), QStringList{u"D7:2.5"_qs});
    EXPECT_EQ(stored(u"SELECT deptno FROM RZ.DEPT"_qs), QStringList{u"A1"_qs});
    EXPECT_EQ(count(u"RZ.SALES"_qs), 0);
    EXPECT_EQ(QDir(bak).entryList(QDir::Files), QStringList{u"earlier.txt"_qs});
}

TEST_F(StructureUpdateTest, ADbaseTableThatCannotBeReadChangesNothing)
{
    const QString old = QDir(folder.path()).filePath(u"broken"_qs);
    QDir().mkpath(old);
    QFile file(QDir(old).filePath(u"DAYITEM.dbf"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Has the name of a table but not its content, so the failure comes from reading it, not from
    // finding the folder empty.
    file.write("not a table");
    file.close();
    update(u"..\\broken\\"_qs);
    EXPECT_FALSE(closed);
    ASSERT_FALSE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(messages.boxTexts().last().contains(u"DAYITEM.dbf"_qs)) << messages.boxTexts().last().toStdString();
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 2);
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);
}

TEST_F(StructureUpdateTest, AFailureInThePersonnelReloadLeavesItAsItWasAndTheAttendanceUpdated)
{
    // As if an older version had kept `salaryb` wider: a value no N(9) field can hold fails its reload.
    exec(u"UPDATE RZ.SALES SET salaryb = 12345678901 WHERE salesno = 'E2'"_qs);
    exec(u"UPDATE RZ._FIELDS SET definition = 'N(20)' WHERE tablename = 'SALES' AND name = 'salaryb'"_qs);
    // Marks both attendance rows, so the last check can tell that VK kept its rows although RZ
    // failed after it.
    exec(u"UPDATE VK.DAYITEM SET pnote1 = 3"_qs);
    update(u"BAK\\"_qs);
    EXPECT_FALSE(closed);
    ASSERT_FALSE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(messages.boxTexts().last().contains(u"RZ"_qs)) << messages.boxTexts().last().toStdString();
    // The cast gives the plain digits, without the decimal a real number would show.
    EXPECT_EQ(stored(u"SELECT CAST(salaryb AS INTEGER) FROM RZ.SALES WHERE salesno = 'E2'"_qs), QStringList{u"12345678901"_qs});
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);
    EXPECT_EQ(stored(u"SELECT count(*) FROM VK.DAYITEM WHERE pnote1 = 3"_qs), QStringList{u"2"_qs});
}

TEST_F(StructureUpdateTest, TheLinkedPersonnelDataAreNeitherRebuiltNorReloaded)
{
    settings.setMark(u"1", 292, 1, u"1");
    // NEW would empty both databases; with the link set it stops at VK.
    update(u"NEW"_qs);
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 0);
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);
}

} // namespace
} // namespace deruriro::admin

namespace deruriro::admin {
namespace {

// Built on the structure tests, so it is skipped on a server installation as well and starts with
// the same rows and folders.
class PayrollLinkTest : public StructureUpdateTest {
protected:
    // Confirms once and tells whether the screen closed by itself; one that stays open is released
    // here so that the next call starts without it.
    bool confirm()
    {
        QPointer<PayrollLinkScreen> s = new PayrollLinkScreen(host);
        s->open();
        s->confirmButton()->click();
        const bool closedNow = !s || s->releasing();
        if (s && !s->releasing())
            s->release();
        return closedNow;
    }
    // Sorted by name regardless of case, so two listings can be compared as they are.
    QStringList dataFiles() const { return QDir(data).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase); }
    void touch(const QString& name)
    {
        QFile f(QDir(data).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(PayrollLinkTest, WithoutTheLinkSettingNothingIsErased)
{
    const QStringList before = dataFiles();
    // Closes although nothing was done, unlike the refusal because of another workstation, which
    // leaves the screen open.
    EXPECT_TRUE(confirm());
    EXPECT_EQ(messages.boxTexts(), QStringList{u"參數設定不正確,無法進行連結"_qs});
    EXPECT_EQ(dataFiles(), before);
}

TEST_F(PayrollLinkTest, EveryPersonnelFileGoesAndAttendanceStaysAlsoOnASecondUse)
{
    settings.setMark(u"1", 292, 1, u"1");
    // The first four belong to the personnel data, in mixed letter case and with a journal among
    // them. VK.bak and salesx.dbf must stay: the latter just begins like a table's name, so the
    // whole name has to match.
    for (const char* name : {"sales.dbf", "SALES.CDX", "jq_pubmsg.fpt", "RZ.db-journal", "VK.bak", "salesx.dbf"})
        touch(QString::fromLatin1(name));
    EXPECT_TRUE(confirm());
    EXPECT_EQ(messages.boxTexts(), QStringList{u"資料連結完成"_qs});
    const QStringList left = dataFiles();
    EXPECT_FALSE(left.contains(u"RZ.db"_qs));
    for (const char* gone : {"sales.dbf", "SALES.CDX", "jq_pubmsg.fpt", "RZ.db-journal"})
        EXPECT_FALSE(left.contains(QString::fromLatin1(gone))) << gone;
    for (const char* kept : {"VK.db", "VK.bak", "salesx.dbf"})
        EXPECT_TRUE(left.contains(QString::fromLatin1(kept))) << kept;
    // The attendance database can still be read after the files beside it are gone.
    EXPECT_EQ(count(u"VK.DAYITEM"_qs), 2);

    messages.reset();
    EXPECT_TRUE(confirm()); // the files already gone are passed over
    EXPECT_EQ(messages.boxTexts(), QStringList{u"資料連結完成"_qs});
}

TEST_F(PayrollLinkTest, AnotherWorkstationOnTheDataRefusesTheErase)
{
    settings.setMark(u"1", 292, 1, u"1");
    core::WorkstationRegistry other(data, clock, core::Workstation{u"PC99"_qs, u"john"_qs});
    ASSERT_TRUE(other.enter(u"JOHN"_qs));
    EXPECT_FALSE(confirm());
    ASSERT_EQ(messages.boxTexts().size(), 1);
    EXPECT_TRUE(messages.boxTexts()[0].contains(u"PC99"_qs));
    // The refusal comes before the first file is erased, so RZ is there on disk and its rows can
    // still be counted.
    EXPECT_TRUE(dataFiles().contains(u"RZ.db"_qs));
    EXPECT_EQ(count(u"RZ.SALES"_qs), 2);
}

} // namespace
} // namespace deruriro::admin
