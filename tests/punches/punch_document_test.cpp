/*
 * Runs importPunchLines against a temporary folder, scripted message boxes and a launcher that
 * only writes a prepared file, then checks the outcome, the lines, the boxes shown and how often
 * the file prompt was called. The import tests arrange a fresh Document first and call run() last,
 * because run() hands over the request, options and services as they stand at that moment. The
 * last test stands apart and matches sample texts against the pattern from hoursPattern.
 */
#include "core/scripted_messages.h"
#include "engine_fixture.h"
#include "punches/punch_document.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace deruriro::punches {
namespace {

using testing::day;

// The vendor's program: leaves its download file behind when run.
class Downloader : public os::Launcher {
public:
    // Left empty, a run produces no file; this is how the missing download is arranged.
    QString writes;
    QByteArray content;
    int runs = 0;

    // Reports Finished whether or not a file was written, so a missing download cannot be told
    // from the launch status, only from the absent file.
    os::LaunchResult runAndWait(const os::LaunchRequest&) override
    {
        ++runs;
        if (!writes.isEmpty()) {
            QFile file(writes);
            if (file.open(QIODevice::WriteOnly))
                file.write(content);
        }
        return {os::LaunchStatus::Finished, 0, {}};
    }
};

// Pads the card to ten characters, so for "1001" the stamp starts at offset 11 and the position at
// offset 24. Changing the spacing moves the columns that the layout in options has to find.
QByteArray clockLine(const char* card, const char* stamp, const char* position = "01")
{
    return QByteArray(card).leftJustified(10, ' ') + " " + stamp + " " + position + "\r\n";
}

struct Document {
    std::vector<personnel::EmployeeRecord> employees{testing::employee("E01", "1001", "D01", "王小明"),
                                                     testing::employee("E02", "1002", "D01", "李大同"),
                                                     testing::employee("E03", "1003", "D02", "陳美玲")};
    // Card T555 belongs to E03 on the 4th and 5th only: a punch on the 4th resolves to E03, one on
    // the 6th resolves to nobody.
    std::vector<TemporaryCard> cards{{"T00001", "E03", "T555", day(4), day(5)}};
    core::ScriptedMessages messages;
    Downloader launcher;
    deruriro::testing::TempFolder folder;
    PunchImportOptions options;
    PunchImportRequest request;
    int prompts = 0;
    // No value stands for a cancelled prompt; a text, even a blank one, is returned as the answer.
    std::optional<QString> chosen;

    Document()
    {
        options.layout = testing::companyLayout();
        options.layout.custom = false; // the fixed layout in the settings changes nothing here
        request.headerDate = day(10);
        // Captures this and reads chosen at the call, so a test may set chosen after construction,
        // but a copied Document would still prompt through the one it was copied from.
        request.choosePath = [this] {
            ++prompts;
            return chosen;
        };
    }

    void chooseFile(const QByteArray& bytes) { chosen = folder.write("clock.txt", bytes); }

