// The output routine every report screen ends in: `xReport2` counts the pages of its layout over the
// selected work table (so the layout can print the total), then prints, previews, opens the preview
// window or runs the screen's export program, with a raw CSV export or a copy of the export template
// when that program does not exist yet. `xReport` and its page prompt `getpageno` are the older
// routine, and `bz_rpt2pdf` the PDF-driver road; nothing calls these three.
#pragma once
#include "output/output_modes.h"
#include "output/output_services.h"

#include <optional>

namespace deruriro::output {

enum class PageCount {
    TotalRun, // render with no output and take the page total
    FileRun,  // render as for a file and take the last page number
    None,     // count nothing; nTotpage keeps its value
};

// The method for the caller's nTotpage (missing or not a number counts as 0) and setting 1:112:
// '1' always the total run, '2' always the file run; otherwise 0 and -2 the total run, -1 the file
// run, -3 and any other value none.
PageCount pageCountMethod(const db::Value* nTotpage, QChar setting112);

// The caller's variables carry `nTotpage` in and the page total out; the layout sees all of them.
// Pages `first` and `last` (printer mode only): 0 in either means every page; otherwise the range
// goes to the printer as it is, not swapped and not checked against the total. The linked tables'
// records are loaded once for the output, and the layout reads them as `<name>.<field>`.
void xReport2(const OutputContext& context, const WorkTable& table, report::Variables& variables, int mode,
              const QString& layoutName, int first = 0, int last = 0, const QString& exportProgram = {},
              const std::vector<report::TableLink>& links = {});

// The older routine: 1 printer (all pages, or the range getpageno asks for when 1:78 is '1'),
// 2 preview, 3 a file of `kind` (0: from 1:58, and 3 when that is 0 too; 1 the spreadsheet list,
// 2 nothing, 3 a text file in the temporary folder).
void xReport(const OutputContext& context, const WorkTable& table, report::Variables& variables, int mode,
             const QString& layoutName, int kind = 0);

// The page prompt: from page 1 to nTotpage (100 without a numeric one); a reversed range is said and
// swapped.
std::pair<int, int> getpageno(const OutputContext& context, const report::Variables& variables);

// The PDF-driver road: the layout printed into a PDF file. The file is written by the report
// writer's own PDF target, so the driver's printer name, its dialogs and its progress windows have
// nothing to do; passwords cannot be set on the file, so a call that gives one is refused rather
// than leaving an unprotected file its caller believes protected.
struct PdfDriverCall {
    QString printer;        // blank or "BZ": the PDF driver; any name writes the same file
    QString layoutName;
    QString outputFile;
    QString userPassword;
    QString ownerPassword;
    bool confirmReplace = false; // ask before replacing an existing file
    bool showPdf = false;        // open the file afterwards
};
db::Status bz_rpt2pdf(const OutputContext& context, const WorkTable& table, report::Variables& variables,
                      const PdfDriverCall& call);

} // namespace deruriro::output
