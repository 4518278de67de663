// setprinter's rows from the values of a page setup, and those values from Qt's printer.
#include "output/printer_setup.h"

#include <QPageLayout>
#include <QPrinter>

#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::output {
namespace {

// The same sheet appears in two units: paperSize and the margins are in millimetres (210 by 297),
// paperLength and paperWidth in tenths of one (2970 by 2100). The orientation is left at its
// default, which the rows print as 1.00.
PrinterSetupValues a4()
{
    PrinterSetupValues v;
    v.paperSize = {210, 297};
    v.minMargins = {4.2, 4.2, 4.2, 4.2};
    v.margins = {25, 25, 25, 25};
    v.deviceName = u"Office-Laser"_qs;
    v.formName = u"A4"_qs;
    v.paperNumber = 9;
    v.paperLength = 2970;
    v.paperWidth = 2100;
    v.copies = 2;
    v.defaultSource = 7;
    v.printQuality = 600;
    v.yResolution = 600;
    v.driverName = u"HP LaserJet 4250 Postscript"_qs;
    v.device = u"Office-Laser"_qs;
    v.port = u"2樓會計室"_qs;
    v.isDefault = true;
    return v;
}

// Checks sample rows by index, so moving or adding a row breaks it. Margins come out in hundredths
// of a millimetre, 4.2 as 420.00 and 25 as 2500.00. The division by 10 goes with the paper width
// label, which rows 0 and 17 share: 2100 tenths become 210.00 in the second.
TEST(Setprinter, RowsInTheirOrderWithTheirUnits)
{
    const std::vector<PrinterSetupRow> rows = setprinterRows(a4());
    // Must stop the test on failure, because the cases index up to row 28.
    ASSERT_EQ(rows.size(), 29u);
    const struct {
        size_t row;
        const char* src;
        const char* name;
        const char* value;
    } cases[] = {
        {0, "PAGESETUPDLG", "紙張寬(Paper width)", "2100.00"},  // 21000 hundredths of a mm, by 10
        {1, "PAGESETUPDLG", "紙張高(Paper height)", "2970.00"},
        {2, "PAGESETUPDLG", "最小左邊界(MinMargin left)", "420.00"},
        {7, "PAGESETUPDLG", "上編界(Margin top)", "2500.00"},
        {10, "DEVMODE", "印表機名稱(Device name)", "Office-Laser"},
        {11, "DEVMODE", "紙張名稱(Form name)", "A4"},
        {13, "DEVMODE", "DEVMODE structure size", "0.00"},
        {14, "DEVMODE", "方向性(Orientation)", "1.00"},
        {15, "DEVMODE", "頁號(Paper size)", "9.00"},
        {16, "DEVMODE", "紙張長(Paper length)", "2970.00"}, // only the width shares the divided label
        {17, "DEVMODE", "紙張寬(Paper width)", "210.00"},
        {19, "DEVMODE", "列印份數(Copies)", "2.00"},
        {24, "DEVMODE", "Ditherting type", "0.00"},
        {25, "DEVNAMES", "驅動程式(Device driver name)", "HP LaserJet 4250 Postscript"},
        {27, "DEVNAMES", "輸出埠(Output port)", "2樓會計室"},
        {28, "DEVNAMES", "預設印表機(The printer is default)", "1.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows[c.row], (PrinterSetupRow{QString::fromUtf8(c.src), QString::fromUtf8(c.name), QString::fromUtf8(c.value)}))
            << c.row;
}

// An English label is the part in brackets, and one that had no Chinese, such as "Ditherting
// type", stays whole. Since the division hangs on the label, the numbers must come out the same
// once the labels change.
TEST(Setprinter, EnglishLabelsLoseTheirChinesePartAndTheDivisionFollowsThem)
{
    PrinterSetupValues v = a4();
    v.deviceName = QString(50, u'印'); // 100 bytes: the value field holds 80
    // Has to exist before the rows are built, as their labels are taken in the language of that
    // moment.
    const deruriro::testing::EnglishTexts english;
    const std::vector<PrinterSetupRow> rows = setprinterRows(v);
    QStringList names;
    for (const PrinterSetupRow& r : rows)
        names << r.name;
    EXPECT_EQ(names.mid(10, 5), (QStringList{u"Device name"_qs, u"Form name"_qs, u"Driver version"_qs,
                                             u"DEVMODE structure size"_qs, u"Orientation"_qs}));
    EXPECT_EQ(names[24], u"Ditherting type"_qs);
    EXPECT_EQ(names[28], u"The printer is default"_qs);
    EXPECT_EQ(rows[0].value, u"2100.00"_qs);
    EXPECT_EQ(rows[16].value, u"2970.00"_qs);
    EXPECT_EQ(rows[17].value, u"210.00"_qs);
    // At two bytes a character, 80 bytes hold 40 of the 50 characters.
    EXPECT_EQ(rows[10].value, QString(40, u'印'));
}

// Reads the values back from a printer set to PDF output, so no real printer is needed and nothing
// is printed.
TEST(Setprinter, TheValuesOfAQtPrinter)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(u"/tmp/setup.pdf"_qs);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 15, 20, 25),
                                      QPageLayout::Millimeter));
    printer.setCopyCount(3);
    const PrinterSetupValues v = printerSetupValues(printer);
    // Sizes and margins are floating-point millimetres, hence the tolerance. Landscape turns
    // paperSize to 297 by 210, while paperLength and paperWidth below do not turn.
    EXPECT_NEAR(v.paperSize.width(), 297, 0.1) << "as the paper lies";
    EXPECT_NEAR(v.paperSize.height(), 210, 0.1);
    EXPECT_NEAR(v.margins.left(), 10, 0.1);
    EXPECT_NEAR(v.margins.bottom(), 25, 0.1);
    EXPECT_EQ(v.orientation, 2);
    EXPECT_EQ(v.paperNumber, 9);
    EXPECT_EQ(v.paperLength, 2970) << "the paper upright, in tenths of a millimetre";
    EXPECT_EQ(v.paperWidth, 2100);
    EXPECT_EQ(v.copies, 3);
    // With output to a file, the file name takes the place of the port.
    EXPECT_EQ(v.port, u"/tmp/setup.pdf"_qs);
    // Compared with the printer's own resolution, since no fixed number was set here.
    EXPECT_EQ(v.printQuality, printer.resolution());
}

} // namespace
} // namespace deruriro::output
