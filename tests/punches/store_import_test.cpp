/*
 * Runs whole attendance imports against real tables and checks both the reported result and what
 * is left stored. The fixture loads staff, shifts, schedules, a rest day and a temporary card; a
 * test then sets the request, run() calls the import over the fixture's database connection, and
 * the outcome is read back by plain SQL rather than through the stores. Messages and number
 * counters live as long as the fixture, so a test that imports twice sees them carry on.
 */
#include "core/scripted_messages.h"
#include "punches/attendance_store.h"
#include "punches/batch_numbering.h"
#include "punches/batch_store.h"
#include "punches/import_run.h"
#include "engine_fixture.h"
#include "store_fixture.h"

namespace deruriro::punches {
namespace {

using testing::C;
using testing::companyLayout;
using testing::expectedLine;
using testing::D;
using testing::N;

QDate day(int d)
{
    return QDate(2024, 3, d);
}

// Answers each request with NotStarted, so no outside program runs during a test.
class NoLauncher : public os::Launcher {
public:
    os::LaunchResult runAndWait(const os::LaunchRequest&) override { return {os::LaunchStatus::NotStarted, 0, {}}; }
};

// Builds a 28-byte record: the card padded to ten characters, a blank, the twelve-digit stamp, "
// 01" and CR LF. The stamp starts at offset 11; leftJustified does not cut, so a longer card would
// push it further right.
QByteArray clockLine(const char* card, const char* stamp)
{
    return QByteArray(card).leftJustified(10, ' ') + " " + stamp + " 01\r\n";
}

// A night on shift N runs from the 4th into the 5th; T555 is E03's temporary card for the 4th and 5th;
// the 5th is a rest day of shift A; E04 forgets to punch out; card 9999 is nobody's.
QByteArray companyFile()
{
    // The lines are sorted neither by card nor by time. Twelve of the fourteen feed the six
    // expected lines; the two skipped ones are card 9999 and T555 on the 6th, one day after that
    // card's last valid day.
    return clockLine("1001", "202403040758") + clockLine("1002", "202403042203") + clockLine("1001", "202403041202")
           + clockLine("T555", "202403040812") + clockLine("1004", "202403040801") + clockLine("1001", "202403041835")
           + clockLine("T555", "202403041700") + clockLine("1002", "202403050605") + clockLine("9999", "202403040900")
           + clockLine("1001", "202403050900") + clockLine("1001", "202403051200") + clockLine("1002", "202403052158")
           + clockLine("1002", "202403060550") + clockLine("T555", "202403060800");
}

// The company of the clock file, stored in its tables, and one import run over the stores.
class StoredImportTest : public testing::StoreTest {
protected:
    core::ScriptedMessages messages;
    NoLauncher launcher;
    // Carries over between the runs of one test, so a second batch becomes D00002.
    int lastNumber = 0;
    // Counts only numbers from run()'s own count, to show whether an import got as far as taking
    // one.
    int numbersTaken = 0;
    ImportOptions options;
    ImportRequest request;

