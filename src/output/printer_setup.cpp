/*
 * Reads a printer's page setup into plain values, and turns such values into a list of rows with a
 * source, a translated label and a text. The two halves meet only in PrinterSetupValues, so the
 * rows can be built from values filled in by hand, without a printer. Lengths travel as whole
 * numbers, in hundredths of a millimetre for the page setup rows and tenths for the paper length
 * and width of the DEVMODE rows.
 */
#include "output/printer_setup.h"

#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <variant>

namespace deruriro::output {
namespace {

using Value = std::variant<double, QString>;

// Both pointers refer to string literals, so a row can hold them without owning them. The label is
// also the key its translation is looked up by.
struct Row {
    const char* src;
    const char* label; // QT_TRANSLATE_NOOP("output::printer_setup", …); the English is the part in brackets
    // The type held decides the formatting: a number is shown with two decimals, a text as it is.
    Value value;
};

// Rounds to the nearest whole hundredth, so 210 mm becomes 21000.
int hundredthsOfMm(double mm) { return qRound(mm * 100); }

// The Windows paper bin of Qt's paper source (DMBIN_*).
int paperBin(QPrinter::PaperSource source)
{
    switch (source) {
    case QPrinter::OnlyOne: return 1;
    case QPrinter::Lower: return 2;
    case QPrinter::Middle: return 3;
    case QPrinter::Manual: return 4;
    case QPrinter::Envelope: return 5;
    case QPrinter::EnvelopeManual: return 6;
    case QPrinter::Auto: return 7;
    case QPrinter::Tractor: return 8;
    case QPrinter::SmallFormat: return 9;
    case QPrinter::LargeFormat: return 10;
    case QPrinter::LargeCapacity: return 11;
    case QPrinter::Cassette: return 14;
    case QPrinter::FormSource: return 15;
    default: return 256; // a bin of the driver's own
    }
}

} // namespace

std::vector<PrinterSetupRow> setprinterRows(const PrinterSetupValues& v)
{
    const char* psd = "PAGESETUPDLG";
    const char* dm = "DEVMODE";
    const char* dn = "DEVNAMES";
    // The order here is the order of the result. Whole numbers are cast because the variant does
    // not accept an int for its double: that conversion counts as narrowing.
    const Row rows[] = {
        {psd, QT_TRANSLATE_NOOP("output::printer_setup", "紙張寬(Paper width)"), double(hundredthsOfMm(v.paperSize.width()))},
        {psd, QT_TRANSLATE_NOOP("output::printer_setup", "紙張高(Paper height)"), double(hundredthsOfMm(v.paperSize.height()))},
        {psd, QT_TRANSLATE_NOOP("output::printer_setup", "最小左邊界(MinMargin left)"), double(hundredthsOfMm(v.minMargins.left()))},
        {psd, QT_TRANSLATE_NOOP("output::printer_setup", "最小上邊界(MinMargin top)"), double(hundredthsOfMm(v.minMargins.top()))},
        {psd, QT_TRANSLATE_NOOP("output::printer_setup", "最小右邊界(MinMargin right)"), double(hundredthsOfMm(v.minMargins.right()))},
        {psd, QT_TRANSLATE_NOOP("output::printer_setup", "最小下邊界(MinMargin bottom)"), double(hundredthsOfMm(v.minMargins.bottom()))},
        {psd, QT_TRANSLATE_NOOP("output::printer_setup", "左邊界(Margin left)"), double(hundredthsOfMm(v.margins.left()))},
        {psd, QT_TRANSLATE_NOOP("output::printer_setup", "上編界(Margin top)"), double(hundredthsOfMm(v.margins.top()))},
        {psd, QT_TRANSLATE_NOOP("output::printer_setup", "右編界(Margin right)"), double(hundredthsOfMm(v.margins.right()))},
        {psd, QT_TRANSLATE_NOOP("output::printer_setup", "下編界(Margin bottom)"), double(hundredthsOfMm(v.margins.bottom()))},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "印表機名稱(Device name)"), v.deviceName},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "紙張名稱(Form name)"), v.formName},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "驅動程式版本(Driver version)"), double(v.driverVersion)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "DEVMODE structure size"), double(v.structureSize)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "方向性(Orientation)"), double(v.orientation)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "頁號(Paper size)"), double(v.paperNumber)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "紙張長(Paper length)"), double(v.paperLength)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "紙張寬(Paper width)"), double(v.paperWidth)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "度量(Scale)"), double(v.scale)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "列印份數(Copies)"), double(v.copies)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "預設來源(Default source)"), double(v.defaultSource)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "列印品質(Print quality)"), double(v.printQuality)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "Y解析度(Y resolution)"), double(v.yResolution)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "媒體(Media type)"), double(v.mediaType)},
        {dm, QT_TRANSLATE_NOOP("output::printer_setup", "Ditherting type"), double(v.ditherType)},
        {dn, QT_TRANSLATE_NOOP("output::printer_setup", "驅動程式(Device driver name)"), v.driverName},
        {dn, QT_TRANSLATE_NOOP("output::printer_setup", "印表機名稱(Device name)"), v.device},
        {dn, QT_TRANSLATE_NOOP("output::printer_setup", "輸出埠(Output port)"), v.port},
        {dn, QT_TRANSLATE_NOOP("output::printer_setup", "預設印表機(The printer is default)"), v.isDefault ? 1.0 : 0.0},
    };
    std::vector<PrinterSetupRow> out;
    for (const Row& row : rows) {
        // The macro in the table only marks the text for translation; the lookup happens here, so
        // the labels follow the language in force at the time of the call.
        const QString label = QCoreApplication::translate("output::printer_setup", row.label);
        // The comparison uses the untranslated label, so it holds in every language, and the label
        // alone decides, whichever source the row has. A page setup width of 210 mm arrives as
        // 21000 and is shown as 2100.00. Rewording either label in the table means changing it
        // here as well.
        const bool tenths = qstrcmp(row.label, "紙張寬(Paper width)") == 0 || qstrcmp(row.label, "紙張高(Paper height)") == 0;
        QString value;
        if (const double* n = std::get_if<double>(&row.value))
            value = QString::number(tenths ? *n / 10 : *n, 'f', 2);
        else
            value = std::get<QString>(row.value);
        // Cutting comes after translation and formatting, because the limits of 20, 40 and 80
        // apply to the text as shown.
        out.push_back({text::cutToWidth(QString::fromLatin1(row.src), 20), text::cutToWidth(label, 40),
                       text::cutToWidth(value, 80)});
    }
    return out;
}

