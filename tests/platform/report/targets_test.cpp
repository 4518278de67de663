/*
 * Renders a three-page attendance report and checks what comes out of the printer path, the file
 * writers and the screen view. The Targets fixture builds that document once; its tests share it
 * read-only and write into a temporary folder of their own. Results are read back with the
 * fixture's readers or decoded by hand, then compared with positions and sums that follow from the
 * table's rows. Page ranges passed to the writers count from 1 and include both ends, while page
 * indexes count from 0. The last tests cover the report file, which must reopen unchanged or be
 * refused.
 */
#include "report_fixture.h"

#include "platform/report/page_view.h"
#include "platform/report/targets.h"
#include "platform/report/tiff_writer.h"
#include "platform/report/zip_writer.h"
#include "platform/text/code_page.h"
#include "support/english_texts.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QXmlStreamReader>
#include <QtEndian>

namespace deruriro::report {
namespace {

using namespace testing;

// A file that cannot be opened reads as empty bytes, so a missing output shows up as a failed
// content check in the calling test.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool wellFormedXml(const QByteArray& xml)
{
    // The reader also reports its end after an error, so the loop stops at the first malformed
    // token and hasError() then tells the two endings apart.
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        r.readNext();
    return !r.hasError();
}

// Rendering fills a table and lays out 100 rows, so it happens once per suite. Tests get the
// result as const; one that needs changes must copy it first, or later tests would see them. The
// folder is an ordinary member and therefore new for each test.
class Targets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { doc_ = new Document(attendanceReport()); }
    static void TearDownTestSuite() { delete doc_; }
    const Document& doc() const { return *doc_; }