    StoredImportTest()
    {
        put("RZ", "SALES", {"salesno", "salesname", "incardno", "deptno"},
            {{C("E01"), C("王小明"), C("1001"), C("D01")},
             {C("E02"), C("李大同"), C("1002"), C("D02")},
             {C("E03"), C("陳美玲"), C("1003"), C("D01")},
             {C("E04"), C("林志強"), C("1004"), C("D03")}});
        // Day shifts 08:00-17:00 with a noon rest and an overtime window; B carries a missing out-punch.
        const QStringList shiftFields{"worktype", "sttime", "endtime", "addtime", "outtime", "lasttime", "lbtime",
                                      "letime",   "eattime", "lateno", "preoutno", "chklate", "chkpre",  "chkout",
                                      "dayout"};
        // B differs from A only in chkout, the fourteenth value. N crosses midnight, 2200 to 0600
        // with dayout set, so its punches at 0605 and 0550 belong to the day before.
        put("RZ", "WITEM", shiftFields,
            {{C("A"), C("0800"), C("1700"), C("1730"), C("2000"), C("2359"), C("1200"), C("1300"), N(1), N(5), N(5),
              N(1), N(1), N(0), N(0)},
             {C("B"), C("0800"), C("1700"), C("1730"), C("2000"), C("2359"), C("1200"), C("1300"), N(1), N(5), N(5),
              N(1), N(1), N(1), N(0)},
             {C("N"), C("2200"), C("0600"), C(""), C(""), C("0800"), C(""), C(""), N(0), N(0), N(0), N(1), N(1), N(0),
              N(1)}});
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate"},
            {{C("S00001"), N(1), C("E01"), C("A"), D(day(4))},
             {C("S00001"), N(2), C("E01"), C("A"), D(day(5))},
             {C("S00001"), N(3), C("E02"), C("N"), D(day(4))},
             {C("S00001"), N(4), C("E02"), C("N"), D(day(5))},
             {C("S00001"), N(5), C("E03"), C("A"), D(day(4))},
             {C("S00001"), N(6), C("E04"), C("B"), D(day(4))}});
        // The rest day is tied to shift A, so E02 on shift N has an ordinary working day on the
        // 5th.
        put("VK", "RSTITEM", {"rstno", "line_no", "holdate", "worktype"}, {{C("011303A"), N(1), D(day(5)), C("A")}});
        put("VK", "TPCITEM", {"tpcno", "line_no", "salesno", "incardno", "busedate", "eusedate"},
            {{C("T00001"), N(1), C("E03"), C("T555"), D(day(4)), D(day(5))}});

        options.schedule = {true, false, true, core::DateFormat::TaiwanYear};
        options.layout = companyLayout();
        options.pairing.keepNoonReturn = true;
        options.pairing.importIncomplete = true;
        // Fills the missing out-time of an incomplete day: E04's single punch at 0801 becomes 0801
        // to 1700.
        options.pairing.placeholder = "1700";
        options.evaluation = {2, false, true};
        options.batch = {true, u'D', true, "1700"};
        request.today = day(6);
    }

    QString clockFile(const QString& name) { return folder.write("in/" + name, companyFile()); }

    // One run as the screen makes it: a fresh store for the run and the batch store; the number from
    // a plain count unless one is given.
    ImportResult run(TakeNumber takeNumber = {})
    {
        // Both stores use the fixture's connection, the same one that rows() and count() read
        // through afterwards.
        AttendanceStore data(*db);
        BatchStore sink(*db);
        // An empty function selects the plain count, which pads to five digits: prefix D and count
        // 1 give D00001. It does not touch the counter in VK.SEQNO1.
        if (!takeNumber)
            takeNumber = [this](QChar prefix) {
                ++numbersTaken;
                return std::optional<QString>(QString(prefix) + u"%1"_qs.arg(++lastNumber, 5, 10, QLatin1Char('0')));
            };
        ImportServices services{data,
                                sink,
                                takeNumber,
                                messages,
                                launcher,
                                [](std::chrono::milliseconds) {},
                                folder.path()};
        return runImport(request, options, services);
    }

