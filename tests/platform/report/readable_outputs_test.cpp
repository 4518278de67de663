// What the report writer's files give back in the programs a site opens them with: the text of a
// PDF through text extraction in any locale (ideographs that share a glyph with a radical, digits
// after a Latin letter), the paper an HTML page asks a browser for, the page setup of the xlsx,
// and the plain text's columns and bounds.
#include "report_fixture.h"

#include "platform/report/painter.h"
#include "platform/report/pdf_text_map.h"
#include "platform/report/targets.h"
#include "support/locale_runs.h"
#include "support/outside_clients.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>

#include <limits>

namespace deruriro::report {
namespace {

using namespace testing;
using namespace deruriro::testing;

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One A4 page of the given texts, one to a line, in the layouts' CJK font.
Document textPage(const QStringList& texts, QSizeF paper = {210, 297})
{
    Document doc;
    doc.paper = paper;
    doc.fonts = {FontSpec{{u"Noto Sans CJK TC"_qs, u"AR PL UMing TW"_qs}, 10}};
    Page page;
    double y = 20;
    for (const QString& t : texts) {
        page.items.push_back(TextItem{{20, y, 150, 6}, t, 0, HAlign::Left});
        y += 8;
    }
    doc.pages = {page};
    return doc;
}

// Texts whose characters the CJK font draws with a glyph it shares with a radical, and a number
// after a letter, which a shaper in a non-Chinese locale gives alternate digits.
const QStringList kSharedGlyphs = {u"E001"_qs, u"王大明"_qs, u"員工"_qs, u"黃"_qs, u"門"_qs, u"長"_qs, u"第 1 頁"_qs};
const QString kRadicals = u"⼯⾨⻑⿈⾴"_qs;

// Text extraction guesses the blanks between words, so they do not count.
void expectReadBack(const QString& pdf, const QStringList& wanted)
{
    std::optional<QString> text = pdfText(pdf);
    ASSERT_TRUE(text);
    text->remove(u' ');
    for (const QString& w : wanted)
        EXPECT_TRUE(text->contains(QString(w).remove(u' '))) << w.toStdString() << " not in " << QFileInfo(pdf).fileName().toStdString() << ":\n"
                                       << text->left(400).toStdString();
    for (QChar radical : kRadicals)
        EXPECT_FALSE(text->contains(radical)) << QString(radical).toStdString();
}

class PdfText : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!popplerInstalled())
            GTEST_SKIP() << "poppler's tools (poppler-utils) are not installed";
    }
    deruriro::testing::TempFolder folder;
};

// Run on its own in whatever locale the test run has; the next test runs it in the others.
TEST_F(PdfText, ReadsBackAsThePagesShowIt)
{
    const QString small = folder.file(u"small.pdf"_qs);
    ASSERT_TRUE(writePdf(textPage(kSharedGlyphs), small).ok());
    expectReadBack(small, kSharedGlyphs);

    // The multi-page fixture, written by the PDF target and printed to a PDF file.
    const Document report = attendanceReport();
    const QStringList fixture = {u"員工出勤明細表"_qs, u"E0001"_qs, u"E0100"_qs, u"王小明"_qs, u"第 3 頁 / 共 3 頁"_qs};
    const QString written = folder.file(u"output.PDF"_qs);
    ASSERT_TRUE(writePdf(report, written).ok());
    expectReadBack(written, fixture);
    const QString printed = folder.file(u"printed.pdf"_qs);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    ASSERT_TRUE(printDocument(report, printer).ok());
    expectReadBack(printed, fixture);
    EXPECT_EQ(pdfPages(printed), 3);
}

TEST_F(PdfText, ReadsBackTheSameInEveryLocale)
{
    for (const char* locale : {"C.UTF-8", "zh_TW.UTF-8"}) {
        if (!localeInstalled(locale))
            GTEST_SKIP() << locale << " is not installed here (scripts/install-deps.sh makes it)";
        const std::optional<QString> failed = failureInLocale(locale, u"PdfText.ReadsBackAsThePagesShowIt"_qs);
        EXPECT_FALSE(failed) << locale << ":\n" << failed.value_or(QString()).toStdString();
    }
}

// The writer names a glyph 工 and ⼯ share by the radical; the mended map names it by 工, which the
// page uses, in an update appended to the file.
TEST(PdfTextMap, AGlyphIsNamedByTheCharacterThePagesUse)
{
    const Document doc = textPage({u"員工 黃"_qs});
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        PagePainter(doc).paint(painter, 0, writer.logicalDpiX() / 25.4);
    }
    ASSERT_TRUE(pdf.contains("<2F2F>")) << "the writer names 工's glyph by the radical ⼯";
    const std::optional<QByteArray> mended = mendTextMaps(pdf, UsedCharacters(doc, {0}));
    ASSERT_TRUE(mended);
    EXPECT_TRUE(mended->startsWith(pdf)) << "nothing the file held moves";
    const QByteArray update = mended->mid(pdf.size());
    EXPECT_TRUE(update.contains("<5DE5>")) << update.toStdString();
    EXPECT_TRUE(update.contains("<9EC3>")) << "黃, not the radical ⿈";
    EXPECT_FALSE(update.contains("<2F2F>"));
    EXPECT_TRUE(update.contains("/Prev ")) << "the update points back at the table it follows";

    // A page that uses the radical itself keeps it; bytes that are no PDF of the writer stay as they are.
    const Document radical = textPage({u"⼯"_qs});
    EXPECT_FALSE(mendTextMaps(pdf, UsedCharacters(radical, {0})));
    EXPECT_FALSE(mendTextMaps("%PDF-1.4\nnot a report\n", UsedCharacters(doc, {0})));
}

