/*
 * Runs the attendance import end to end against in-memory data and checks the outcome, the message
 * shown and the batch handed to the sink. Company holds the staff, shifts, schedule and options,
 * and its run() passes them to runImport; ClockImport adds the second entry point,
 * runClockPunchImport, on the same company. Punches arrive as clock files written to a temporary
 * folder, as the output of a download program, or as stored rows. A test changes the company's
 * fields first and then runs, often several times, so the counter, sink and messages carry over
 * between runs unless reset. The sink does not feed data.batches, so an earlier save in a test is
 * not seen as a repeated import.
 */
#include "core/scripted_messages.h"
#include "engine_fixture.h"
#include "platform/text/code_page.h"
#include "punches/import_run.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace deruriro::punches {
namespace {

using testing::companyLayout;
using testing::day;
using testing::expectedLine;
using testing::scheduled;

// Stands in for the clock vendor's program: writes its download file when run.
class FakeDownloader : public os::Launcher {
public:
    QString writes;      // path of the file it leaves behind; empty: leaves nothing
    QByteArray content;
    // Gates the file as well as the result: with another status, such as NotStarted, nothing is
    // written even if a path is set.
    os::LaunchStatus status = os::LaunchStatus::Finished;
    std::vector<os::LaunchRequest> requests;

    // The request is recorded before the status is looked at, so a failed start is counted too.
    // Opening for writing replaces an earlier file, but does not create its folder; if the folder
    // is missing, no file appears and the launch still reports its status.
    os::LaunchResult runAndWait(const os::LaunchRequest& request) override
    {
        requests.push_back(request);
        if (status == os::LaunchStatus::Finished && !writes.isEmpty()) {
            QFile file(writes);
            if (file.open(QIODevice::WriteOnly))
                file.write(content);
        }
        return {status, 0, {}};
    }
};

// Matches companyLayout() column by column: the card is padded to columns 1-10, a blank follows,
// the twelve-digit stamp fills 12-23, and "01" lands on the position at 25-26. Padding does not
// shorten, so a card longer than ten characters would shift the fields behind it.
QByteArray clockLine(const char* card, const char* stamp)
{
    return QByteArray(card).leftJustified(10, ' ') + " " + stamp + " 01\r\n";
}

// A small company: a day shift with an overtime window, a night shift, a temporary card, a forgotten
// punch and a rest day.
struct Company {
    testing::MemoryData data;
    testing::RecordingSink sink;
    testing::Counter counter;
    core::ScriptedMessages messages;
    FakeDownloader launcher;
    deruriro::testing::TempFolder folder;
    ImportOptions options;
    ImportRequest request;

    // Sets up a company whose default run saves a batch. Tests override single fields afterwards,
    // so a change here reaches nearly all of them, above all the expected lines of the first test.
    Company()
    {
        data.employeeRows = {
            testing::employee("E01", "1001", "D01", "王小明"),
            testing::employee("E02", "1002", "D02", "李大同"),
            testing::employee("E03", "1003", "D01", "陳美玲"),
            testing::employee("E04", "1004", "D03", "林志強"),
        };
        shifts::ShiftRecord a = testing::dayShift("A");
        a.addtime = "1730";
        a.outtime = "2000";
        a.lasttime = "2359";
        // Copied after the overtime window is set, so B differs from A only in its code and
        // chkout. That switch decides whether a day without an out-punch can become a line marked
        // kOutPunchMissing: E04 on B gets one, E01 on A does not.
        shifts::ShiftRecord b = a;
        b.worktype = "B";
        b.chkout = 1;
        data.shiftRows = {a, b, testing::nightShift("N")};
        data.schedule = {scheduled("E01", day(4), "A"), scheduled("E01", day(5), "A"),
                         scheduled("E02", day(4), "N"), scheduled("E02", day(5), "N"),
                         scheduled("E03", day(4), "A"), scheduled("E04", day(4), "B")};
        // Affects E01, who is on shift A on the 5th, but not E02, whose night shift N on the same
        // date is still expected as an ordinary working line.
        data.rest = {{"R11303", 1, day(5), "", "A"}};
        // T555 stands for E03 on the 4th and 5th only, so its punch on the 6th in companyFile()
        // belongs to nobody and is skipped.
        data.cards = {{"T00001", "E03", "T555", day(4), day(5)}};

        options.schedule = {true, false, true, core::DateFormat::TaiwanYear};
        options.layout = companyLayout();
        options.pairing.keepNoonReturn = true;
        // Together with the switch of the same name in options.batch, this lets a day with a
        // single punch through with the placeholder as its out time. Tests that want the missing
        // punch left empty turn both off.
        options.pairing.importIncomplete = true;
        options.pairing.placeholder = "1700";
        options.evaluation = {2, false, true};
        // The letter is the prefix handed to the counter, so the first batch of a test is D00001.
        options.batch = {true, u'D', true, "1700"};

        // With this source the punches come from the file box or, when useDownloadProgram is on,
        // from the download program's file.
        request.source = ImportSource::Settings;
        // Becomes the date of the batch header; fixing it keeps the tests independent of the real
        // date.
        request.today = day(6);
    }

