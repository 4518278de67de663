// The punch document print from the punch record screen's print button: the number shown read-only,
// 36 lines printed as two pages of 35 through the shipped layout, and the adjust button following
// the punch record screen's right.
#include "import_fixture.h"

#include "framework/screens/record_toolbar.h"
#include "output/output_fixture.h"
#include "output/screens/report_output.h"
#include "punches/screens/brcard_screen.h"
#include "punches/screens/punch_print_screen.h"
#include "support/when_shown.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace deruriro::punches::testing {
namespace {

using deruriro::testing::whenShown;

using output::ReportButton;

// Answers each dialog as if the user had cancelled it, so a test can't hang on a window that
// nobody closes.
class NoDialogs : public output::OutputDialogs {
public:
    std::optional<QString> saveFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> openReportFile(QWidget*) override { return std::nullopt; }
    bool pageSetup(QPrinter&, QWidget*) override { return false; }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
};

// Returns a default result without opening a window.
class NoMail : public mail::ComposeWindow {
public:
    mail::ComposeResult compose(const mail::MailDraft&) override { return {}; }
};

class PunchPrintScreenTest : public ImportFixture {
protected:
    PunchPrintScreenTest()
    {
        // The copy below does not create the folder, so it has to be made first.
        QDir(folder.path()).mkpath(u"rpt"_qs);
        QFile::copy(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS "/rpbrcard.json"), folder.file(u"rpt/rpbrcard.json"_qs));
        road = new output::ReportOutput(services, {programs, opener, mail, dialogs}, &area);
        // Printing goes to a PDF file, so the test needs no printer and can count the pages
        // afterwards.
        road->printer().setOutputFormat(QPrinter::PdfFormat);
        road->printer().setOutputFileName(printed());
        put("VK", "BRCARD", {"brcno", "brdate"}, {{C("B00001"), D(nov(30))}});
        std::vector<std::vector<db::Value>> lines;
        // One line more than a page of 35 holds, so the document needs a second page: 36 = 35 + 1.
        for (int i = 1; i <= 36; ++i)
            lines.push_back({C("B00001"), N(i), C("10001"), C("E001"), C(u"王小明"_qs), D(nov(2)), C("0800")});
        put("VK", "BRCITEM", {"brcno", "line_no", "incardno", "salesno", "salesname", "datadate", "brtime"}, lines);
    }
    QString printed() const { return folder.file(u"printed.pdf"_qs); }
    // This name hides the fixture's own press() inside the class, so the plain button version is
    // called with its class name in front.
    static void press(output::ReportScreen& s, ReportButton b) { ImportFixture::press(s.bar()->button(b)); }

    output::testing::FakePrograms programs;
    output::testing::FakeOpener opener;
    NoMail mail;
    NoDialogs dialogs;
    output::ReportOutput* road = nullptr;
};

TEST_F(PunchPrintScreenTest, ThePrintButtonPrintsTheDocumentShownOnPagesOfThirtyFiveLines)
{
    auto* s = openScreen<BrcardScreen>(framework::MenuPosition{3, 1});
    QString shown;
    bool readOnly = false;
    // Registered before the print button is pressed, because that press does not return until the
    // window is closed. What the window shows is copied to outer variables, to be checked once it
    // has gone.
    whenShown<PunchPrintScreen>([&](PunchPrintScreen& p) {
        EXPECT_EQ(p.caption(), "刷卡記錄資料列印視窗");
        shown = p.numberBox()->text();
        readOnly = p.numberBox()->isReadOnly();
        press(p, ReportButton::Print);
        // Leaves the window; without this the press that opened it would keep waiting.
        press(p, ReportButton::Exit);
    });
    ImportFixture::press(s->toolbar()->button(framework::ToolbarButton::Print));
    EXPECT_EQ(shown, "B00001");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(output::testing::pdfPages(printed()), 2);
    if (const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS"); !shots.isEmpty())
        QFile::copy(printed(), QDir(shots).filePath(u"rpbrcard.pdf"_qs));
    // No message may appear on the way; if one does, its text is printed with the failure.
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(s->property("pCondflag").toInt(), 2);
}

TEST_F(PunchPrintScreenTest, TheAdjustButtonFollowsThePunchScreensRight)
{
    settings.setMark(u"1", 40, 1, u"1"); // rights controlled
    auto* s = openScreen<BrcardScreen>(framework::MenuPosition{3, 1});
    // The two strings differ in their seventh character alone, the one that decides about the
    // adjust button: 0 in the first, 1 in the second.
    for (const char* rights : {"1111110000", "1111111000"}) {
        s->pUserright = QString::fromLatin1(rights);
        bool hidden = false;
        // Needed anew for each pass, since each pass opens its own window. The window's state is
        // read before Exit is pressed.
        whenShown<PunchPrintScreen>([&](PunchPrintScreen& p) {
            hidden = p.bar()->button(ReportButton::Adjust)->isHidden();
            press(p, ReportButton::Exit);
        });
        execPunchPrint(*s, u"B00001"_qs);
        // Index 6 is the seventh character: '0' expects the button hidden, '1' expects it shown.
        EXPECT_EQ(hidden, rights[6] == '0') << rights;
    }
}

} // namespace
} // namespace deruriro::punches::testing