// Two texts that meet keep a blank between them, as overlapping ones do; the gaps of the layout stay.
TEST(TextExport, TextsThatMeetOrOverlapKeepOneBlank)
{
    struct Case {
        const char* name;
        double secondLeft; // mm; the first text, 員工代號, spans columns 0 to 8 (20.32 mm)
        const char* line;
    } cases[] = {
        {"meeting", 20.32, "員工代號 中文姓名"},
        {"overlapping", 15.24, "員工代號 中文姓名"},
        {"apart", 25.4, "員工代號  中文姓名"},
    };
    for (const Case& c : cases) {
        Document doc = textPage({});
        doc.pages[0].items = {TextItem{{0, 10, 20.32, 5}, u"員工代號"_qs}, TextItem{{c.secondLeft, 10, 30, 5}, u"中文姓名"_qs}};
        deruriro::testing::TempFolder folder;
        const QString path = folder.file(u"output.TXT"_qs);
        ASSERT_TRUE(writeText(doc, path).ok());
        EXPECT_EQ(QString::fromUtf8(read(path)), QString::fromUtf8(c.line) + u"\r\n"_qs) << c.name;
    }
}

// A text placed far off the paper (a damaged or hand-made report file) is left out, as the painted
// pages show nothing of it, instead of filling the file with blanks.
TEST(TextExport, TheGridIsBoundedByThePaper)
{
    const double far = 1e9;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Document doc = textPage({});
    doc.pages[0].items = {TextItem{{10, 10, 40, 5}, u"第一行"_qs},
                          TextItem{{far, 20, 40, 5}, u"far right"_qs},
                          TextItem{{10, far, 40, 5}, u"far down"_qs},
                          TextItem{{-far, -far, 40, 5}, u"far up left"_qs},
                          TextItem{{nan, nan, 40, 5}, u"nowhere"_qs},
                          TextItem{{-far, -far, 2 * far, 2 * far}, u"over the page"_qs, 0, HAlign::Right},
                          TextItem{{10, 280, 40, 5}, u"末行"_qs}};
    deruriro::testing::TempFolder folder;
    const QString path = folder.file(u"output.TXT"_qs);
    ASSERT_TRUE(writeText(doc, path).ok());
    const QString text = QString::fromUtf8(read(path));
    EXPECT_LT(text.size(), 5000) << "an A4 page is 83 columns by 70 lines";
    const QStringList lines = text.split(u"\r\n"_qs);
    // A text over the whole page stands at its top, right-aligned to the paper's edge (83 columns).
    EXPECT_EQ(lines.value(0), QString(70, u' ') + u"over the page"_qs) << text.left(200).toStdString();
    EXPECT_TRUE(lines.contains(u"    第一行"_qs));
    EXPECT_TRUE(lines.contains(u"    末行"_qs));
    for (const char* off : {"far right", "far down", "far up left", "nowhere"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(off))) << off;
}

TEST(HtmlExport, ThePageAsksForTheReportsPaper)
{
    deruriro::testing::TempFolder folder;
    const QString path = folder.file(u"output.HTML"_qs);
    ASSERT_TRUE(writeHtml(textPage({u"橫式"_qs}, {297, 210}), path).ok());
    const QString html = QString::fromUtf8(read(path));
    EXPECT_TRUE(html.contains(u"@page{size:297.00mm 210.00mm;margin:0}"_qs)) << html.left(600).toStdString();
}

TEST(XlsxExport, TheSheetPrintsOnTheReportsPaperOnePageAcross)
{
    struct Case {
        QSizeF paper;
        const char* setup;
    } cases[] = {
        {{297, 210}, "paperSize=\"9\" fitToHeight=\"0\" orientation=\"landscape\""},
        {{210, 297}, "paperSize=\"9\" fitToHeight=\"0\""},
        {{215.9, 279.4}, "paperSize=\"1\" fitToHeight=\"0\""},
        {{200, 200}, "<pageSetup fitToHeight=\"0\" orientation=\"portrait\"/>"}, // a paper the sheet has no number for
        {{420, 297}, "paperSize=\"8\" fitToHeight=\"0\" orientation=\"landscape\""},
    };
    for (const Case& c : cases) {
        Document doc = textPage({u"第一頁"_qs}, c.paper);
        doc.pages.push_back(doc.pages[0]);
        doc.pages.push_back(doc.pages[0]);
        deruriro::testing::TempFolder folder;
        const QString path = folder.file(u"output.XLS"_qs);
        ASSERT_TRUE(writeXlsx(doc, path).ok());
        const QByteArray sheet = zipEntry(path, u"xl/worksheets/sheet1.xml"_qs).value_or(QByteArray());
        EXPECT_TRUE(sheet.contains("<pageSetUpPr fitToPage=\"1\"/>")) << c.paper.width();
        EXPECT_TRUE(sheet.contains(c.setup)) << c.paper.width() << ' ' << sheet.toStdString();
        // Each report page starts a printed page: breaks before its first row.
        EXPECT_TRUE(sheet.contains("<rowBreaks count=\"2\" manualBreakCount=\"2\"><brk id=\"1\" max=\"16383\" man=\"1\"/>"
                                   "<brk id=\"2\" max=\"16383\" man=\"1\"/></rowBreaks>"))
            << sheet.toStdString();
    }
}

} // namespace
} // namespace deruriro::report