    QString writeFile(const QString& name, const QByteArray& bytes) { return folder.write(name, bytes); }

    ImportResult run()
    {
        // The lambda goes through this to the member counter, so numbers taken stay visible to the
        // test and continue over later runs. The empty wait function lets the download countdown
        // pass without costing time.
        ImportServices services{data, sink, [this](QChar p) { return counter(p); }, messages, launcher,
                                [](std::chrono::milliseconds) {}, folder.path()};
        return runImport(request, options, services);
    }
};

// Fourteen punches with the cards interleaved, as a shared clock would record them, so the run has
// to sort them out by employee. Twelve belong to scheduled shifts; card 9999 is unknown and the
// last T555 punch is out of date.
QByteArray companyFile()
{
    return clockLine("1001", "202403040758") + clockLine("1002", "202403042203") + clockLine("1001", "202403041202")
           + clockLine("T555", "202403040812") + clockLine("1004", "202403040801") + clockLine("1001", "202403041835")
           + clockLine("T555", "202403041700") + clockLine("1002", "202403050605") + clockLine("9999", "202403040900")
           + clockLine("1001", "202403050900") + clockLine("1001", "202403051200") + clockLine("1002", "202403052158")
           + clockLine("1002", "202403060550") + clockLine("T555", "202403060800");
}

TEST(ImportRun, ACompanysClockFileBecomesOneBatch)
{
    Company c;
    c.request.fileBox = c.writeFile("clock0304.txt", companyFile());
    const ImportResult r = c.run();
    ASSERT_EQ(r.outcome, ImportOutcome::Saved) << r.message.text.toStdString();
    EXPECT_EQ(c.messages.boxTexts(), QStringList{"匯入存檔成功!"});
    EXPECT_EQ(c.sink.calls, 1);
    // The header keeps the bare file name without the temporary folder, because that name is the
    // key against repeated imports.
    EXPECT_EQ(c.sink.header, (BatchHeader{"D00001", day(6), 0, "clock0304.txt"}));

    std::vector<AttendanceLine> want;
    AttendanceLine l = expectedLine("E01", day(4), "1001", "D01", "A", "0758", "1835");
    l.rintime = "1202";
    l.addtime = "1730";
    l.outtime = "1835";
    // Overtime counts from the start of the window at 17:30, not from the shift's end at 17:00:
    // 17:30 to 18:35 is 65 minutes, or 1.083 hours, kept to two decimals.
    l.addno = 1.08;
    want.push_back(l);
    l = expectedLine("E01", day(5), "1001", "D01", "A", "0900", "1200"); // the rest day: all of it overtime
    l.holdchk = 1;
    l.rintime = "1200";
    l.addtime = "0900";
    l.outtime = "1200";
    l.addno = 3;
    want.push_back(l);
    l = expectedLine("E02", day(4), "1002", "D02", "N", "2203", "0605"); // the night into the 5th
    // In at 22:03 for a 22:00 start. Unlike the day shift, nightShift() sets no grace, so even
    // three minutes count.
    l.lateno = 3;
    want.push_back(l);
    l = expectedLine("E02", day(5), "1002", "D02", "N", "2158", "0550");
    // Out at 05:50 on the 6th, ten minutes before the shift ends at 06:00. Arriving at 21:58 is
    // early and leaves lateno untouched.
    l.leftno = 10;
    want.push_back(l);
    l = expectedLine("E03", day(4), "T555", "D01", "A", "0812", "1700"); // on a temporary card
    // Grace is a threshold, not a deduction: 08:12 exceeds the five minutes, so all twelve count,
    // not seven.
    l.lateno = 12;
    want.push_back(l);
    // 08:01 lies within the grace of five minutes, so lateno stays unset. The 1700 is the
    // placeholder from the options, since the file holds no second punch for card 1004.
    want.push_back(expectedLine("E04", day(4), "1004", "D03", "B", "0801", "1700")); // forgot to punch out
    for (size_t i = 0; i < want.size(); ++i)
        want[i].line_no = double(i + 1);

    // Must stop the test on a mismatch, because the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(c.sink.lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const AttendanceLine& got = c.sink.lines[i];
        const AttendanceLine& w = want[i];
        SCOPED_TRACE("line " + std::to_string(i + 1));
        // The fields are compared one by one first, so that a failure names the field; the
        // whole-line comparison at the end catches those not listed.
        EXPECT_EQ(got.tradeno, w.tradeno);
        EXPECT_EQ(got.line_no, w.line_no);
        EXPECT_EQ(got.salesno, w.salesno);
        EXPECT_EQ(got.datadate, w.datadate);
        EXPECT_EQ(got.incardno, w.incardno);
        EXPECT_EQ(got.deptno, w.deptno);
        EXPECT_EQ(got.worktype, w.worktype);
        EXPECT_EQ(got.holdchk, w.holdchk);
        EXPECT_EQ(got.sttime, w.sttime);
        EXPECT_EQ(got.endtime, w.endtime);
        EXPECT_EQ(got.rintime, w.rintime);
        EXPECT_EQ(got.lateno, w.lateno);
        EXPECT_EQ(got.leftno, w.leftno);
        EXPECT_EQ(got.addtime, w.addtime);
        EXPECT_EQ(got.outtime, w.outtime);
        EXPECT_DOUBLE_EQ(got.addno, w.addno);
        EXPECT_EQ(got.nochk, w.nochk);
        EXPECT_EQ(got.rem, w.rem);
        EXPECT_EQ(got.clsmark, 0);
        EXPECT_EQ(got, w); // and nothing else differs
    }
    EXPECT_EQ(r.skippedLines, 2); // the unknown card and the expired temporary card
}