    deruriro::testing::TempFolder folder;
    static Document* doc_;
};

Document* Targets::doc_ = nullptr;

TEST_F(Targets, PrintingPagesTwoToThreeGivesExactlyThosePages)
{
    ASSERT_EQ(doc().pageTotal(), 3);
    const QString path = folder.file(u"printed.pdf"_qs);
    QPrinter printer(QPrinter::HighResolution);
    // PDF output lets the printing path run without a printing device and leaves a file whose
    // pages can be counted.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(printDocument(doc(), printer, {2, 3}).ok());
    EXPECT_EQ(pdfPageObjects(path), 2);
    // Without poppler's tools the count is -1 and this check is skipped; the count of page objects
    // above still holds.
    if (const int pages = pdfinfoPages(path); pages >= 0) {
        EXPECT_EQ(pages, 2);
    }
    // Which pages they are, by texts only one page of the report holds: D02's subtotal on page 2,
    // the grand total on page 3.
    if (const auto first = pdfPageText(path, 1)) {
        // Hours are 8 + (i % 4) * 0.25. D02 has rows 25 to 49, whose remainders add up to 37, so
        // its subtotal is 25 * 8 + 37 * 0.25 = 209.25. Over all 100 rows the remainders add up to
        // 150, which gives 800 + 37.5 = 837.50.
        EXPECT_TRUE(first->contains(u"209.25"_qs)) << first->toStdString();
        EXPECT_FALSE(first->contains(u"837.50"_qs));
        EXPECT_TRUE(pdfPageText(path, 2)->contains(u"837.50"_qs));
    }
}

TEST_F(Targets, APrinterRangeBeyondTheReportPrintsNothing)
{
    const QString path = folder.file(u"none.pdf"_qs);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // A range with no page in it counts as success for the printer, and no file is started.
    // writePdf() treats the same situation as an error.
    EXPECT_TRUE(printDocument(doc(), printer, {5, 7}).ok());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(PageRange({3, 2}).indexes(doc()), std::vector<int>{}) << "a reversed range is the caller's to swap";
    EXPECT_EQ(PageRange({0, 2}).indexes(doc()), (std::vector<int>{0, 1, 2})) << "0 in either end means all";
    // Ends past the report are cut to it, and the result is zero-based: pages 2 to 9 of three
    // become indexes 1 and 2.
    EXPECT_EQ(PageRange({2, 9}).indexes(doc()), (std::vector<int>{1, 2}));
}

TEST_F(Targets, PdfHoldsTheWholeReportOrItsRange)
{
    const deruriro::testing::EnglishTexts english;
    const QString all = folder.file(u"output.PDF"_qs);
    ASSERT_TRUE(writePdf(doc(), all).ok());
    EXPECT_EQ(pdfPageObjects(all), 3);
    if (const int pages = pdfinfoPages(all); pages >= 0) {
        EXPECT_EQ(pages, 3);
    }
    const QString one = folder.file(u"one.pdf"_qs);
    // The range's end is included, so {3, 3} is one page and not an empty range.
    ASSERT_TRUE(writePdf(doc(), one, {3, 3}).ok());
    EXPECT_EQ(pdfPageObjects(one), 1);

    auto none = writePdf(doc(), folder.file(u"none.pdf"_qs), {4, 4});
    ASSERT_FALSE(none.ok());
    EXPECT_TRUE(none.error().message.startsWith(u"The range holds no page of the report"_qs));
    EXPECT_FALSE(QFile::exists(folder.file(u"none.pdf"_qs)));
}

TEST_F(Targets, PicturesAreNamedByStemAndPageNumber)
{
    auto jpgs = writePictures(doc(), folder.file(u"output"_qs), u".JPG"_qs, PictureFormat::Jpg);
    ASSERT_TRUE(jpgs.ok()) << jpgs.error().message.toStdString();
    EXPECT_EQ(*jpgs, (QStringList{folder.file(u"output1.JPG"_qs), folder.file(u"output2.JPG"_qs), folder.file(u"output3.JPG"_qs)}));
    const QImage page1(folder.file(u"output1.JPG"_qs));
    // 210 mm / 25.4 * 150 is 1240.2 and 297 mm / 25.4 * 150 is 1753.9, each rounded to a whole
    // pixel.
    EXPECT_EQ(page1.size(), QSize(1240, 1754)) << "A4 at 150 dots to the inch";
    // The header's box is filled grey, and the paper outside it white: page 2's header box starts
    // 11 mm down, 15 mm in.
    const QImage page2(folder.file(u"output2.JPG"_qs));
    // Dots per millimetre, about 5.9, so the sample 15 mm down is pixel row 88 and the one 5 mm
    // down is row 29. The bounds of 245 and 250 leave room for JPEG's loss, which can shift a flat
    // grey or white by a few levels.
    const double dots = 150 / 25.4;
    EXPECT_LT(qGray(page2.pixel(int(100 * dots), int(15 * dots))), 245);
    EXPECT_GT(qGray(page2.pixel(int(100 * dots), int(5 * dots))), 250);

    auto range = writePictures(doc(), folder.file(u"part"_qs), u".JPG"_qs, PictureFormat::Jpg, {2, 3});
    ASSERT_TRUE(range.ok());
    // File numbers are the report's page numbers, not a count of the files written, so a range
    // from page 2 starts with part2.
    EXPECT_EQ(*range, (QStringList{folder.file(u"part2.JPG"_qs), folder.file(u"part3.JPG"_qs)})) << "the range is honoured";
    EXPECT_FALSE(QFile::exists(folder.file(u"part1.JPG"_qs)));
}

// Reads back what a baseline reader needs: size, compression, strips, and the first row's pixels.
TEST_F(Targets, TifPicturesAreBaselineRgbPackBits)
{
    auto tifs = writePictures(doc(), folder.file(u"page"_qs), u".TIF"_qs, PictureFormat::Tif, {1, 1}, 50);
    ASSERT_TRUE(tifs.ok()) << tifs.error().message.toStdString();
    const QByteArray tif = read(folder.file(u"page1.TIF"_qs));
    // The marker for little-endian TIFF. Its length is passed because the literal holds a zero
    // byte, where a plain C string would end.
    ASSERT_TRUE(tif.startsWith(QByteArray("II*\0", 4)));
    const char* d = tif.constData();
    const quint32 ifd = qFromLittleEndian<quint32>(d + 4);
    const int count = qFromLittleEndian<quint16>(d + ifd);
    std::map<int, quint32> tags;
    for (int i = 0; i < count; ++i) {
        // The directory starts with a two-byte entry count, followed by entries of 12 bytes: tag,
        // type, value count, and a four-byte field for the value or its offset.
        const char* e = d + ifd + 2 + i * 12;
        const quint16 type = qFromLittleEndian<quint16>(e + 2);
        // Type 3 is a 16-bit value, and a single one fills just the first two bytes of the field.
        // Everything else is taken as 32 bits, which is either the value itself or the offset of a
        // table.
        tags[qFromLittleEndian<quint16>(e)] = type == 3 && qFromLittleEndian<quint32>(e + 4) == 1
                                                  ? qFromLittleEndian<quint16>(e + 8)
                                                  : qFromLittleEndian<quint32>(e + 8);
    }
    EXPECT_EQ(tags[256], 413u); // 210 mm at 50 dpi
    EXPECT_EQ(tags[257], 585u);
    // In TIFF terms: 259 is the compression, where 32773 means PackBits; 262 is the colour model,
    // where 2 means RGB; 277 is the number of samples per pixel.
    EXPECT_EQ(tags[259], 32773u);
    EXPECT_EQ(tags[262], 2u);
    EXPECT_EQ(tags[277], 3u);
    // The first strip's offset sits in the table the directory points to; its first row unpacks to
    // 413 white pixels (the top margin).
    const quint32 firstStrip = qFromLittleEndian<quint32>(d + tags[273]);
    QByteArray row;
    const char* p = d + firstStrip;
    while (row.size() < 413 * 3) {
        // The control byte is signed. From 0 to 127 it announces n + 1 literal bytes, from -1 to
        // -127 it repeats the next byte 1 - n times, and -128 is skipped as a filler. A run of 128
        // white bytes is therefore 0x81 0xFF.
        const int n = qint8(*p++);
        if (n >= 0) {
            row.append(p, n + 1);
            p += n + 1;
        } else if (n != -128) {
            row.append(QByteArray(1 - n, *p++));
        }
    }
    // Rows must be packed one by one: a run reaching into the second row would leave more than 413
    // * 3 = 1239 bytes here and fail the comparison.
    EXPECT_EQ(row, QByteArray(413 * 3, char(0xFF)));
}

TEST(PackBits, RunsAndLiterals)
{
    const uchar data[] = {1, 2, 3, 3, 3, 3, 4};
    // 01 announces the two literals 1 and 2, fd is -3 and repeats 3 four times, and 00 announces
    // the single literal 4.
    EXPECT_EQ(packBits(data, 7), QByteArray::fromHex("0101 02 fd03 0004"));
    const QByteArray flat(300, 'a');
    // 81 is -127, a run of 128, and d5 is -43, a run of 44: 128 + 128 + 44 = 300.
    EXPECT_EQ(packBits(reinterpret_cast<const uchar*>(flat.constData()), 300), QByteArray::fromHex("8161 8161 d561"))
        << "runs of at most 128";
}

TEST_F(Targets, PlainTextKeepsColumnsAndPages)
{
    const QString path = folder.file(u"output.TXT"_qs);
    ASSERT_TRUE(writeText(doc(), path).ok());
    const QString text = QString::fromUtf8(read(path));
    const QStringList pages = text.split(u'\f');
    // Form feeds stand between pages and not after the last one, which would add an empty fourth
    // piece.
    ASSERT_EQ(pages.size(), 3);
    const QStringList lines = pages[0].split(u"\r\n"_qs);
    // Columns of 2.54 mm: the number 7 at 17 mm, the name at 55 mm (column 22), the department at
    // 105 mm (41), the hours right-aligned to 193 mm (76); 王小明 takes six columns.
    const QString row1 = QString(7, u' ') + u"E0001"_qs + QString(10, u' ') + u"王小明"_qs + QString(13, u' ') + u"D01"_qs
                         + QString(28, u' ') + u"8.00"_qs;
    EXPECT_TRUE(lines.contains(row1)) << pages[0].left(600).toStdString();
    EXPECT_TRUE(lines.first().contains(u"員工出勤明細表"_qs));
    EXPECT_TRUE(pages[2].contains(u"總計"_qs));

    const QString big5 = folder.file(u"big5.TXT"_qs);
    ASSERT_TRUE(writeText(doc(), big5, {1, 1}, text::kBig5CodePage).ok());
    const text::Decoded decoded = text::decode(read(big5));
    EXPECT_FALSE(decoded.badOffset);
    // The Big5 file holds page 1 alone, so it must decode to the same text as the first piece of
    // the UTF-8 file, with no character lost on the way.
    EXPECT_EQ(decoded.text, pages[0]);
}

TEST_F(Targets, HtmlShowsEveryPageAtItsSize)
{
    const QString path = folder.file(u"output.HTML"_qs);
    ASSERT_TRUE(writeHtml(doc(), path).ok());
    const QString html = QString::fromUtf8(read(path));
    EXPECT_EQ(html.count(u"<div class=\"page\">"_qs), 3);
    EXPECT_TRUE(html.contains(u"width:210.00mm;height:297.00mm"_qs));
    EXPECT_TRUE(html.contains(u">員工出勤明細表</div>"_qs));
    // The subtotal of D01: rows 0 to 24 have remainders adding up to 36, so 25 * 8 + 36 * 0.25 =
    // 209.00.
    EXPECT_TRUE(html.contains(u"text-align:right\">209.00</div>"_qs));
    EXPECT_TRUE(html.contains(u"background:#e8e8e8"_qs));
    EXPECT_TRUE(html.contains(u"'Noto Sans CJK TC'"_qs));
}

TEST_F(Targets, XlsxPutsTextsInCellsAndNumbersAsNumbers)
{
    // The suffix does not choose the format: writeXlsx() leaves a zip package under this name,
    // which is why zipEntry() can read it.
    const QString path = folder.file(u"output.XLS"_qs);
    ASSERT_TRUE(writeXlsx(doc(), path).ok());
    const auto strings = zipEntry(path, u"xl/sharedStrings.xml"_qs);
    const auto sheet = zipEntry(path, u"xl/worksheets/sheet1.xml"_qs);
    ASSERT_TRUE(strings && sheet) << zipNames(path).join(u' ').toStdString();
    EXPECT_TRUE(strings->contains("員工出勤明細表"));
    EXPECT_TRUE(strings->contains("E0100"));
    EXPECT_TRUE(sheet->contains("<v>837.5</v>")) << "the total is a number cell";

    // A right-aligned code with a leading zero stays text; a plain number becomes a number.
    Document small;
    // All three texts are right-aligned, so alignment alone cannot decide what becomes a number.
    small.fonts = {FontSpec{{u"Noto Sans CJK TC"_qs}, 10}};
    small.pages = {Page{1, {TextItem{{10, 10, 20, 5}, u"007"_qs, 0, HAlign::Right},
                            TextItem{{40, 10, 20, 5}, u"12.50"_qs, 0, HAlign::Right},
                            TextItem{{70, 10, 20, 5}, u"1,234"_qs, 0, HAlign::Right}}}};
    const QString smallPath = folder.file(u"small.xlsx"_qs);
    ASSERT_TRUE(writeXlsx(small, smallPath).ok());
    const QByteArray smallSheet = *zipEntry(smallPath, u"xl/worksheets/sheet1.xml"_qs);
    const QByteArray smallStrings = *zipEntry(smallPath, u"xl/sharedStrings.xml"_qs);
    // As a number, 007 would lose its zeros. The text with a thousands comma is kept as typed too,
    // while 12.50 becomes the value 12.5 and gives up its trailing zero.
    EXPECT_TRUE(smallStrings.contains("<t>007</t>"));
    EXPECT_TRUE(smallStrings.contains("<t>1,234</t>"));
    EXPECT_TRUE(smallSheet.contains("<v>12.5</v>"));
}

TEST_F(Targets, OdtIsAnOpenDocumentWithTheReportsPages)
{
    const QString path = folder.file(u"output.DOC"_qs);
    ASSERT_TRUE(writeOdt(doc(), path).ok());
    const QByteArray zip = read(path);
    // The mimetype comes first and stored, so the file announces its kind at a fixed place.
    EXPECT_EQ(zip.mid(30, 8), QByteArray("mimetype"));
    // A zip's local header takes 30 bytes and the name mimetype 8 more. With no extra field and no
    // compression, the 39 characters of the type start at byte 38.
    EXPECT_EQ(zip.mid(38, 39), QByteArray("application/vnd.oasis.opendocument.text"));
    EXPECT_EQ(zipNames(path), (QStringList{u"mimetype"_qs, u"content.xml"_qs, u"styles.xml"_qs, u"META-INF/manifest.xml"_qs}));
    const QByteArray content = *zipEntry(path, u"content.xml"_qs);
    EXPECT_TRUE(wellFormedXml(content));
    EXPECT_TRUE(wellFormedXml(*zipEntry(path, u"styles.xml"_qs)));
    EXPECT_TRUE(wellFormedXml(*zipEntry(path, u"META-INF/manifest.xml"_qs)));
    // A break separates two pages, so three pages need two of them.
    EXPECT_EQ(content.count("text:style-name=\"Pbreak\""), 2) << "three pages";
    EXPECT_TRUE(content.contains("text:anchor-page-number=\"3\""));
    EXPECT_TRUE(content.contains("員工出勤明細表"));
    EXPECT_TRUE(content.contains("第 1 頁 / 共 3 頁")) << "single blanks stay as they are";
    EXPECT_TRUE(zipEntry(path, u"styles.xml"_qs)->contains("fo:page-width=\"210.00mm\""));
}

TEST_F(Targets, ThePageViewPaintsTheChosenPage)
{
    PageView view;
    view.setDocument(&doc());
    view.setZoom(0.5);
    // The view counts pages from 0, so the last page of three is 2, and setPage(1) below shows the
    // report's page 2.
    view.setPage(7);
    EXPECT_EQ(view.page(), 2) << "cut to the last page";
    view.setPage(1);
    view.resize(view.sizeHint());
    const QImage shot = view.grab().toImage();
    // Dots per millimetre at half size. At 96 dots to the inch that is about 1.89, so the paper is
    // 396.9 wide and rounds up to 397 pixels.
    const double dots = view.logicalDpiX() / 25.4 * 0.5;
    EXPECT_EQ(shot.width(), qCeil(210 * dots));
    // Page 2's header box lies 11 to 21 mm down; above it the paper is white.
    EXPECT_LT(qGray(shot.pixel(int(100 * dots), int(12 * dots))), 245);
    EXPECT_EQ(qGray(shot.pixel(int(100 * dots), int(5 * dots))), 255);
}

TEST(Zip, EntriesCarryTheirChecksums)
{
    // The standard check value of CRC-32 for these nine digits; a different polynomial, bit order
    // or final inversion would not give it.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    ZipWriter zip;
    // The last argument turns compression off, so zipEntry() returns these bytes as they stand.
    // The next entry is deflated by default and goes through inflate.
    zip.add(u"a.txt"_qs, "stored", false);
    zip.add(u"b.txt"_qs, QByteArray(5000, 'x'));
    deruriro::testing::TempFolder folder;
    const QString path = folder.write(u"t.zip"_qs, zip.finish());
    EXPECT_EQ(zipEntry(path, u"a.txt"_qs), QByteArray("stored"));
    EXPECT_EQ(zipEntry(path, u"b.txt"_qs), QByteArray(5000, 'x'));
    // 5000 equal bytes fit under 500 only when deflated, so this shows that the default really
    // compresses.
    EXPECT_LT(read(path).size(), 500) << "deflated";
}

TEST_F(Targets, TheReportFileReopensWithTheSamePages)
{
    // A document with every kind of item, a picture among them.
    Document d = doc();
    // The document being extended is a copy, so the added picture and text do not reach the report
    // shared by the other tests.
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    logo.save(&buffer, "PNG");
    d.images.push_back(png);
    d.pages[0].items.emplace_back(PictureItem{{150, 10, 40, 20}, 0, true});
    // Blanks at both ends and markup characters are what an XML form loses or misreads first if it
    // does not protect them.
    d.pages[0].items.emplace_back(TextItem{{10, 10, 50, 5}, u" 前後有空白 & <標記> "_qs, 1, HAlign::Center, true});

    for (const ReportFileFormat format : {ReportFileFormat::Binary, ReportFileFormat::Xml}) {
        const QString path = folder.file(format == ReportFileFormat::Binary ? u"output.drp"_qs : u"output.xml"_qs);
        ASSERT_TRUE(saveReportFile(d, path, format).ok());
        // The reader is given the path alone and has to find out by itself which of the two forms
        // it holds.
        auto reopened = openReportFile(path);
        ASSERT_TRUE(reopened.ok()) << reopened.error().message.toStdString();
        EXPECT_EQ(reopened->pageTotal(), 3);
        EXPECT_TRUE(*reopened == d) << (format == ReportFileFormat::Binary ? "binary" : "xml");
    }
    const QString part = folder.file(u"part.drp"_qs);
    ASSERT_TRUE(saveReportFile(d, part, ReportFileFormat::Binary, {2, 2}).ok());
    auto reopened = openReportFile(part);
    ASSERT_TRUE(reopened.ok());
    ASSERT_EQ(reopened->pageTotal(), 1);
    // The single page saved from the range sits at index 0 and must equal the second page of the
    // full document.
    EXPECT_EQ(reopened->pages[0], d.pages[1]);
}

// Every text, whatever code units it holds, opens again as it was saved, in both forms: the control
// characters, a carriage return, lone surrogates and the two non-characters XML cannot carry.
TEST_F(Targets, EveryTextReopensAsItWasSaved)
{
    QStringList texts;
    // Each control character is tried between letters and as the whole text, since a reader may
    // drop a text made of white space alone while keeping the same character inside a word.
    for (char16_t c = 0; c < 0x20; ++c)
        texts << u"a"_qs + QChar(c) + u"b"_qs << QString(QChar(c));
    texts << u"\r\n"_qs << QString(QChar(0xD800)) << u"x"_qs + QChar(0xDFFF) << QString(QChar(0xFFFE)) + QChar(0xFFFF)
          << u"\\u0041 stays as typed \\"_qs << u"𠀀 a pair"_qs << QString(QChar(0xDC00)) + QChar(0xD800);
    Document d;
    // Family names take the same path as texts, so one carries a tab, a carriage return and a
    // control character; the fonts are compared at the end.
    d.fonts.push_back(FontSpec{{u"Noto Sans CJK TC"_qs, u"tab\tand\rreturn"_qs + QChar(0x01)}, 10});
    Page p;
    // One item per text in list order, so index i finds the same text after reopening.
    for (qsizetype i = 0; i < texts.size(); ++i)
        p.items.emplace_back(TextItem{{10, 10 + double(i), 50, 1}, texts[i], 0, HAlign::Left, false});
    d.pages.push_back(p);
    for (const ReportFileFormat format : {ReportFileFormat::Binary, ReportFileFormat::Xml}) {
        SCOPED_TRACE(format == ReportFileFormat::Binary ? "binary" : "xml");
        const QString path = folder.file(format == ReportFileFormat::Binary ? u"texts.drp"_qs : u"texts.xml"_qs);
        ASSERT_TRUE(saveReportFile(d, path, format).ok());
        if (format == ReportFileFormat::Xml) {
            // XML 1.0 does not allow most control characters or lone surrogates, even as character
            // references, so a well-formed file shows that they were written in some escaped form.
            EXPECT_TRUE(wellFormedXml(read(path)));
        }
        auto reopened = openReportFile(path);
        ASSERT_TRUE(reopened.ok()) << reopened.error().message.toStdString();
        ASSERT_EQ(reopened->pages.size(), 1u);
        // The counts are asserted, not just expected, because the loop below indexes the items and
        // would run past the end of a shorter list.
        ASSERT_EQ(reopened->pages[0].items.size(), size_t(texts.size()));
        for (qsizetype i = 0; i < texts.size(); ++i)
            EXPECT_EQ(std::get<TextItem>(reopened->pages[0].items[size_t(i)]).text, texts[i]) << "text " << i;
        EXPECT_EQ(reopened->fonts, d.fonts);
    }
}

TEST_F(Targets, AFileThatIsNoReportIsRefused)
{
    const deruriro::testing::EnglishTexts english;
    // Wraps the given attributes and items in a complete report with one font and one page, so
    // font index 0 is valid and the measure under test is what stands out.
    const auto xml = [](const char* report, const char* items) {
        return QByteArray("<report format=\"1\" ") + report + "><font size=\"10\"><family>x</family></font><page number=\"1\">"
               + items + "</page></report>";
    };
    const char* paper = "width=\"210\" height=\"297\"";
    // Each case is written to disk under its name and must be refused. They range from foreign or
    // cut-off content through indexes and numbers out of range to an incomplete escape.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"plain.txt", "hello"},
        {"cut.drp", QByteArray("DRRP\0\1", 6)},
        {"other.xml", "<?xml version=\"1.0\"?><html/>"},
        // A text pointing past the fonts would make painting read past them.
        {"index.xml", "<report format=\"1\" width=\"210\" height=\"297\"><page number=\"1\">"
                      "<text x=\"0\" y=\"0\" w=\"1\" h=\"1\" font=\"3\" align=\"0\" wrap=\"0\">x</text></page></report>"},
        // Measures no target could paint.
        {"paper-nan.xml", xml("width=\"nan\" height=\"297\"", "")},
        {"paper-inf.xml", xml("width=\"210\" height=\"inf\"", "")},
        {"paper-huge.xml", xml("width=\"1e300\" height=\"297\"", "")},
        {"paper-none.xml", xml("width=\"0\" height=\"297\"", "")},
        {"font-huge.xml", "<report format=\"1\" width=\"210\" height=\"297\"><font size=\"1e9\"><family>x</family></font></report>"},
        {"font-zero.xml", "<report format=\"1\" width=\"210\" height=\"297\"><font size=\"0\"><family>x</family></font></report>"},
        {"off-paper.xml", xml(paper, "<text x=\"1e12\" y=\"0\" w=\"1\" h=\"1\" font=\"0\" align=\"0\" wrap=\"0\">x</text>")},
        {"negative-size.xml", xml(paper, "<box x=\"5\" y=\"5\" w=\"-1\" h=\"1\" pen=\"0.2\"/>")},
        {"huge-pen.xml", xml(paper, "<line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" pen=\"1e300\"/>")},
        // Past the int range: no whole number to take.
        {"font-index.xml", xml(paper, "<text x=\"0\" y=\"0\" w=\"1\" h=\"1\" font=\"1e20\" align=\"0\" wrap=\"0\">x</text>")},
        {"align.xml", xml(paper, "<text x=\"0\" y=\"0\" w=\"1\" h=\"1\" font=\"0\" align=\"-1e20\" wrap=\"0\">x</text>")},
        {"page-number.xml", "<report format=\"1\" width=\"210\" height=\"297\"><page number=\"1e20\"/></report>"},
        {"bad-escape.xml", xml(paper, "<text x=\"0\" y=\"0\" w=\"1\" h=\"1\" font=\"0\" align=\"0\" wrap=\"0\" escaped=\"1\">\\u00</text>")},
    };
    for (const auto& c : cases) {
        const QString path = folder.write(QString::fromUtf8(c.name), c.bytes);
        auto d = openReportFile(path);
        EXPECT_FALSE(d.ok()) << c.name;
        // The error may be read only when opening failed. With the guard, a file that opens by
        // mistake is reported by name and the loop goes on to the next case.
        if (!d.ok()) {
            EXPECT_TRUE(d.error().message.contains(u"is not a report file that can be opened"_qs)) << c.name;
        }
    }
    // The binary form is held to the same measures.
    Document huge;
    // Saving accepts this width and opening refuses it, so the check on measures belongs to the
    // reader.
    huge.paper = QSizeF(1e300, 297);
    huge.pages.emplace_back();
    const QString path = folder.file(u"huge.drp"_qs);
    ASSERT_TRUE(saveReportFile(huge, path, ReportFileFormat::Binary).ok());
    EXPECT_FALSE(openReportFile(path).ok());
}

} // namespace
} // namespace deruriro::report
