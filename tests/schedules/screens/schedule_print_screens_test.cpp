// The two prints on the report button bar: the document print fills pages of thirty rows and its
// adjust button follows the schedule screen's right; the period report starts at the documents'
// dates and the employees' codes, filters on the rows' dates, and says when nothing is left
// instead of printing.
#include "schedules/screens/period_report_screen.h"
#include "schedules/screens/schedule_print_screen.h"
#include "schedules/screens/schedule_screens_fixture.h"

#include "framework/screens/lookup_inputs.h"

namespace deruriro::schedules::testing {
namespace {

using output::ReportButton;

// Lends the print tests a main screen to open the print over and a way to click the report bar.
// The print windows run until they are closed, so each test registers its actions with whenShown
// first, ends them with Exit, and checks what was captured after the call returns.
class PrintsTest : public ScheduleScreensTest {
protected:
    // The schedule screen a document print is opened over (one of that name is ever open).
    framework::StdScreen* opener(const QString& rights)
    {
        // The print takes its rights from this screen at each opening, so a test can change
        // pUserright between two prints without opening another screen.
        auto* s = new framework::StdScreen(host, u"settime"_qs);
        framework::showMainScreen(s);
        s->pUserright = rights;
        return s;
    }
    static void press(output::ReportScreen& s, ReportButton b) { QTest::mouseClick(s.bar()->button(b), Qt::LeftButton); }
};

TEST_F(PrintsTest, TheDocumentPrintFillsPagesOfThirtyRows)
{
    const QDate d(2025, 1, 2);
    // The padding to five digits gives S00000, S00030 and S00031. Every row of a document is the
    // same tuple; storeDocument tells them apart by line number and pkno.
    for (int rows : {0, 30, 31})
        storeDocument(u"S%1"_qs.arg(rows, 5, 10, QLatin1Char('0')), d,
                      std::vector<std::tuple<const char*, QDate, const char*, const char*>>(size_t(rows), {"E1", d, "A", "D10"}));
    framework::StdScreen* settime = opener(u"1111111111"_qs);
    // Thirty rows fill one page exactly, the thirty-first starts a second, and a document without
    // rows still prints one page.
    const struct {
        const char* tradeno;
        int pages;
    } cases[] = {{"S00030", 1}, {"S00031", 2}, {"S00000", 1}};
    for (const auto& c : cases) {
        // Each case prints to the same path, so the last PDF has to go first or its pages could be
        // counted for this case.
        QFile::remove(printed());
        QString shown;
        bool readOnly = false;
        whenShown<SchedulePrintScreen>([&](SchedulePrintScreen& s) {
            auto* box = qobject_cast<QLineEdit*>(s.object(u"Form1.getkey1.text1"));
            shown = box->text();
            readOnly = box->isReadOnly();
            press(s, ReportButton::Print);
            press(s, ReportButton::Exit);
        });
        // Four blanks bring the six-character number to ten, and the box must show it without
        // them.
        execSchedulePrint(*settime, QString::fromLatin1(c.tradeno) + u"    "_qs);
        EXPECT_EQ(shown, QString::fromLatin1(c.tradeno));
        EXPECT_TRUE(readOnly);
        EXPECT_EQ(output::testing::pdfPages(printed()), c.pages) << c.tradeno;
    }
    // After three prints no temporary table may be left on the connection.
    EXPECT_EQ(workTables(), 0);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
}

TEST_F(PrintsTest, TheDocumentPrintsAdjustButtonFollowsTheScheduleScreensRight)
{
    settings.setMark(u"1", 40, 1, u"1"); // rights controlled
    framework::StdScreen* settime = opener({});
    // The two strings differ only in their seventh character, index 6: 0 must hide the adjust
    // button and 1 must show it.
    for (const char* rights : {"1111110000", "1111111000"}) {
        settime->pUserright = QString::fromLatin1(rights);
        bool hidden = false;
        whenShown<SchedulePrintScreen>([&](SchedulePrintScreen& s) {
            hidden = s.bar()->button(ReportButton::Adjust)->isHidden();
            press(s, ReportButton::Exit);
        });
        // S00001 is not stored in this test; the window is only opened to look at its bar, and
        // nothing is printed.
        execSchedulePrint(*settime, u"S00001"_qs);
        EXPECT_EQ(hidden, rights[6] == '0') << rights;
    }
}

class PeriodScreenTest : public PrintsTest {
protected:
    // The base constructor has already set up the environment, so it is set up again once the date
    // format mark has changed. The second row of S00001, 20 January 2025, lies after both document
    // dates and is the only row with shift B; the range tests depend on that.
    PeriodScreenTest()
    {
        settings.setMark(u"1", 31, 1, u"1"); // month/day/year
        (void)environment.init(2, settings);
        storeDocument("S00001", QDate(2024, 12, 30), {{"E1", QDate(2024, 12, 30), "A", "D10"}, {"E2", QDate(2025, 1, 20), "B", "D20"}});
        storeDocument("S00002", QDate(2025, 1, 3), {{"E1", QDate(2025, 1, 3), "A", "D10"}});
    }
    PeriodReportScreen* openReport()
    {
        auto* s = new PeriodReportScreen(host);
        framework::showMainScreen(s, framework::MenuPosition{1, 5});
        // Focus and key presses go to the active window, so the report is made active before a
        // test types into it.
        QApplication::setActiveWindow(s->window());
        settle();
        return s;
    }
};

TEST_F(PeriodScreenTest, TheRangesStartAtTheDocumentsDatesAndTheEmployeesCodes)
{
    PeriodReportScreen* s = openReport();
    // The range runs from the earliest to the latest document date. The row of 20 January does not
    // stretch it, because the rows' own dates are not looked at here.
    EXPECT_EQ(s->dateFrom()->text(), "12/30/2024");
    EXPECT_EQ(s->dateTo()->text(), "01/03/2025");
    EXPECT_EQ(s->employeeFrom()->text().trimmed(), "E1");
    EXPECT_EQ(s->employeeTo()->text().trimmed(), "E2");
    EXPECT_EQ(s->orderChoice()->checkedId(), 1);
    const std::optional<PeriodSelection> chosen = s->selection();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->from, QDate(2024, 12, 30));
    EXPECT_EQ(chosen->to, QDate(2025, 1, 3));
    EXPECT_FALSE(chosen->rowTimes);
    const PeriodOrder orders[] = {PeriodOrder::Date, PeriodOrder::DepartmentDate, PeriodOrder::EmployeeDate,
                                  PeriodOrder::DepartmentEmployeeDate};
    // Option 1 is checked at the start, so counting down from 4 makes each click a real change.
    // Option n stands at index n - 1 of the orders.
    for (int option = 4; option >= 1; --option) {
        // The click goes near the left edge, since the middle of a wide option button can lie
        // outside the part that reacts.
        QTest::mouseClick(s->orderChoice()->button(option), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(s->selection()->order, orders[option - 1]) << option;
    }
    // The mark changes while the report is open, and rowTimes turns from false to true, so the
    // selection reads the setting at each call and not once at opening.
    ASSERT_EQ(settings.setMark(u"2", 42, 1, u"1"), core::MarkWrite::Written);
    ASSERT_TRUE(s->selection().has_value()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_TRUE(s->selection()->rowTimes);
    s->release();
}

TEST_F(PeriodScreenTest, ARowOutsideTheDocumentsDatesIsFoundOnlyOnceTheRangeIsWidened)
{
    PeriodReportScreen* s = openReport();
    // The shift box picks through the register's seekwt, which answers B.
    s->shiftBox()->setFocus();
    QTest::keyClick(s->shiftBox(), Qt::Key_F2);
    settle();
    EXPECT_EQ(s->shiftBox()->text(), "B");

    // Shift B leaves only the row of 20 January, past the end date of 3 January, so there is
    // nothing to print and no file may appear.
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts(), QStringList{"無任何排班資料"});
    EXPECT_FALSE(QFile::exists(printed()));

    s->dateTo()->setText(u"01/31/2025"_qs);
    press(*s, ReportButton::Print);
    // The one text is still the message of the first try; the second print added none.
    EXPECT_EQ(messages.boxTexts().size(), 1) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(output::testing::pdfPages(printed()), 1);
    EXPECT_EQ(workTables(), 0);

    // A date that is no date is said and nothing runs.
    QFile::remove(printed());
    // Month 13 and day 45 cannot be a date, so the count of messages goes from one to two and no
    // PDF is written.
    s->dateFrom()->setText(u"13/45/2024"_qs);
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts().size(), 2);
    EXPECT_FALSE(QFile::exists(printed()));
    s->release();
}

TEST_F(PeriodScreenTest, TheMenuOpensTheReport)
{
    EXPECT_TRUE(catalogue.has(u"pdsettim"_qs));
    bool shown = false;
    whenShown<PeriodReportScreen>([&](PeriodReportScreen& s) {
        shown = true;
        EXPECT_EQ(s.caption(), "期間人員排班明細列印");
        press(s, ReportButton::Exit);
    });
    // The call answers null although the report did open, so the flag set in the callback is what
    // proves that it was shown.
    EXPECT_EQ(catalogue.openMain(host, u"pdsettim"_qs, {1, 5}), nullptr);
    EXPECT_TRUE(shown);
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, both print windows are drawn there in
// both languages and both prints written there as PDF files.
TEST_F(PeriodScreenTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    const QDir out(screenshotFolder());
    // Line numbers and pkno start at 2 because storeDocument gave 1 to the row already in S00002.
    // That makes 41 rows, enough for a second page of the document print, with dates up to 23
    // January.
    for (int n = 1; n <= 40; ++n)
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "pkno", "restmark"},
            {{C("S00002"), N(n + 1), C(n % 2 ? "E1" : "E2"), C(n % 2 ? "D10" : "D20"), C(n % 3 ? "A" : "B"),
              D(QDate(2025, 1, 3).addDays(n / 2)), I(n + 1), I(n % 7 == 0)}});
    framework::StdScreen* settime = opener(u"1111111111"_qs);
    for (const bool english : {false, true}) {
        setEnglish(english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        PeriodReportScreen* s = openReport();
        s->window()->resize(s->window()->sizeHint());
        shoot(s, u"pdsettim"_qs + suffix);
        if (!english) {
            // The end date is moved past the added rows, which run beyond the 3 January the range
            // starts with.
            s->dateTo()->setText(u"12/31/2025"_qs);
            road->printer().setOutputFileName(out.filePath(u"rpdsettim.pdf"_qs));
            press(*s, ReportButton::Print);
        }
        s->release();
        whenShown<SchedulePrintScreen>([&](SchedulePrintScreen& p) {
            shoot(&p, u"psettime"_qs + suffix);
            if (!english) {
                road->printer().setOutputFileName(out.filePath(u"rpsettime.pdf"_qs));
                press(p, ReportButton::Print);
            }
            press(p, ReportButton::Exit);
        });
        execSchedulePrint(*settime, u"S00002"_qs);
    }
}

} // namespace
} // namespace deruriro::schedules::testing