    // Every stored line in line order, read back by a plain statement.
    std::vector<AttendanceLine> storedLines()
    {
        // The pnote columns follow nineteen fixed ones, so pnote1 is r[19] and pnote20 is r[38]. A
        // new fixed column moves that base too.
        QString pnotes;
        for (int i = 1; i <= 20; ++i)
            pnotes += u", pnote%1"_qs.arg(i);
        std::vector<AttendanceLine> out;
        for (const QStringList& r :
             rows("SELECT tradeno, datadate, salesno, incardno, line_no, deptno, worktype, holdchk, sttime, endtime, "
                  "addtime, outtime, addno, lateno, leftno, rem, clsmark, rintime, nochk"
                  + pnotes + " FROM VK.DAYITEM ORDER BY line_no")) {
            AttendanceLine l;
            l.tradeno = r[0];
            l.datadate = QDate::fromString(r[1], u"yyyyMMdd");
            l.salesno = r[2];
            l.incardno = r[3];
            l.line_no = r[4].toDouble();
            l.deptno = r[5];
            l.worktype = r[6];
            // Read through double because toInt returns 0 for text with a decimal part, such as
            // "1.0".
            l.holdchk = int(r[7].toDouble());
            l.sttime = r[8];
            l.endtime = r[9];
            l.addtime = r[10];
            l.outtime = r[11];
            l.addno = r[12].toDouble();
            l.lateno = int(r[13].toDouble());
            l.leftno = int(r[14].toDouble());
            l.rem = r[15];
            l.clsmark = int(r[16].toDouble());
            l.rintime = r[17];
            l.nochk = r[18].toInt();
            for (int i = 0; i < 20; ++i)
                l.pnote[size_t(i)] = r[19 + i].toDouble();
            out.push_back(l);
        }
        return out;
    }
};

// Adds the line number to what expectedLine builds; fields a test leaves alone are compared at
// that function's values.
AttendanceLine expected(int lineNo, const char* employee, const QDate& date, const char* card, const char* dept,
                        const char* shift, const char* in, const char* out)
{
    AttendanceLine l = expectedLine(employee, date, card, dept, shift, in, out);
    l.line_no = lineNo;
    return l;
}

TEST_P(StoredImportTest, AClockFileBecomesOneStoredBatch)
{
    request.fileBox = clockFile("clock0304.txt");
    const ImportResult r = run();
    ASSERT_EQ(r.outcome, ImportOutcome::Saved) << r.message.text.toStdString();
    EXPECT_EQ(messages.boxTexts(), QStringList{"匯入存檔成功!"});
    EXPECT_EQ(r.skippedLines, 2);

    EXPECT_EQ(rows("SELECT tradeno, tradedate, nosum, importfile FROM VK.DAYIN"),
              (std::vector<QStringList>{{"D00001", "20240306", "0", "clock0304.txt"}}));

    std::vector<AttendanceLine> want;
    // Overtime on shift A opens at 1730: until 1835 that is 65 minutes, 65 / 60 = 1.083, stored as
    // 1.08. The middle punch at 1202 is kept as rintime.
    AttendanceLine l = expected(1, "E01", day(4), "1001", "D01", "A", "0758", "1835");
    l.rintime = "1202";
    l.addtime = "1730";
    l.outtime = "1835";
    l.addno = 1.08;
    want.push_back(l);
    // The hours run from the first punch to the last, 0900 to 1200 = 3, and both times appear
    // again as addtime and outtime. The second punch serves as rintime as well.
    l = expected(2, "E01", day(5), "1001", "D01", "A", "0900", "1200"); // the rest day: all of it overtime
    l.holdchk = 1;
    l.rintime = "1200";
    l.addtime = "0900";
    l.outtime = "1200";
    l.addno = 3;
    want.push_back(l);
    // Dated the 4th although it ends on the 5th. 2203 against the 2200 start gives 3; shift N has
    // a lateno of 0, where A and B have 5.
    l = expected(3, "E02", day(4), "1002", "D02", "N", "2203", "0605"); // the night into the 5th
    l.lateno = 3;
    want.push_back(l);
    // The 0550 punch of the 6th closes this night, ten minutes before 0600.
    l = expected(4, "E02", day(5), "1002", "D02", "N", "2158", "0550");
    l.leftno = 10;
    want.push_back(l);
    // The line keeps the card that was punched, not E03's own 1003. 0812 is 12 minutes after 0800,
    // and all 12 count, not just those beyond shift A's 5.
    l = expected(5, "E03", day(4), "T555", "D01", "A", "0812", "1700"); // on the temporary card
    l.lateno = 12;
    want.push_back(l);
    // One minute after 0800 is within shift B's 5, so no lateness is set here; 1700 is the
    // placeholder, as card 1004 has a single punch.
    want.push_back(expected(6, "E04", day(4), "1004", "D03", "B", "0801", "1700")); // forgot to punch out

    const std::vector<AttendanceLine> got = storedLines();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const AttendanceLine& g = got[i];
        const AttendanceLine& w = want[i];
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(g.tradeno, w.tradeno);
        EXPECT_EQ(g.line_no, w.line_no);
        EXPECT_EQ(g.salesno, w.salesno);
        EXPECT_EQ(g.datadate, w.datadate);
        EXPECT_EQ(g.incardno, w.incardno);
        EXPECT_EQ(g.deptno, w.deptno);
        EXPECT_EQ(g.worktype, w.worktype);
        EXPECT_EQ(g.holdchk, w.holdchk);
        EXPECT_EQ(g.sttime, w.sttime);
        EXPECT_EQ(g.endtime, w.endtime);
        EXPECT_EQ(g.addtime, w.addtime);
        EXPECT_EQ(g.outtime, w.outtime);
        EXPECT_DOUBLE_EQ(g.addno, w.addno);
        EXPECT_EQ(g.lateno, w.lateno);
        EXPECT_EQ(g.leftno, w.leftno);
        EXPECT_EQ(g.rem, w.rem);
        EXPECT_EQ(g.clsmark, 0);
        EXPECT_EQ(g.rintime, w.rintime);
        EXPECT_EQ(g.nochk, w.nochk);
        EXPECT_EQ(g.pnote, w.pnote);
        EXPECT_EQ(g, w); // and nothing else differs
    }
    EXPECT_EQ(got, r.lines); // what the run reports is what it stored
}

