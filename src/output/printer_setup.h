// `setprinter`'s result `csResult`: what a confirmed page-setup dialog chose (paper, margins, the
// printer's settings, its driver, name and port), listed as rows of source, label and value. The
// rows keep the sources and units of the Windows structures they were once read from (PAGESETUPDLG,
// DEVMODE, DEVNAMES), but the values come from Qt's page layout and printer properties; a Windows
// field Qt has no counterpart for (the driver version, the structure size, the media and dithering
// types) reads 0. Nothing in the program reads the rows or applies them to report output.
#pragma once
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPrinter;

namespace deruriro::output {

// One row of csResult: src C(20), name C(40), value C(80), each cut to its width.
struct PrinterSetupRow {
    QString src;
    QString name;
    QString value;
    friend bool operator==(const PrinterSetupRow&, const PrinterSetupRow&) = default;
};

struct PrinterSetupValues {
    // PAGESETUPDLG, in hundredths of a millimetre (the unit of a metric locale).
    QSizeF paperSize;   // as the paper lies (landscape: wider than high)
    QMarginsF minMargins;
    QMarginsF margins;
    // DEVMODE
    QString deviceName;
    QString formName;
    int driverVersion = 0;
    int structureSize = 0;
    int orientation = 1; // 1 portrait, 2 landscape
    int paperNumber = 0; // the Windows paper number (9 for A4)
    int paperLength = 0; // tenths of a millimetre, the paper upright
    int paperWidth = 0;
    int scale = 100;
    int copies = 1;
    int defaultSource = 0; // the Windows paper bin number
    int printQuality = 0;  // dots per inch
    int yResolution = 0;
    int mediaType = 0;
    int ditherType = 0;
    // DEVNAMES
    QString driverName;
    QString device;
    QString port;
    bool isDefault = false;
};

// The 29 rows in their order. A number reads with two decimals ("9.00"); a row labelled as the
// paper width or height of the language in use holds its number divided by 10 (the DEVMODE paper
// width shares the label, its length does not).
std::vector<PrinterSetupRow> setprinterRows(const PrinterSetupValues& values);

// The values of a printer as Qt has them: its page layout, name, copies, paper source, resolution
// and the description of its queue.
PrinterSetupValues printerSetupValues(const QPrinter& printer);

} // namespace deruriro::output
