// Where a rendered report goes: the printer (no dialog), a PDF file, one picture per page, plain
// text, HTML, an xlsx workbook, an ODT document, and the system's own portable report file. Each
// takes the pages of a range (PageRange: 0 and 0 for all) and writes only those; a file is written
// whole or not at all (QSaveFile), and a failure names the file in both languages.
#pragma once
#include "platform/db/result.h"
#include "platform/report/display_list.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace deruriro::report {

// Prints on the printer as it is set up, the paper taken from the report; nothing when the range
// holds no page of the report.
db::Status printDocument(const Document& document, QPrinter& printer, const PageRange& range = {});

db::Status writePdf(const Document& document, const QString& path, const PageRange& range = {});

enum class PictureFormat { Jpg, Tif };

// One picture per page, named `stem`, the page's number in the report (from 1, no leading zeros)
// and `suffix`: "output" and ".JPG" give output1.JPG, output2.JPG ... Gives the files written.
// JPG pictures have 24-bit colour at `quality`; TIF pictures are baseline RGB, PackBits packed.
db::Result<QStringList> writePictures(const Document& document, const QString& stem, const QString& suffix,
                                      PictureFormat format, const PageRange& range = {}, int dotsPerInch = 150,
                                      int quality = 80);

// Plain text: each page's texts on a grid of character columns (a Big5 double-byte character takes
// two), one line for the texts of one height, blank lines for the room between; pages parted by a
// form feed, lines ended by CR LF. `codePage` empty writes UTF-8, otherwise the ICU name of the
// code page ("windows-950").
db::Status writeText(const Document& document, const QString& path, const PageRange& range = {},
                     const char* codePage = nullptr);

// One HTML file: every page a sheet of its size with its items at their places.
db::Status writeHtml(const Document& document, const QString& path, const PageRange& range = {});

// One worksheet: the texts in rows and columns by their places (each page's rows below the last
// page's); a right-aligned plain number becomes a number cell, every other text a text cell, so
// leading zeros stay.
db::Status writeXlsx(const Document& document, const QString& path, const PageRange& range = {});

// An OpenDocument text: one page per report page, its items in frames at their places.
db::Status writeOdt(const Document& document, const QString& path, const PageRange& range = {});

// The portable report file: the display list itself, in the binary form or as XML. Opening tells the
// two apart by their content.
enum class ReportFileFormat { Binary, Xml };
db::Status saveReportFile(const Document& document, const QString& path, ReportFileFormat format,
                          const PageRange& range = {});
db::Result<Document> openReportFile(const QString& path);

// The failure to write a file, in the system's words.
db::Error writeError(const QString& path, const QString& detail);
// A range that holds no page of the report: no file is written.
db::Error noPagesError(const QString& path);

} // namespace deruriro::report
