// The list of leave still waiting on its report button bar: the period starts at the leave on
// file, the print writes the PDF of the documents it selects, and an empty period says so.
#include "approvals/screens/unapproved_leave_screen.h"
#include "overwork_fixture.h"

#include "output/output_fixture.h"
#include "output/screens/report_output.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace deruriro::approvals::testing {
namespace {

// Opens the report screen over three leave documents and presses its print button, with the
// printer writing a PDF so that a print can be judged by the file it leaves. The dialogs and the
// mail window answer at once with nothing chosen, so no test waits for a user. The fixture sets
// the date format, copies the layout and stores the leave before a screen opens, because the
// screen takes its starting period from the rows on file.
class NoDialogs : public output::OutputDialogs {
public:
    std::optional<QString> saveFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> openReportFile(QWidget*) override { return std::nullopt; }
    bool pageSetup(QPrinter&, QWidget*) override { return false; }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
};

class NoMail : public mail::ComposeWindow {
public:
    mail::ComposeResult compose(const mail::MailDraft&) override { return {}; }
};

class UnapprovedLeaveScreenTest : public OverworkFixture {
protected:
    UnapprovedLeaveScreenTest()
    {
        // Set before environment.init, which is handed these settings.
        settings.setMark(u"1", 31, 1, u"1"); // month/day/year
        (void)environment.init(2, settings);
        QDir(folder.path()).mkpath(u"rpt"_qs);
        QFile::copy(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS "/rpdnckrest.json"), folder.file(u"rpt/rpdnckrest.json"_qs));
        road = new output::ReportOutput(services, {programs, opener, mail, dialogs}, &area);
        road->printer().setOutputFormat(QPrinter::PdfFormat);
        road->printer().setOutputFileName(printed());
        // R2 is approved and has both the earliest and the latest date, so the default period
        // shows whether approved documents count towards it.
        put("VK", "SREST", {"srno", "salesno", "srbdate", "sredate", "chkmk"},
            {{C("R1"), C("E1"), D(QDate(2025, 2, 3)), D(QDate(2025, 2, 4)), I(0)},
             {C("R2"), C("E2"), D(QDate(2025, 1, 30)), D(QDate(2025, 3, 2)), I(1)},
             {C("R3"), C("E9"), D(QDate(2025, 2, 20)), D(QDate(2025, 2, 21)), I(0)}});
    }
    QString printed() const { return folder.file(u"printed.pdf"_qs); }
    UnapprovedLeaveScreen* openReport()
    {
        auto* s = new UnapprovedLeaveScreen(host);
        framework::showMainScreen(s, framework::MenuPosition{6, 11});
        QApplication::setActiveWindow(s->window());
        settle();
        return s;
    }

    output::testing::FakePrograms programs;
    output::testing::FakeOpener opener;
    NoMail mail;
    NoDialogs dialogs;
    output::ReportOutput* road = nullptr;
};

TEST_F(UnapprovedLeaveScreenTest, ThePeriodStartsAtTheLeaveOnFileAndPrintsWhatWaitsInIt)
{
    UnapprovedLeaveScreen* s = openReport();
    EXPECT_EQ(s->dateFrom()->text(), "01/30/2025"); // the approved document's dates count too
    EXPECT_EQ(s->dateTo()->text(), "03/02/2025");

    press(s->bar()->button(output::ReportButton::Print));
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    ASSERT_EQ(output::testing::pdfPages(printed()), 1);

    // The first PDF has to go, or the check for a missing file below would find the old print.
    QFile::remove(printed());
    // 21 February is one day after R3 begins. R3 still runs on that day, yet nothing is selected,
    // since the first leave day decides.
    s->dateFrom()->setText(u"02/21/2025"_qs);
    press(s->bar()->button(output::ReportButton::Print));
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無未核準請假單"_qs});
    EXPECT_FALSE(QFile::exists(printed()));
    closeScreen(s);
}

} // namespace
} // namespace deruriro::approvals::testing
