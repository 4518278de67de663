// The change log: the words and widths of its rows, the switch 1:104, the check at start, the
// server edition without a server, and the archive of a large log.
#include "core/change_log.h"
#include "core/change_log_archive.h"
#include "core/scripted_messages.h"
#include "releasing_messages.h"
#include "scripted_sql_server.h"
#include "core/sql_passthrough.h"
#include "platform/text/code_page.h"
#include "support/english_texts.h"
#include "support/test_engines.h"

#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

// Reads the change log back as text and checks its rows, its table layout and its archive files.
// Most tests go through a ChangeLog on a temporary program folder, usually after check() or
// Crtzvlog() has made the table, because insertlog does not create it. A second connection plays
// another workstation where a test needs an older table or a log in use. The server edition is
// tested with a scripted driver that keeps the statements and parameters it was given.
QStringList rows(db::Database& db, const QString& sql)
{
    auto stmt = db.prepare(sql);
    EXPECT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
    QStringList out;
    while (stmt->next().value()) {
        QStringList cells;
        for (int c = 0; c < stmt->columnCount(); ++c)
            cells << stmt->text(c);
        out << cells.join('|');
    }
    return out;
}

// A program folder whose log is a file in it, or, where its data folder names a server, lives there.
class ChangeLogTest : public ::testing::TestWithParam<testing::TestEngine> {
protected:
    ChangeLogTest()
    {
        // The marks are brought to form before setLogging changes one of them.
        settings.bringMarksToForm();
        setLogging(true);
        // The working date starts equal to the clock's date; tests that need to tell the two apart
        // move one of them.
        settings.set(u"_xtoday", QDate(2024, 1, 5));
        settings.set(u"_xsysrunid", u"_RUNID0001"_qs);
        settings.set(u"_xnowuser", u"ADMIN"_qs);
    }

    void setLogging(bool on) { settings.setMark(u"1", 104, 1, on ? u"1" : u"0"); }
    // The program's English comes with the setting, as the start installs it.
    void setEnglish(bool on)
    {
        deruriro::testing::setEnglishMark(settings, on);
        // emplace destroys the language object held before and then builds the new one, and the
        // last one goes away with the fixture, so the choice does not reach the next test.
        installedLanguage_.emplace(on);
    }
    std::optional<deruriro::testing::EnglishTexts> installedLanguage_;
    db::Database& logDb() { return *log.connection().value(); }
    QStringList logRows(const char* fields)
    {
        return rows(logDb(), u"SELECT %1 FROM ZVLOG.syszvlog ORDER BY _rid"_qs.arg(fields));
    }
    QStringList logCount() { return rows(logDb(), u"SELECT count(*) FROM ZVLOG.syszvlog"_qs); }
    // Bulk rows straight into the log, as many workstations would have written them.
    void fill(int count)
    {
        // Crtzvlog also empties a log that already exists, so after fill the table holds exactly
        // count rows and not the sum of several calls.
        ASSERT_TRUE(log.Crtzvlog().ok());
        // One transaction covers the whole batch; a failed insert returns early, before the
        // commit.
        auto tx = logDb().begin();
        auto insert = logDb().prepareInsert("ZVLOG", "syszvlog", {"datadate", "sysname", "tradeno", "rem"});
        // The quote, the comma and the line break in these values are there for the archive test,
        // which checks how they are written to the CSV file.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(insert
                            ->insert(*tx, std::vector{db::Value::date(QDate(2024, 1, 4)),
                                                      db::Value::character(u"員工資料%1"_qs.arg(i)),
                                                      db::Value::character("A\"1"), db::Value::memo("a,b\nc")})
                            .ok());
        ASSERT_TRUE(tx->commit().ok());
    }

    // Another workstation's connection on the log.
    std::unique_ptr<db::Database> another() { return ChangeLog::open(program, 50).value(); }

    // The declaration order matters from here on: program is derived from data, folder from
    // program, and log is built last from the settings, clock and messages above it.
    testing::TestData data{GetParam()};
    const QString program = QFileInfo(data.folder()).path();
    QDir folder{program};
    Settings settings;
    FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(9, 41, 30))};
    ScriptedMessages messages;
    // No server is passed here, so this log can write the file edition only; a row marked SQL
    // fails.
    ChangeLog log{program, settings, clock, messages, Workstation{"PC01", "mary"}, nullptr, 50};
};