TEST_P(StoredImportTest, ARefusedLineLeavesNothingAndTheNumberIsUsedUp)
{
    refuseInserts("VK.DAYITEM", "NEW.line_no = 4");
    request.fileBox = clockFile("clock0304.txt");
    ImportResult r = run();
    EXPECT_EQ(r.outcome, ImportOutcome::SaveFailed);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功,請重存!"});
    EXPECT_EQ(count("VK.DAYIN"), 0);
    EXPECT_EQ(count("VK.DAYITEM"), 0);
    // The number was taken before the save failed and is not given back, hence D00002 below.
    EXPECT_EQ(numbersTaken, 1);

    // The user runs the import again: the file was never imported, and the next number is taken.
    allowInserts("VK.DAYITEM");
    r = run();
    ASSERT_EQ(r.outcome, ImportOutcome::Saved) << r.message.text.toStdString();
    EXPECT_EQ(rows("SELECT tradeno FROM VK.DAYIN"), (std::vector<QStringList>{{"D00002"}}));
    EXPECT_EQ(count("VK.DAYITEM"), 6);
}

TEST_P(StoredImportTest, AValueTheLineCannotHoldFailsTheSaveWhole)
{
    // Overtime past the field's width (N(7,2)) is refused by the field, not stored cut.
    BatchStore sink(*db);
    AttendanceLine fine = expected(1, "E01", day(4), "1001", "D01", "A", "0800", "1700");
    AttendanceLine huge = fine;
    huge.line_no = 2;
    // 123456.50 needs eight digits. The valid line comes first in the batch, so its absence
    // afterwards shows that nothing is kept of a failed save.
    huge.addno = 123456.5;
    const SaveResult saved = sink.save({"D00001", day(6), 0, "x.txt"}, {fine, huge});
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.detail.contains("addno")) << saved.detail.toStdString();
    EXPECT_EQ(count("VK.DAYIN"), 0);
    EXPECT_EQ(count("VK.DAYITEM"), 0);
    // A transaction left open would take in later statements on this shared connection.
    EXPECT_FALSE(db->inTransaction());
}

