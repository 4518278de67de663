#include "output/printer_setup.h"

#include "platform/text/big5_width.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <variant>

namespace deruriro::output {
namespace {

using Value = std::variant<double, QString>;

struct Row {
    const char* src;
    QString label; // the Chinese label; the English one is the part in brackets, or all of it
    Value value;
};

QString englishLabel(const QString& label)
{
    const qsizetype open = label.indexOf(u'(');
    return open < 0 ? label : label.mid(open + 1).chopped(1);
}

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

std::vector<PrinterSetupRow> setprinterRows(const PrinterSetupValues& v, bool english)
{
    const char* psd = "PAGESETUPDLG";
    const char* dm = "DEVMODE";
    const char* dn = "DEVNAMES";
    const Row rows[] = {
        {psd, u"紙張寬(Paper width)"_qs, double(hundredthsOfMm(v.paperSize.width()))},
        {psd, u"紙張高(Paper height)"_qs, double(hundredthsOfMm(v.paperSize.height()))},
        {psd, u"最小左邊界(MinMargin left)"_qs, double(hundredthsOfMm(v.minMargins.left()))},
        {psd, u"最小上邊界(MinMargin top)"_qs, double(hundredthsOfMm(v.minMargins.top()))},
        {psd, u"最小右邊界(MinMargin right)"_qs, double(hundredthsOfMm(v.minMargins.right()))},
        {psd, u"最小下邊界(MinMargin bottom)"_qs, double(hundredthsOfMm(v.minMargins.bottom()))},
        {psd, u"左邊界(Margin left)"_qs, double(hundredthsOfMm(v.margins.left()))},
        {psd, u"上編界(Margin top)"_qs, double(hundredthsOfMm(v.margins.top()))},
        {psd, u"右編界(Margin right)"_qs, double(hundredthsOfMm(v.margins.right()))},
        {psd, u"下編界(Margin bottom)"_qs, double(hundredthsOfMm(v.margins.bottom()))},
        {dm, u"印表機名稱(Device name)"_qs, v.deviceName},
        {dm, u"紙張名稱(Form name)"_qs, v.formName},
        {dm, u"驅動程式版本(Driver version)"_qs, double(v.driverVersion)},
        {dm, u"DEVMODE structure size"_qs, double(v.structureSize)},
        {dm, u"方向性(Orientation)"_qs, double(v.orientation)},
        {dm, u"頁號(Paper size)"_qs, double(v.paperNumber)},
        {dm, u"紙張長(Paper length)"_qs, double(v.paperLength)},
        {dm, u"紙張寬(Paper width)"_qs, double(v.paperWidth)},
        {dm, u"度量(Scale)"_qs, double(v.scale)},
        {dm, u"列印份數(Copies)"_qs, double(v.copies)},
        {dm, u"預設來源(Default source)"_qs, double(v.defaultSource)},
        {dm, u"列印品質(Print quality)"_qs, double(v.printQuality)},
        {dm, u"Y解析度(Y resolution)"_qs, double(v.yResolution)},
        {dm, u"媒體(Media type)"_qs, double(v.mediaType)},
        {dm, u"Ditherting type"_qs, double(v.ditherType)},
        {dn, u"驅動程式(Device driver name)"_qs, v.driverName},
        {dn, u"印表機名稱(Device name)"_qs, v.device},
        {dn, u"輸出埠(Output port)"_qs, v.port},
        {dn, u"預設印表機(The printer is default)"_qs, v.isDefault ? 1.0 : 0.0},
    };
    const QString paperWidth = english ? u"Paper width"_qs : u"紙張寬(Paper width)"_qs;
    const QString paperHeight = english ? u"Paper height"_qs : u"紙張高(Paper height)"_qs;
    std::vector<PrinterSetupRow> out;
    for (const Row& row : rows) {
        const QString label = english ? englishLabel(row.label) : row.label;
        QString value;
        if (const double* n = std::get_if<double>(&row.value))
            value = QString::number(label == paperWidth || label == paperHeight ? *n / 10 : *n, 'f', 2);
        else
            value = std::get<QString>(row.value);
        out.push_back({text::cutToWidth(QString::fromLatin1(row.src), 20), text::cutToWidth(label, 40),
                       text::cutToWidth(value, 80)});
    }
    return out;
}

PrinterSetupValues printerSetupValues(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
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
    const QSizeF upright = layout.pageSize().size(QPageSize::Millimeter);
    v.paperLength = qRound(upright.height() * 10);
    v.paperWidth = qRound(upright.width() * 10);
    v.copies = printer.copyCount();
    v.defaultSource = paperBin(printer.paperSource());
    v.printQuality = printer.resolution();
    v.yResolution = printer.resolution();
    v.driverName = info.makeAndModel();
    v.device = printer.printerName();
    // A printer has no port here; where the output goes is its file, when it prints to one.
    v.port = printer.outputFileName().isEmpty() ? info.location() : printer.outputFileName();
    v.isDefault = !info.isNull() && info.isDefault();
    return v;
}

} // namespace deruriro::output