TEST(ImportRun, NightsWithTheirRestAfterMidnight)
{
    // Five nights of a shift 22:00 to 06:00 resting 02:00 to 03:00: the rest is not taken off
    // an arrival before midnight.
    Company c;
    // Replaces all shifts, and the schedule and rest days below are emptied with them, so that
    // only the five R nights remain and no row refers to a shift that is gone.
    c.data.shiftRows = {testing::nightShiftWithRest("R")};
    c.data.schedule.clear();
    c.data.rest.clear();
    const char* arrivals[] = {"2206", "2210", "2230", "2300", "2335"};
    QByteArray file;
    for (int night = 0; night < 5; ++night) {
        c.data.schedule.push_back(scheduled("E02", day(4 + night), "R"));
        // The first round gives the stamp 202403042206, the arrival on the 4th at 22:06.
        file += clockLine("1002", u"202403%1%2"_qs.arg(4 + night, 2, 10, QChar('0')).arg(arrivals[night]).toLatin1());
        file += clockLine("1002", u"202403%10600"_qs.arg(5 + night, 2, 10, QChar('0')).toLatin1());
    }
    c.request.fileBox = c.writeFile("nights.txt", file);
    ASSERT_EQ(c.run().outcome, ImportOutcome::Saved);
    QList<int> late;
    for (const AttendanceLine& l : c.sink.lines)
        late << l.lateno;
    // Minutes are counted from 22:00. The first arrival is just past the grace of five and counts
    // in full; 23:35 gives 95, where taking off the one-hour rest would give 35.
    EXPECT_EQ(late, (QList<int>{6, 10, 30, 60, 95}));
}

