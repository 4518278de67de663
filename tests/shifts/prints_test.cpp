// The shift list and the task-group print through the output road, over the shipped layouts: what
// the work table holds, the pages a fixture gives, and no work table left behind.
#include "shifts/shift_entry.h"
#include "shifts/shifts_fixture.h"
#include "shifts/task_groups.h"

#include "output/output_fixture.h"
#include "output/output_modes.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace deruriro::shifts::testing {
namespace {

// The preview window as a fake: it renders the job and keeps its texts and pages.
class PreviewWindow : public output::testing::FakeScreens {
public:
    // The ASSERT leaves only this function, not the test that asked for the preview. After a
    // failed render, texts and pages still hold what the job before left, so later checks may fail
    // on old values.
    void showPreviewWindow(const output::ReportJob& job) override
    {
        const db::Result<report::Document> document = job.render();
        ASSERT_TRUE(document.ok()) << document.error().message.toStdString();
        pages = document->pageTotal();
        // Emptied for each job, so a count covers one preview only. Without this the group test
        // would count 3 names and then 33 instead of 30.
        texts.clear();
        for (const report::Page& page : document->pages)
            texts << output::testing::texts(page);
    }
    QStringList texts;
    int pages = 0;
};

// Bases are built in the order listed, so the fixture that brings the services has to stand before
// PrintRoad, whose constructor takes them.
class PrintsTest : public ::testing::Test, public ShiftsFixture, public output::testing::PrintRoad<PreviewWindow> {
protected:
    PrintsTest() : PrintRoad(services)
    {
        // The layouts have to be in the test's folder before a test prints, so they are copied
        // here and not in the tests.
        output::testing::copyShippedLayouts(folder.path(), {u"rpwform.json"_qs, u"rpjobgp.json"_qs});
        printer.setOutputFormat(QPrinter::PdfFormat);
        settings.setMark(u"1", 274, 1, u"1"_qs);
    }
    // Names of the ordinary tables in the main schema, without SQLite's own. A test takes the list
    // before and after a print and compares the two, so a work table left in main shows up as an
    // extra name. Temporary tables and those of attached databases are not in this list.
    QStringList workTables()
    {
        QStringList out;
        for (const QStringList& row :
             query(u"SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"_qs))
            out << row.value(0);
        return out;
    }
    // Codes are padded to three digits, S000, S001 and so on, so their text order is their number
    // order up to a count of 1000. The names are not padded.
    void manyShifts(int count)
    {
        for (int i = 0; i < count; ++i)
            put("RZ", "WITEM",
                {{{u"worktype"_qs, C(u"S%1"_qs.arg(i, 3, 10, QChar(u'0')))}, {u"workname"_qs, C(u"班%1"_qs.arg(i))},
                  {u"worktime"_qs, N(8)}}});
    }
};

TEST_F(PrintsTest, ShiftListOfOneCodePrintsThatShiftWithTheHourDecimals)
{
    shifts({{"A", "日班", "0800", "1700"}, {"B", "中班", "1600", "2400"}, {"C", "夜班", "0000", "0800"}});
    // BB starts with the code asked for. A range that matched by prefix would let 中二 into the
    // list, and the loop below would catch it.
    put("RZ", "WITEM", {{{u"worktype"_qs, C(u"BB"_qs)}, {u"workname"_qs, C(u"中二"_qs)}}});
    // Only shift B gets a fraction, so the text 7.5 can come only from its row and shows that the
    // decimal is not rounded away.
    exec(u"UPDATE RZ.WITEM SET worktime = 7.5, chklate = 1 WHERE worktype = 'B'"_qs);
    // Taken after the fixture's rows are stored and just before the print, so that any difference
    // comes from the print itself.
    const QStringList before = workTables();
    ASSERT_TRUE(printShifts(context, u"B"_qs, u"B"_qs, output::kPreviewWindow, 0, 0, {}).ok());
    EXPECT_TRUE(screens.texts.contains(u"中班"_qs));
    for (const char* other : {"日班", "夜班", "中二"})
        EXPECT_FALSE(screens.texts.contains(QString::fromUtf8(other))) << other;
    EXPECT_TRUE(screens.texts.contains(u"7.5"_qs)) << screens.texts.join(u'|').toStdString();
    EXPECT_EQ(workTables(), before);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
}

TEST_F(PrintsTest, ShiftListOfAFixtureHasItsPages)
{
    // 60 rows fill two pages with 29 each and leave 2 for a third, hence the 3 pages expected
    // below.
    manyShifts(60); // 29 rows a landscape page
    printer.setOutputFileName(folder.file(u"rpwform.pdf"_qs));
    // The empty lower bound and ZZZZ as the upper one take in all the codes from S000 to S059.
    ASSERT_TRUE(printShifts(context, {}, u"ZZZZ"_qs, output::kPrinter, 0, 0, {}).ok());
    EXPECT_EQ(output::testing::pdfPages(folder.file(u"rpwform.pdf"_qs)), 3);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
}

TEST_F(PrintsTest, GroupPrintFillsTheFormOrRunsOn)
{
    employees({{"E1", "王小明", "D1"}});
    // Each line of both groups names the same employee, so the number of times the name is printed
    // equals the number of lines.
    for (const auto& [no, count] : {std::pair{"G3", 3}, std::pair{"G30", 30}}) {
        put("RZ", "JOBGP", {{{u"jbgpno"_qs, C(QString::fromLatin1(no))}, {u"jbgpname"_qs, C(u"測試組"_qs)}}});
        for (int i = 1; i <= count; ++i)
            put("RZ", "JOBGITEM",
                {{{u"jbgpno"_qs, C(QString::fromLatin1(no))}, {u"line_no"_qs, N(i)}, {u"salesno"_qs, C(u"E1"_qs)}}});
    }
    struct Case {
        const char* group;
        int named;
        int pages;
    };
    // Three lines stay on one page and thirty need a second. Each group is printed twice: the
    // preview gives the texts to count, the PDF gives the pages.
    for (const Case& c : {Case{"G3", 3, 1}, Case{"G30", 30, 2}}) {
        const QString file = folder.file(QLatin1StringView(c.group) + u".pdf"_qs);
        ASSERT_TRUE(printGroup(context, QString::fromLatin1(c.group), output::kPreviewWindow, 0, 0, {}).ok());
        EXPECT_EQ(screens.texts.count(u"王小明"_qs), c.named) << c.group;
        EXPECT_TRUE(screens.texts.contains(u"測試組"_qs)) << c.group;
        // Each group has its own file, set before its print, so the page count cannot come from
        // the PDF of the group before.
        printer.setOutputFileName(file);
        ASSERT_TRUE(printGroup(context, QString::fromLatin1(c.group), output::kPrinter, 0, 0, {}).ok());
        EXPECT_EQ(output::testing::pdfPages(file), c.pages) << c.group;
    }
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, both prints are written there as PDF.
TEST_F(PrintsTest, Pages)
{
    // An unset variable reads as an empty string, so unset and empty both skip the test.
    const QString out = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    shifts({{"A", "日班", "0800", "1700"}, {"N", "夜班", "2200", "0600"}});
    // Runs before manyShifts, so only A and N get the meal, lateness and other columns. The forty
    // S rows added next carry just their hours.
    exec(u"UPDATE RZ.WITEM SET worktime = 8, eattime = 1, lbtime = '1200', letime = '1300', chklate = 1, lateno = 5"_qs);
    manyShifts(40);
    printer.setOutputFileName(QDir(out).filePath(u"rpwform.pdf"_qs));
    ASSERT_TRUE(printShifts(context, {}, u"ZZZZ"_qs, output::kPrinter, 0, 0, {}).ok());
    employees({{"E1", "王小明", "D1"}, {"E2", "李四", "D2"}});
    put("RZ", "JOBGP", {{{u"jbgpno"_qs, C(u"G1"_qs)}, {u"jbgpname"_qs, C(u"稽核小組"_qs)}, {u"caseno"_qs, C(u"P01"_qs)},
                         {u"casename"_qs, C(u"年度稽核"_qs)}, {u"bokdate"_qs, D(QDate(2024, 1, 1))},
                         {u"eokdate"_qs, D(QDate(2024, 6, 30))}, {u"datadate"_qs, D(QDate(2023, 12, 20))}}});
    for (int i = 1; i <= 3; ++i)
        put("RZ", "JOBGITEM", {{{u"jbgpno"_qs, C(u"G1"_qs)}, {u"line_no"_qs, N(i)}, {u"salesno"_qs, C(i == 2 ? u"E2"_qs : u"E1"_qs)},
                                {u"deptno"_qs, C(u"D1"_qs)}, {u"mainjob"_qs, C(u"查核"_qs)}}});
    printer.setOutputFileName(QDir(out).filePath(u"rpjobgp.pdf"_qs));
    ASSERT_TRUE(printGroup(context, u"G1"_qs, output::kPrinter, 0, 0, {}).ok());
}

} // namespace
} // namespace deruriro::shifts::testing