PrinterSetupValues printerSetupValues(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    // The layout is a copy, so the printer keeps its own units. This has to come before the
    // margins are read, since they are returned in the layout's current units.
    layout.setUnits(QPageLayout::Millimeter);
    const QPrinterInfo info(printer);
    PrinterSetupValues v;
    v.paperSize = layout.fullRect(QPageLayout::Millimeter).size();
    v.minMargins = layout.minimumMargins();
    v.margins = layout.margins();
    v.deviceName = printer.printerName();
    v.formName = layout.pageSize().name();
    v.orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    v.paperNumber = layout.pageSize().windowsId();
    // The page size is the upright sheet whatever the orientation, while the full rectangle above
    // turns with it. A4 in landscape gives a paperSize of 297 by 210 mm, but a paperLength of 2970
    // and a paperWidth of 2100.
    const QSizeF upright = layout.pageSize().size(QPageSize::Millimeter);
    v.paperLength = qRound(upright.height() * 10);
    v.paperWidth = qRound(upright.width() * 10);
    v.copies = printer.copyCount();
    v.defaultSource = paperBin(printer.paperSource());
    // Qt gives a single resolution for the printer, so it serves as both the print quality and the
    // Y resolution.
    v.printQuality = printer.resolution();
    v.yResolution = printer.resolution();
    v.driverName = info.makeAndModel();
    v.device = printer.printerName();
    // A printer has no port here; where the output goes is its file, when it prints to one.
    v.port = printer.outputFileName().isEmpty() ? info.location() : printer.outputFileName();
    // A printer the system does not know gives a null info, which counts as not the default.
    v.isDefault = !info.isNull() && info.isDefault();
    return v;
}

} // namespace deruriro::output
