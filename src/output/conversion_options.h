// The preview's file conversions and the options dialog each of them asks first (`frmoptions`, which
// answers in the options object `cusoptions`): the target kinds and the dialog's list of formats,
// the file name the dialog proposes, each conversion's button, hint and rules, and the writing of a
// rendered report into the chosen kind.
#pragma once
#include "platform/db/result.h"
#include "platform/report/display_list.h"

#include <QString>
#include <QStringList>

namespace deruriro::output {

// The options object. The caller fills it; the dialog answers in it. An empty cOutputFile means the
// dialog was cancelled.
struct ConversionOptions {
    QString cPagescope;  // empty: every page; otherwise the range input's text ("5-9")
    QString cTarget;     // "XLS", "HTML", "PDF", "DOC", "DRP", "XML", "TXT", "TIF" or "JPG"
    QString cOutputFile; // every caller proposes "output"
};

// The kind of the portable report file (report::saveReportFile, binary form).
inline const QString kReportFileKind = u"DRP"_qs;

// The dialog's format list, items 1 to 9 as it shows them.
const QStringList& formatItems();
// The item (1 to 9) of a target kind, 0 for a kind the list does not hold.
int formatItem(const QString& target);

// The options as the dialog opens on them: items 1 to 6 set the target to their kind (7 to 9 keep
// it), and the file name becomes its stem (no folder, no extension), "." and the target, so
// "output" becomes "output.XLS" for the spreadsheet.
ConversionOptions openedOptions(const ConversionOptions& options);

// The conversion buttons of the preview's toolbar.
enum class Conversion { Spreadsheet, WordProcessor, Pdf, Html, Text, ReportFile, Jpg };
inline constexpr Conversion kConversions[] = {Conversion::Spreadsheet, Conversion::WordProcessor, Conversion::Pdf,
                                              Conversion::Html,        Conversion::Jpg,           Conversion::Text,
                                              Conversion::ReportFile};

struct ConversionButton {
    const char* objectName;
    QString target;      // the options target
    const char* toolTip; // QT_TRANSLATE_NOOP("output::conversion_options", …), the same in both languages
    bool showsScope;     // a range is shown in a waiting status window before it is written
    const char* picture;
    const char* themeIcon;

    QString shownToolTip() const;
};

const ConversionButton& conversionButton(Conversion conversion);
// The hint the conversion hands to the options dialog.
QString conversionHint(Conversion conversion);

// The pages of the range written as the target kind says: XLS an xlsx workbook, DOC an OpenDocument
// text, PDF, HTML, TXT plain text in code page 950, DRP and XML the portable report file, JPG and TIF
// one picture per page named by the stem (the name with every upper-case ".JPG" or ".TIF" taken
// out), the page's number and the suffix. The name is used as it is. Gives the files written.
db::Result<QStringList> writeConversion(const report::Document& document, const QString& target, const QString& path,
                                        const report::PageRange& range = {});

// The files a conversion would write, for the question before one is replaced.
QStringList conversionFiles(const report::Document& document, const QString& target, const QString& path,
                            const report::PageRange& range = {});

// The stem of a picture conversion's files: the name with every ".JPG" (or ".TIF") in upper case
// taken out, so a lower-case extension stays.
QString pictureStem(const QString& path, const QString& target);

} // namespace deruriro::output