TEST(ImportRun, AFixedLayoutFileWithAForgottenOutPunch)
{
    Company c;
    c.options.layout = ClockLayout{}; // fixed layout, Taiwan-year dates
    c.options.pairing.importIncomplete = false;
    c.options.batch.importIncomplete = false;
    // Year 113 is 2024 (113 + 1911), and it is read with or without the leading zero. The third
    // line has an unknown card and the fourth a month 13, so two of the four lines reach the
    // batch.
    const QByteArray file = "1001       113.03.04  0758   1702\n"
                            "1004       0113.03.04 0801       \n"
                            "9999       113.03.04  0800   1700\n"
                            "1001       113.13.04  0800   1700\n";
    c.request.fileBox = c.writeFile("fixed.txt", file);
    const ImportResult r = c.run();
    ASSERT_EQ(r.outcome, ImportOutcome::Saved);
    ASSERT_EQ(c.sink.lines.size(), 2u);
    EXPECT_EQ(c.sink.lines[0].salesno, "E01");
    EXPECT_EQ(c.sink.lines[0].endtime, "1702");
    EXPECT_EQ(c.sink.lines[1].salesno, "E04");
    // With both importIncomplete switches off no placeholder is filled in: the line is marked
    // instead and its out time stays empty.
    EXPECT_EQ(c.sink.lines[1].nochk, kOutPunchMissing);
    EXPECT_EQ(c.sink.lines[1].endtime, "");

    // A day record that the evaluation turns into no line (shift A carries no missing out-punch).
    c.request.fileBox = c.writeFile("fixed2.txt", "1001       113.03.04  0758       \n");
    c.messages.reset();
    EXPECT_EQ(c.run().outcome, ImportOutcome::NoLines);
    // The two endings of this message tell the cases apart: ##1 means day records existed but gave
    // no lines, ##2 that there were no day records at all.
    EXPECT_EQ(c.messages.boxTexts(), QStringList{"傳輸資料有誤或無資料，請再確認##1"});
    EXPECT_EQ(c.sink.calls, 1);
}

TEST(ImportRun, MalformedLinesAreSkippedAndAFileOfNothingElseStops)
{
    Company c;
    const QByteArray malformed = QByteArray("1001\n")                     // short: no date, no time
                                 + clockLine("1001", "202413040800")     // no such month
                                 + clockLine("1001", "202403040860");    // no such minute
    c.request.fileBox = c.writeFile("bad.txt", malformed);
    ImportResult r = c.run();
    EXPECT_EQ(r.outcome, ImportOutcome::NoDayRecords);
    EXPECT_EQ(c.messages.boxTexts(), QStringList{"傳輸資料有誤或無資料，請再確認##2"});
    EXPECT_EQ(c.sink.calls, 0);
    // The number is taken only once there is a batch to save, so a run that stops earlier leaves
    // no gap in the numbering.
    EXPECT_EQ(c.counter.taken, 0);

    // Among good lines they are passed over.
    c.request.fileBox = c.writeFile("mixed.txt", malformed + clockLine("1001", "202403040800")
                                                     + clockLine("1001", "202403041700"));
    r = c.run();
    ASSERT_EQ(r.outcome, ImportOutcome::Saved);
    ASSERT_EQ(c.sink.lines.size(), 1u);
    EXPECT_EQ(c.sink.lines[0].sttime, "0800");
}

TEST(ImportRun, AByteBig5CannotReadStopsTheRunNamingItsLine)
{
    Company c;
    c.request.fileBox = c.writeFile("broken.txt", clockLine("1001", "202403040800") + "1001\xff" "0\n");
    const ImportResult r = c.run();
    EXPECT_EQ(r.outcome, ImportOutcome::UnreadableFile);
    EXPECT_EQ(c.messages.boxTexts(), QStringList{"刷卡資料第2行含有無法辨識的字元,請確認!!"});
    EXPECT_EQ(c.sink.calls, 0);
    EXPECT_EQ(c.counter.taken, 0);
}