// Case and surrounding blanks do not matter, as NEWBTN and " savebtn " show. A name without a word
// of its own comes back unchanged.
TEST(ChangeLogWords, ButtonNamesBecomeTheWordOfTheLanguage)
{
    struct Case {
        const char* name;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {"NEWBTN", "新增", "New"},      {"seabtn", "查詢", "Inquiry"},  {"EditBtn", "修改", "Modify"},
        {"delbtn", "刪除", "Delete"},   {" savebtn ", "存檔", "Save"},  {"abortbtn", "放棄", "Abort"},
        {"prnbtn", "列印", "Print"},    {"showbtn", "調整", "Adjustment"},
        {"closebtn", "closebtn", "closebtn"}, {"exitbtn", "exitbtn", "exitbtn"}, {"Form1", "Form1", "Form1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(translateButton(c.name), QString::fromUtf8(c.chinese));
        // The English texts hold until the end of this pass through the loop, so the next case
        // starts in Chinese again.
        const testing::EnglishTexts english;
        EXPECT_EQ(translateButton(c.name), QString::fromUtf8(c.english));
    }
}

// The width counts bytes of a double-byte code page. The date and slash take 9, the note 調1 takes
// 3, and 8 remain for the run id, giving _RUNID00. In the last case 19 bytes are used and the
// two-byte character would need 21.
TEST(ChangeLogWords, TransnoteIsTheDateTheNoteAndTheRunIdCutTo20)
{
    const QDate day(2024, 1, 5);
    EXPECT_EQ(composeTransnote(day, "調1", "_RUNID0001"), "20240105/調1_RUNID00");
    EXPECT_EQ(composeTransnote(day, "", "_RUNID0001"), "20240105/_RUNID0001");
    // A double-byte character that would straddle the width is left out whole.
    EXPECT_EQ(composeTransnote(day, "abcdefghij", "中"), "20240105/abcdefghij");
}

TEST_P(ChangeLogTest, ARowCarriesEveryFieldCutToItsWidth)
{
    ASSERT_TRUE(log.check().ok());
    // `datadate` is the computer's date, `transnote` the working date.
    settings.set(u"_xtoday", QDate(2024, 1, 4));
    // The screen name is longer than its column: the ten characters that remain fill 20 bytes.
    const LogResult r = log.insertlog({"員工基本資料維護作業畫面名稱很長", "A00012", "savebtn", "START", "調1", "", "DBF", ""});
    ASSERT_EQ(r.outcome, LogOutcome::Written);
    EXPECT_EQ(logRows("datadate, sysname, tradeno, starttime, cmdname, hostid, osuser, dbuser, okmark, rem, transnote"),
              QStringList{"20240105|員工基本資料維護作業|A00012|09:41:30|存檔|PC01|mary|ADMIN|START||20240104/調1_RUNID00"});
}

// START and COMMIT are two separate rows, and the second does not update the first. The button
// without a word of its own is logged by its name in English too.
TEST_P(ChangeLogTest, InEnglishASaveIsLoggedTwiceWithTheEnglishWord)
{
    setEnglish(true);
    ASSERT_TRUE(log.check().ok());
    for (const char* mark : {"START", "COMMIT"})
        ASSERT_EQ(log.insertlog({"Attendance", "B00001", "SAVEBTN", mark, "", "", "DBF", ""}).outcome, LogOutcome::Written);
    ASSERT_EQ(log.insertlog({"Attendance", "B00001", "closebtn", "", "", "", "DBF", ""}).outcome, LogOutcome::Written);
    EXPECT_EQ(logRows("cmdname, okmark"), (QStringList{"Save|START", "Save|COMMIT", "closebtn|"}));
}

// check() reports success although it creates nothing, so its result alone does not tell that a
// log exists.
TEST_P(ChangeLogTest, WithLoggingOffNothingIsTestedCreatedOrWritten)
{
    setLogging(false);
    ASSERT_TRUE(log.check().ok());
    EXPECT_EQ(log.insertlog({"x", "", "newbtn", "", "", "", "DBF", ""}).outcome, LogOutcome::Off);
    auto archived = archiveChangeLog(log, messages, clock, folder.filePath("upd"));
    ASSERT_TRUE(archived.ok());
    EXPECT_EQ(archived->outcome, ArchiveOutcome::Off);
    EXPECT_FALSE(QFile::exists(log.filePath()));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// insertlog reports the missing table and leaves it missing; a write must not create the log as a
// side effect.
TEST_P(ChangeLogTest, WithoutTheTableNothingIsWritten)
{
    EXPECT_EQ(log.insertlog({"x", "", "newbtn", "", "", "", "DBF", ""}).outcome, LogOutcome::NoTable);
    EXPECT_FALSE(log.exists().value());
}

TEST_P(ChangeLogTest, TheCheckBringsAnOlderLayoutToTheCurrentOneKeepingItsRows)
{
    {
        // A log written before `rem` existed.
        db::TableDef old = changeLogTableDef();
        // Position 9 is `rem`, the last field but one. With it gone, `transnote` moves up one
        // place, so a conversion that copied by position would put the notes into the wrong
        // column.
        old.fields.erase(old.fields.begin() + 9);
        // This connection closes at the end of the inner block, before check() changes the table.
        auto db = another();
        ASSERT_TRUE(db->createTable("ZVLOG", old).ok());
        auto tx = db->begin();
        auto insert = db->prepareInsert("ZVLOG", "syszvlog", {"sysname", "okmark", "transnote"});
        ASSERT_TRUE(insert->insert(*tx, std::vector{db::Value::character("甲"), db::Value::character("START"),
                                                    db::Value::character("n1")})
                        .ok());
        ASSERT_TRUE(insert->insert(*tx, std::vector{db::Value::character("乙"), db::Value::character("END"),
                                                    db::Value::character("n2")})
                        .ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    ASSERT_TRUE(log.check().ok());
    EXPECT_EQ(logRows("sysname, okmark, rem, transnote"), (QStringList{"甲|START||n1", "乙|END||n2"}));
    ASSERT_EQ(log.insertlog({"丙", "", "", "", "", "", "DBF", "備註"}).outcome, LogOutcome::Written);
    EXPECT_EQ(logRows("rem").last(), "備註");
    ASSERT_TRUE(log.check().ok()); // the current layout is left alone
    EXPECT_EQ(logRows("sysname").size(), 3);
}

TEST_P(ChangeLogTest, TheServerEditionBindsItsValuesAndSaysSoWhenItCannotWrite)
{
    // The file log of the fixture has no server to talk to, so the connection's own message comes
    // first and the log's message after it.
    EXPECT_EQ(log.insertlog({"x", "", "newbtn", "", "", "", "SQL", ""}).outcome, LogOutcome::Failed);
    EXPECT_EQ(messages.boxTexts(), (QStringList{"通道無法建立,請重新進入", "LOG通道無法建立"}));

    ScriptedSqlServer driver;
    SqlPassThrough server(settings, messages, &driver);
    // The connection number goes into the settings and is not passed to the log, so it has to be
    // there before the first insert.
    settings.set(u"_xconnectionid", server.getcnt("srv", "kavro"));
    settings.set(u"_xlog_head", u"HQ"_qs);
    ChangeLog remote(program, settings, clock, messages, Workstation{"PC01", "mary"}, &server, 50);
    ASSERT_EQ(remote.insertlog({"x'; drop table y;--", "", "newbtn", "", "", "", "SQL", ""}).outcome, LogOutcome::Written);
    ASSERT_EQ(driver.statements.size(), 1u);
    EXPECT_TRUE(driver.statements[0].startsWith("INSERT INTO syszvlog_HQ ("));
    // The value with the quote travels as a parameter only; the statement text must not contain
    // any part of it.
    EXPECT_FALSE(driver.statements[0].contains("drop"));
    EXPECT_EQ(driver.parameters[0][0].toText(), "20240105");
    EXPECT_EQ(driver.parameters[0][1].toText(), "x'; drop table y;--");
    EXPECT_EQ(driver.parameters[0][4].toText(), "新增");

    // The caller's table suffix comes before `_xlog_head`; a number with a blank prefix keeps it.
    ASSERT_EQ(remote.insertlog({"x", " 00012", "", "", "", "X1", "SQL", ""}).outcome, LogOutcome::Written);
    ASSERT_EQ(driver.statements.size(), 2u);
    EXPECT_TRUE(driver.statements[1].startsWith("INSERT INTO syszvlog_X1 ("));
    EXPECT_EQ(driver.parameters[1][2].toText(), " 00012");

    // Clears the earlier boxes, so that the comparison below sees only what this call shows.
    messages.reset();
    // The suffix becomes part of the table name, which cannot be bound as a parameter. One with a
    // blank in it is refused before a statement is sent, so the driver's count stays at 2.
    EXPECT_EQ(remote.insertlog({"x", "", "", "", "", "a b", "SQL", ""}).outcome, LogOutcome::Failed);
    EXPECT_EQ(driver.statements.size(), 2u);
    EXPECT_EQ(messages.boxTexts(), QStringList{"LOG通道無法建立"});
    setEnglish(true);
    messages.reset();
    EXPECT_EQ(remote.insertlog({"x", "", "", "", "", "a b", "SQL", ""}).outcome, LogOutcome::Failed);
    EXPECT_EQ(messages.boxTexts(), QStringList{"Log connection can not be established"});
}

// The limit itself is still small: 10000 rows stay, and the row added by insertlog makes 10001 and
// starts the archive.
TEST_P(ChangeLogTest, TenThousandRowsStayAndOneMoreIsArchivedThenEmptied)
{
    fill(10000);
    auto small = archiveChangeLog(log, messages, clock, folder.filePath("upd"));
    ASSERT_TRUE(small.ok());
    EXPECT_EQ(small->outcome, ArchiveOutcome::Small);
    EXPECT_TRUE(messages.statuses().isEmpty());
    // A log that stays must not even leave an empty archive folder behind.
    EXPECT_FALSE(QDir(folder.filePath("upd")).exists());

    // The name takes the working date, not the computer's, which has moved on.
    clock.set(QDateTime(QDate(2024, 1, 6), QTime(9, 41, 30)));
    ASSERT_EQ(log.insertlog({"最後一筆", "", "", "", "", "", "DBF", ""}).outcome, LogOutcome::Written);
    auto archived = archiveChangeLog(log, messages, clock, folder.filePath("upd"));
    ASSERT_TRUE(archived.ok());
    EXPECT_EQ(archived->outcome, ArchiveOutcome::Archived);
    EXPECT_EQ(archived->rows, 10001);
    // The date part is the working date, 5 January, though the clock already says the 6th; the 09
    // is the clock's hour.
    EXPECT_EQ(archived->file, folder.filePath("upd/zvlog20240105_09.csv"));
    EXPECT_EQ(logCount(), QStringList{"0"});
    ASSERT_EQ(messages.statuses().size(), 1);
    EXPECT_EQ(messages.statuses().front().text, "封存異動記錄檔中,請稍後.........");
    EXPECT_FALSE(messages.currentStatus());

    QFile file(archived->file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const text::Decoded decoded = text::decode(file.readAll());
    EXPECT_FALSE(decoded.badOffset);
    // Records end with CR and LF, while the line break inside a memo is a lone LF, so splitting on
    // the pair keeps such a record whole: 10001 rows and the heading give 10002 lines.
    const QStringList lines = decoded.text.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10002);
    EXPECT_EQ(lines[0], "datadate,sysname,tradeno,starttime,cmdname,hostid,osuser,dbuser,okmark,rem,transnote");
    EXPECT_EQ(lines[1], "20240104,\"員工資料0\",\"A\"\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"a,b\nc\",\"\"");
    // The last row carries the clock's date, unlike the file name.
    EXPECT_TRUE(lines.last().startsWith("20240106,\"最後一筆\""));
}

// The name holds only date and hour, so a minute later it would be the same; the second file gets
// _2 and the first keeps its bytes.
TEST_P(ChangeLogTest, ASecondArchiveInTheSameHourKeepsTheFirst)
{
    fill(10001);
    auto first = archiveChangeLog(log, messages, clock, folder.filePath("upd"));
    ASSERT_TRUE(first.ok());
    QFile firstFile(first->file);
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    const QByteArray firstBytes = firstFile.readAll();
    firstFile.close();

    fill(10002); // Crtzvlog empties, then fills again
    clock.advanceSeconds(60);
    auto second = archiveChangeLog(log, messages, clock, folder.filePath("upd"));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->file, folder.filePath("upd/zvlog20240105_09_2.csv"));
    EXPECT_EQ(second->rows, 10002);
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(firstFile.readAll(), firstBytes);
    // With the plain name and _2 both taken, the next free name is _3; the minutes play no part.
    EXPECT_EQ(archivePath(folder.filePath("upd"), QDate(2024, 1, 5), QTime(9, 0)), folder.filePath("upd/zvlog20240105_09_3.csv"));
}


TEST_P(ChangeLogTest, ALogInUseElsewhereIsArchivedLaterOrWaitedFor)
{
    fill(10001);
    auto other = another();
    std::optional<db::Transaction> held;
    // An open transaction is enough to count as in use, even with nothing written. It sits in an
    // optional so that it can be ended from elsewhere while the archive is still waiting.
    held.emplace(other->begin().value());

    // Yes puts the archive off: no file is written and all 10001 rows stay.
    ScriptedMessages later{kYes};
    auto postponed = archiveChangeLog(log, later, clock, folder.filePath("upd"));
    ASSERT_TRUE(postponed.ok());
    EXPECT_EQ(postponed->outcome, ArchiveOutcome::Postponed);
    EXPECT_EQ(later.boxTexts(), QStringList{"異動記錄檔使用中無法封存,下次封存(是)或要等待(否)"});
    EXPECT_EQ(later.boxes().front().kind, MessageKind::YesNo);
    EXPECT_FALSE(QFile::exists(folder.filePath("upd/zvlog20240105_09.csv")));
    EXPECT_EQ(logCount(), QStringList{"10001"});

    // No means wait and try again. The log is still held at the first question, so it is asked a
    // second time; the transaction is released along the way and the archive then goes through.
    ReleasingMessages waiting(2, held);
    waiting.script({kNo, kNo});
    auto archived = archiveChangeLog(log, waiting, clock, folder.filePath("upd"));
    ASSERT_TRUE(archived.ok());
    EXPECT_EQ(archived->outcome, ArchiveOutcome::Archived);
    EXPECT_EQ(waiting.boxes().size(), 2);
    EXPECT_EQ(logCount(), QStringList{"0"});
}

// Runs the TEST_P cases on the engines; the two ChangeLogWords tests need no database and run
// once.
DERURIRO_ON_EVERY_ENGINE(ChangeLogTest);

} // namespace
} // namespace deruriro::core
