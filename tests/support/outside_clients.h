// The programs a site opens the program's files with, run headless for tests: poppler's text
// extraction and page count, a browser printing HTML to PDF, and the office suite converting a
// spreadsheet to PDF. Each answers nullopt (or -1) when its program is not installed, so a test
// can skip with a message; a program that runs and fails answers what it said.
#pragma once
#include <QString>

#include <optional>

namespace deruriro::testing {

bool popplerInstalled();
// The text of every page (`pdftotext`, UTF-8).
std::optional<QString> pdfText(const QString& pdf);
// The page count `pdfinfo` gives; -1 without poppler's tools, 0 for a file it cannot read.
int pdfPages(const QString& pdf);

// The headless browser's name, empty when none is installed.
QString headlessBrowser();
// Prints an HTML file as the browser does, into `pdf`; the error, or nullopt when it printed.
std::optional<QString> printHtml(const QString& html, const QString& pdf);

// Whether the office suite's headless converter is installed.
bool officeInstalled();
// Converts a document to PDF in `folder` as the office suite does; the PDF's path, or the error.
struct Converted {
    QString pdf;
    QString error;
};
Converted convertToPdf(const QString& document, const QString& folder);

} // namespace deruriro::testing