TEST(ImportRun, RefusesAMissingFileAndAFileNameAlreadyImported)
{
    Company c;
    // An empty box and a path to a file that does not exist are refused alike.
    for (const QString& box : {QString(), c.folder.file("none.txt")}) {
        c.request.fileBox = box;
        EXPECT_EQ(c.run().outcome, ImportOutcome::PathMissing);
    }
    EXPECT_EQ(c.messages.boxTexts(), (QStringList{"匯入路徑錯誤!!!請確認!!", "匯入路徑錯誤!!!請確認!!"}));
    EXPECT_EQ(c.data.loads, 0); // stopped before any work

    c.messages.reset();
    // Two batches carry the same name, and the message must name the first in number order,
    // D00007.
    c.data.batches = {{"D00003", day(1), 0, "other.txt"}, {"D00007", day(1), 0, "jan.txt"},
                      {"D00009", day(2), 0, "jan.txt"}};
    c.request.fileBox = c.writeFile("sub/jan.txt", companyFile()); // another folder, the same name
    EXPECT_EQ(c.run().outcome, ImportOutcome::AlreadyImported);
    EXPECT_EQ(c.messages.boxTexts(), QStringList{"此檔案重複匯入,請確認後再行匯入<單號:D00007 日期:0113.03.01>"});
    c.request.fileBox = c.writeFile("Jan.txt", companyFile()); // letter case counts
    EXPECT_EQ(c.run().outcome, ImportOutcome::Saved);
    EXPECT_EQ(c.sink.calls, 1);
}

TEST(ImportRun, FileNameKey)
{
    // The key is what follows the last backslash, slash or colon. A path that ends in a separator
    // therefore gives an empty key, as does an empty path.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\data\\clock\\jan.txt", "jan.txt"}, {"C:jan.txt", "jan.txt"}, {"jan.txt", "jan.txt"},
        {"C:\\data\\", ""}, {"/home/hr/clock/jan.txt", "jan.txt"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getfilename(QString::fromLatin1(c.path)), c.name) << c.path;
}

TEST(ImportRun, TheDownloadProgramsFile)
{
    Company c;
    c.options.useDownloadProgram = true;
    // Two seconds of waiting give the two statuses with one and two dots checked below; the final
    // true has the file erased after a successful save.
    c.options.download = {c.folder.path(), "getclock", "dl/clock.txt", 2, true};
    c.launcher.writes = c.folder.file("dl/clock.txt");
    // Creates the dl folder, which the fake launcher needs since it cannot create one itself.
    c.folder.write("dl/.keep", {});
    c.launcher.content = companyFile();
    // A run that stops after reading keeps the file for the next one.
    c.options.batch.scheduleSerial = false;
    EXPECT_EQ(c.run().outcome, ImportOutcome::NumberingNotSerial);
    EXPECT_TRUE(QFile::exists(c.folder.file("dl/clock.txt")));
    c.options.batch.scheduleSerial = true;
    c.launcher.requests.clear();
    c.messages.reset();
    const ImportResult r = c.run();
    ASSERT_EQ(r.outcome, ImportOutcome::Saved);
    EXPECT_FALSE(r.downloadEraseFailed);
    ASSERT_EQ(c.launcher.requests.size(), 1u);
    EXPECT_EQ(c.launcher.requests[0].program, "getclock");
    EXPECT_EQ(c.launcher.requests[0].workingFolder, c.folder.path());
    EXPECT_TRUE(c.launcher.requests[0].arguments.isEmpty());
    QStringList statuses;
    for (const auto& s : c.messages.statuses())
        statuses << s.text;
    EXPECT_EQ(statuses, (QStringList{"資料下載中請稍候.", "資料下載中請稍候..", "資料下載完畢!!!!"}));
    EXPECT_FALSE(QFile::exists(c.folder.file("dl/clock.txt"))); // erased once the batch is saved
    EXPECT_EQ(c.sink.header.importfile, ""); // the empty file box is the key

    // The next run finds no file: the program left none this time.
    c.launcher.writes.clear();
    c.data.batches.clear();
    EXPECT_EQ(c.run().outcome, ImportOutcome::NoDownload);
    EXPECT_EQ(c.messages.boxTexts().back(), "無下載資料!!!!");
    c.launcher.status = os::LaunchStatus::NotStarted;
    EXPECT_EQ(c.run().outcome, ImportOutcome::DownloadFailed);
    EXPECT_EQ(c.sink.calls, 1);
}