TEST_P(StoredImportTest, TheSameFileNameIsRefusedTheSecondTime)
{
    request.fileBox = clockFile("clock0304.txt");
    ASSERT_EQ(run().outcome, ImportOutcome::Saved);
    messages.reset();

    request.fileBox = folder.write("other/clock0304.txt", companyFile()); // another folder, the same name
    const ImportResult r = run();
    EXPECT_EQ(r.outcome, ImportOutcome::AlreadyImported);
    // Names the batch that already holds the file, with its date in the Taiwan calendar: 2024 -
    // 1911 = 113.
    EXPECT_EQ(messages.boxTexts(), QStringList{"此檔案重複匯入,請確認後再行匯入<單號:D00001 日期:0113.03.06>"});
    EXPECT_EQ(count("VK.DAYIN"), 1);
    EXPECT_EQ(count("VK.DAYITEM"), 6);
    // Still 1 from the first run: the duplicate is found before a number is taken.
    EXPECT_EQ(numbersTaken, 1);

    // Once its batch is deleted the file may come in again.
    exec("DELETE FROM VK.DAYITEM");
    exec("DELETE FROM VK.DAYIN");
    EXPECT_EQ(run().outcome, ImportOutcome::Saved);
    EXPECT_EQ(rows("SELECT tradeno FROM VK.DAYIN"), (std::vector<QStringList>{{"D00002"}}));
}

TEST_P(StoredImportTest, ATableThatCannotBeReadStopsTheRunBeforeAnyWrite)
{
    exec("DROP TABLE VK.STITEM");
    request.fileBox = clockFile("clock0304.txt");
    const ImportResult r = run();
    EXPECT_EQ(r.outcome, ImportOutcome::ReadFailed);
    ASSERT_EQ(messages.boxTexts().size(), 1);
    EXPECT_TRUE(messages.boxTexts()[0].startsWith("資料讀取失敗,請確認!!\n")) << messages.boxTexts()[0].toStdString();
    // Case is ignored because PostgreSQL folds unquoted names to lower case.
    EXPECT_TRUE(messages.boxTexts()[0].contains("STITEM", Qt::CaseInsensitive));
    EXPECT_EQ(numbersTaken, 0);
    EXPECT_EQ(count("VK.DAYIN"), 0);
}

TEST_P(StoredImportTest, StoredPunchesOfTheRangesUnderTheCountersNumber)
{
    const QStringList fields{"brcno", "line_no", "incardno", "salesno", "datadate", "brtime"};
    // E02's 0605 lies outside the requested dates, the 4th only, yet has to be found as the end of
    // the night. E03's punches fall on the right day but outside E01 to E02, so they give no line.
    put("VK", "BRCITEM", fields,
        {{C("B00001"), N(1), C("1001"), C("E01"), D(day(4)), C("0758")},
         {C("B00001"), N(2), C("1001"), C("E01"), D(day(4)), C("1702")},
         {C("B00001"), N(3), C("1002"), C("E02"), D(day(4)), C("2203")},
         {C("B00001"), N(4), C("1002"), C("E02"), D(day(5)), C("0605")}, // the night's end, the day after
         {C("B00001"), N(5), C("1003"), C("E03"), D(day(4)), C("0800")},
         {C("B00001"), N(6), C("1003"), C("E03"), D(day(4)), C("1700")}});
    put("VK", "SEQNO1", {"dayseqno"}, {{C("D00041")}});
    request.source = ImportSource::StoredPunches;
    request.fileBox = "C:\\clock\\feb.txt"; // its name is stored even though no file is read
    request.employeeFrom = "E01";
    request.employeeTo = "E02";
    request.dateFrom = day(4);
    request.dateTo = day(4);
    // Uses the numbering that works on VK.SEQNO1, so D00041 leads to D00042; lastNumber and
    // numbersTaken play no part.
    const ImportResult r = run(batchNumbering(*db, messages));
    ASSERT_EQ(r.outcome, ImportOutcome::Saved) << r.message.text.toStdString();
    EXPECT_EQ(rows("SELECT tradeno, importfile FROM VK.DAYIN"),
              (std::vector<QStringList>{{"D00042", "feb.txt"}}));
    EXPECT_EQ(rows("SELECT salesno, datadate, sttime, endtime FROM VK.DAYITEM ORDER BY line_no"),
              (std::vector<QStringList>{{"E01", "20240304", "0758", "1702"}, {"E02", "20240304", "2203", "0605"}}));
}

DERURIRO_ON_EVERY_ENGINE(StoredImportTest);

DERURIRO_POSTGRESQL_RUNS_NOTE()

} // namespace
} // namespace deruriro::punches