    PunchImportResult run()
    {
        // The wait callback returns at once, so waiting through it costs the tests no time.
        PunchImportServices services{employees, cards, messages, launcher, [](std::chrono::milliseconds) {},
                                     folder.path()};
        return importPunchLines(request, options, services);
    }
};

// brdate is the 10th, the request's header date, while the punch's own date goes to datadate.
PunchDocumentLine imported(double no, const char* card, const char* employee, const char* name, const QDate& date,
                           const char* time)
{
    PunchDocumentLine l;
    l.line_no = no;
    l.incardno = card;
    l.salesno = employee;
    l.salesname = name;
    l.brdate = day(10);
    l.brtime = time;
    l.datadate = date;
    l.brushad = "01";
    return l;
}

TEST(PunchDocumentImport, KeepsResolvedPunchesInFileOrderNumberedFromOne)
{
    Document d;
    d.chooseFile(clockLine("1001", "202403040758") + clockLine("9999", "202403040900") // a card of nobody
                 + clockLine("T555", "202403040812")                                  // lent that day
                 + clockLine("T555", "202403060800")                                  // after its period
                 + clockLine("1002", "202403042400")                                  // hour 24 passes
                 + clockLine("1002", "202403040860") + clockLine("1001", "202403042500") // minute 60, hour 25
                 + clockLine("", "202403040800") + clockLine("1001", "202403051731", "  "));
    const PunchImportResult r = d.run();
    ASSERT_EQ(r.outcome, PunchImportOutcome::Imported) << r.message.text.toStdString();
    EXPECT_TRUE(d.messages.boxTexts().isEmpty());
    EXPECT_EQ(d.prompts, 1);
    // A blank position does not drop the punch; the line is kept with an empty brushad.
    PunchDocumentLine unpositioned = imported(4, "1001", "E01", "王小明", day(5), "1731");
    unpositioned.brushad.clear();
    const std::vector<PunchDocumentLine> want{imported(1, "1001", "E01", "王小明", day(4), "0758"),
                                              imported(2, "T555", "E03", "陳美玲", day(4), "0812"),
                                              imported(3, "1002", "E02", "李大同", day(4), "2400"), unpositioned};
    EXPECT_EQ(r.lines, want);
    // Nine lines go in and four come out. The unknown card, the lapsed loan, minute 60, hour 25
    // and the blank card make the five, and the kept lines are numbered 1 to 4 without gaps.
    EXPECT_EQ(r.skippedLines, 5);
    EXPECT_TRUE(r.downloadFile.isEmpty());
}

TEST(PunchDocumentImport, AsksBeforeReplacingLinesAndStopsOnAnythingButYes)
{
    struct Case {
        const char* name;
        bool hasLines;
        // -1 scripts no answer, for the case where no box may appear.
        int answer;
        bool imports;
    } cases[] = {
        {"no lines: no question", false, -1, true},
        {"yes replaces", true, core::kYes, true},
        {"no keeps the lines", true, core::kNo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        d.messages.setStrict(true);
        if (c.answer >= 0)
            d.messages.script(c.answer);
        d.request.documentHasLines = c.hasLines;
        d.chooseFile(clockLine("1001", "202403040758"));
        const PunchImportResult r = d.run();
        EXPECT_EQ(r.outcome, c.imports ? PunchImportOutcome::Imported : PunchImportOutcome::Declined);
        EXPECT_EQ(r.lines.size(), c.imports ? 1u : 0u);
        EXPECT_EQ(d.prompts, c.imports ? 1 : 0); // the question comes before the file prompt
        EXPECT_EQ(d.messages.boxTexts(), c.hasLines ? QStringList{"明細有資料是否代入資料?"} : QStringList{});
    }
}

TEST(PunchDocumentImport, StopsWithItsMessageAndNoLines)
{
    struct Case {
        const char* name;
        std::function<void(Document&)> arrange;
        PunchImportOutcome outcome;
        const char* message;
    } cases[] = {
        {"nothing usable", [](Document& d) { d.chooseFile(clockLine("9999", "202403040800") + clockLine("1001", "202403040860")); },
         PunchImportOutcome::NoLines, "匯入無資料!!!"},
        {"empty file", [](Document& d) { d.chooseFile({}); }, PunchImportOutcome::NoLines, "匯入無資料!!!"},
        {"byte Big5 cannot read", [](Document& d) { d.chooseFile(clockLine("1001", "202403040758") + "\xff bad\r\n"); },
         PunchImportOutcome::UnreadableFile, "刷卡資料第2行含有無法辨識的字元,請確認!!"},
        {"prompt cancelled", [](Document& d) { d.chosen = std::nullopt; }, PunchImportOutcome::Declined, ""},
        {"prompt blank", [](Document& d) { d.chosen = u"  "_qs; }, PunchImportOutcome::Declined, ""},
        {"file gone", [](Document& d) { d.chosen = d.folder.path() + "/gone.txt"; }, PunchImportOutcome::PathMissing,
         "匯入路徑錯誤!!!請確認!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        c.arrange(d);
        const PunchImportResult r = d.run();
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_TRUE(r.lines.empty());
        // An empty message in the table means that no box was shown, not a box without text.
        EXPECT_EQ(d.messages.boxTexts(), *c.message ? QStringList{c.message} : QStringList{});
    }
}

TEST(PunchDocumentImport, TheDownloadProgramReplacesThePromptAndItsFileIsLeftForTheSave)
{
    Document d;
    d.options.useDownloadProgram = true;
    d.options.download.command = "clock.exe";
    d.options.download.outputFile = "down.txt";
    d.options.download.eraseAfter = true;
    d.launcher.writes = d.folder.path() + "/down.txt";
    d.launcher.content = clockLine("1001", "202403040758");
    const PunchImportResult r = d.run();
    ASSERT_EQ(r.outcome, PunchImportOutcome::Imported) << r.message.text.toStdString();
    EXPECT_EQ(d.prompts, 0);
    EXPECT_EQ(d.launcher.runs, 1);
    EXPECT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(QFileInfo(r.downloadFile).fileName(), "down.txt");
    EXPECT_TRUE(QFile::exists(r.downloadFile)); // erased only once the document is saved

    // Takes over the program options but has its own folder and a launcher that writes nothing, so
    // the file left by the first run cannot be picked up here.
    Document missing;
    missing.options = d.options;
    missing.launcher.writes.clear();
    missing.options.download.outputFile = "never.txt";
    EXPECT_EQ(missing.run().outcome, PunchImportOutcome::NoDownload);
    EXPECT_EQ(missing.messages.boxTexts(), QStringList{"無下載資料!!!!"});
}

TEST(PunchDocumentHours, TheHoursColumnsTakeWhatTheirPictureAllows)
{
    // The cases fit a column five characters wide, point included: two decimals leave two digits
    // before the point, one decimal leaves three, and none leaves five digits without a point. An
    // empty text passes.
    const struct {
        int decimals;
        const char* text;
        bool taken;
    } cases[] = {{2, "12.25", true}, {2, "", true}, {2, "3", true}, {2, "123.5", false}, {2, "1.255", false},
                 {0, "12345", true}, {0, "1.5", false}, {1, "123.5", true}, {1, "1234", false}};
    for (const auto& c : cases) {
        // The group makes ^ and $ hold for the whole pattern even if it contains alternatives.
        // Without the anchors "123.5" could pass for two decimals on a part such as "23.5".
        const QRegularExpression pattern(u"^(?:"_qs + hoursPattern(c.decimals) + u")$"_qs);
        EXPECT_EQ(pattern.match(QString::fromLatin1(c.text)).hasMatch(), c.taken) << c.decimals << " " << c.text;
    }
}

} // namespace
} // namespace deruriro::punches