TEST(ImportRun, TheRealLauncherRunsTheVendorsProgramInItsFolder)
{
    Company c;
    c.folder.write("vendor/source.txt", companyFile());
    // The script finds source.txt only when started inside the vendor folder, which proves the
    // working folder. The blank in its name checks that the program name is not split into a
    // program and an argument.
    const QString program = c.folder.write("vendor/get clock", "#!/bin/sh\ncp source.txt ../clock.txt\n");
    // A file written by the test is not executable by itself, and the system would refuse to start
    // it.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    c.options.useDownloadProgram = true;
    // The download file is looked up from the program folder, not from vendor: the script's
    // ../clock.txt ends up exactly there.
    c.options.download = {"vendor", "get clock", "clock.txt", 0, false}; // a folder in the program folder
    os::ProcessLauncher launcher;
    // Built by hand because run() always passes the fake launcher.
    ImportServices services{c.data, c.sink, [&c](QChar p) { return c.counter(p); }, c.messages, launcher,
                            [](std::chrono::milliseconds) {}, c.folder.path()};
    const ImportResult r = runImport(c.request, c.options, services);
    ASSERT_EQ(r.outcome, ImportOutcome::Saved) << r.message.text.toStdString();
    EXPECT_EQ(c.sink.lines.size(), 6u);
    EXPECT_TRUE(QFile::exists(c.folder.file("clock.txt"))); // kept: erasing is off
    // No seconds to wait: only the closing status shows.
    ASSERT_EQ(c.messages.statuses().size(), 1);
    EXPECT_EQ(c.messages.statuses()[0].text, "資料下載完畢!!!!");
}

TEST(ImportRun, AnEmptyKeyMatchesABatchWithoutFileName)
{
    Company c;
    c.options.useDownloadProgram = true;
    c.data.batches = {{"D00002", day(1), 0, ""}};
    EXPECT_EQ(c.run().outcome, ImportOutcome::AlreadyImported);
    // The repeat check comes before the launch, so a refused run does not fetch the clock's data.
    EXPECT_TRUE(c.launcher.requests.empty());
}

TEST(ImportRun, StoredPunchesOfTheRanges)
{
    Company c;
    c.request.source = ImportSource::StoredPunches;
    c.request.fileBox = "C:\\old\\feb.txt"; // no file needed; its name is still the key
    c.request.employeeFrom = "E01";
    c.request.employeeTo = "E02";
    c.request.dateFrom = day(4);
    c.request.dateTo = day(4);
    c.options.pairing.importIncomplete = false;
    c.options.batch.importIncomplete = false;
    // MemoryData filters by date alone, so leaving out E03 is up to the run. To find E02's
    // out-punch on the 5th, the run must also ask for the day after dateTo.
    c.data.punches = {testing::stored("E01", "1001", day(4), "0800"), testing::stored("E01", "1001", day(4), "1700"),
                      testing::stored("E02", "1002", day(4), "2200"), testing::stored("E02", "1002", day(5), "0600"),
                      testing::stored("E03", "T555", day(4), "0800"), testing::stored("E03", "T555", day(4), "1700")};
    ImportResult r = c.run();
    ASSERT_EQ(r.outcome, ImportOutcome::Saved);
    EXPECT_EQ(c.sink.header.importfile, "feb.txt");
    ASSERT_EQ(c.sink.lines.size(), 2u);
    EXPECT_EQ(c.sink.lines[1].salesno, "E02");
    EXPECT_EQ(c.sink.lines[1].endtime, "0600"); // the morning after the range's end

    // "E09" sorts after "E02", so no employee falls inside the range.
    c.request.employeeFrom = "E09"; // a range whose start is after its end takes nothing
    c.messages.reset();
    r = c.run();
    EXPECT_EQ(r.outcome, ImportOutcome::NoDayRecords);
    EXPECT_EQ(c.messages.boxTexts(), QStringList{"傳輸資料有誤或無資料，請再確認##2"});
}

TEST(ImportRun, SerialNumberingRefusalComesAfterTheEvaluationAndWritesNothing)
{
    Company c;
    c.options.batch.scheduleSerial = false;
    c.request.fileBox = c.writeFile("clock.txt", companyFile());
    const ImportResult r = c.run();
    EXPECT_EQ(r.outcome, ImportOutcome::NumberingNotSerial);
    EXPECT_EQ(c.messages.boxTexts(), QStringList{"請將排班序號調整為流水號"});
    EXPECT_EQ(c.sink.calls, 0);
    // The refusal comes before a number is taken, whereas the failed save below has already used
    // one up.
    EXPECT_EQ(c.counter.taken, 0);

    c.options.batch.scheduleSerial = true;
    c.sink.fail = true;
    EXPECT_EQ(c.run().outcome, ImportOutcome::SaveFailed);
    EXPECT_EQ(c.messages.boxTexts().back(), "存檔不成功,請重存!");
    EXPECT_EQ(c.counter.taken, 1);
}

// Adds the clock punch import to the same company, with its own request type; options, data and
// services are shared with run().
struct ClockImport : Company {
    ClockImportRequest clockRequest;
    ClockImportResult runClock()
    {
        ImportServices services{data, sink, [this](QChar p) { return counter(p); }, messages, launcher,
                                [](std::chrono::milliseconds) {}, folder.path()};
        return runClockPunchImport(clockRequest, options, services);
    }
};

TEST(ClockPunchImport, CutOffShiftFilterAndItsOwnRules)
{
    ClockImport c;
    c.options.pairing.importIncomplete = false;
    c.clockRequest = {"E01", "E04", day(4), day(4), "", "", day(6)};
    c.data.punches = {testing::stored("E01", "1001", day(4), "0800"), testing::stored("E01", "1001", day(4), "1700"),
                      testing::stored("E04", "1004", day(4), "0805"), testing::stored("E04", "1004", day(4), "1800"),
                      testing::stored("E04", "1004", day(4), "1801")};

    // Hour 25, hour 99 and a time of three digits are refused. The load count afterwards shows
    // that this happens before any data is read.
    for (const char* bad : {"2500", "9999", "800"}) {
        c.clockRequest.lastDayCutoff = bad;
        EXPECT_EQ(c.runClock().outcome, ClockImportOutcome::BadCutoff) << bad;
    }
    EXPECT_EQ(c.messages.boxTexts().back(), "終止時間不正確");
    EXPECT_EQ(c.data.loads, 0);

    // The cut-off is inclusive. E04 punched at 08:05, 18:00 and 18:01; dropping only the last
    // leaves 18:00 as the out time of a normal pair.
    c.clockRequest.lastDayCutoff = "1800"; // 18:01 goes, 18:00 stays
    ClockImportResult r = c.runClock();
    ASSERT_EQ(r.outcome, ClockImportOutcome::Saved);
    EXPECT_EQ(c.sink.header, (BatchHeader{"D00001", day(6), 0, ""}));
    ASSERT_EQ(c.sink.lines.size(), 2u);
    EXPECT_EQ(c.sink.lines[1].endtime, "1800");
    EXPECT_EQ(c.sink.lines[1].nochk, kPunchNormal);

    c.clockRequest.shiftFilter = "B";
    r = c.runClock();
    ASSERT_EQ(c.sink.lines.size(), 1u);
    EXPECT_EQ(c.sink.lines[0].salesno, "E04");

    // Shift N is scheduled for E02 on the 4th, but there are no stored punches for that employee,
    // so the filter leaves no line. The count is compared with its value before the run because
    // earlier saves have already taken numbers.
    c.clockRequest.shiftFilter = "N"; // nothing left: no number taken
    const int taken = c.counter.taken;
    EXPECT_EQ(c.runClock().outcome, ClockImportOutcome::NoLines);
    EXPECT_EQ(c.messages.boxTexts().back(), "傳輸資料有誤或無資料，請再確認##1");
    EXPECT_EQ(c.counter.taken, taken);
}

} // namespace
} // namespace deruriro::punches
