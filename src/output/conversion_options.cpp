/*
 * Maps target kinds to the dialog's items, the toolbar's buttons and hints, and the writer that
 * produces the file. openedOptions() prepares the name and target the dialog starts from, and
 * writeConversion() later picks the writer by the target's text. Pictures take a separate path,
 * because one conversion gives a file per page: pictureStem() and the page number make each name,
 * and conversionFiles() predicts the same names without writing. Targets are compared
 * case-sensitively throughout.
 */
#include "output/conversion_options.h"

#include "platform/report/targets.h"
#include "platform/text/code_page.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace deruriro::output {
namespace {

// The position is the dialog's item number less one, and formatItems() lists its labels in the
// same order. For example, "DOC" at index 3 is item 4, shown as "Word". Moving an entry here means
// moving its label too.
const QString kTargets[] = {u"XLS"_qs, u"HTML"_qs, u"PDF"_qs, u"DOC"_qs, kReportFileKind,
                            u"XML"_qs, u"TXT"_qs,  u"TIF"_qs, u"JPG"_qs};

// conversionButton() picks entries by fixed position, so a new or moved entry needs its index
// there changed as well. This order is not the one of kConversions, where Jpg comes before Text.
const ConversionButton kButtons[] = {
    {"Command5", u"XLS"_qs, QT_TRANSLATE_NOOP("output::conversion_options", "轉EXCEL"), true, "excel.bmp", "x-office-spreadsheet"},
    {"Command2", u"DOC"_qs, QT_TRANSLATE_NOOP("output::conversion_options", "轉WORD"), true, "word.bmp", "x-office-document"},
    {"Command3", u"PDF"_qs, QT_TRANSLATE_NOOP("output::conversion_options", "轉英文PDF"), true, "pdf.bmp", "application-pdf"},
    {"Command4", u"HTML"_qs, QT_TRANSLATE_NOOP("output::conversion_options", "轉HTML"), false, "html.bmp", "text-html"},
    {"txtbtn", u"TXT"_qs, QT_TRANSLATE_NOOP("output::conversion_options", "轉文字檔TXT"), true, "zvtxt2.bmp", "text-x-generic"},
    {"drpbtn", kReportFileKind, QT_TRANSLATE_NOOP("output::conversion_options", "轉%1行動報表檔"), true, "drp.bmp", "x-office-document-template"},
    // The pictures go through their own road (convertToJpg), which shows no range first.
    {"Command6", u"JPG"_qs, QT_TRANSLATE_NOOP("output::conversion_options", "轉JPG"), false, "tif.bmp", "image-x-generic"},
};

QString sharedHint(const QString& kind)
{
    return QCoreApplication::translate("output::conversion_options", "%1轉檔會因資料或系統電腦環境不同如記憶體大小或報表排版方式,產生一些不正確性,可以減少頁數或資料量減少發生,或以資料匯出方式進行")
        .arg(kind);
}

bool isPicture(const QString& target) { return target == u"JPG" || target == u"TIF"; }

} // namespace

// A tool tip without %1 comes back just as translated.
QString ConversionButton::shownToolTip() const
{
    // The report file's kind stands in its tool tip as %1.
    return QCoreApplication::translate("output::conversion_options", toolTip).replace(u"%1"_qs, target);
}

const QStringList& formatItems()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList items{u"Excel"_qs, u"HTML"_qs, u"PDF"_qs, u"Word"_qs, kReportFileKind,
                                   u"XML File"_qs, u"TXT"_qs, u"TIF"_qs, u"JPG"_qs};
    return items;
}

// The loop bound must equal the length of kTargets. Case counts: "PDF" gives 3, "pdf" gives 0.
int formatItem(const QString& target)
{
    for (int i = 0; i < 9; ++i)
        if (kTargets[i] == target)
            return i + 1;
    return 0;
}

ConversionOptions openedOptions(const ConversionOptions& options)
{
    ConversionOptions opened = options;
    const int item = formatItem(options.cTarget);
    if (item >= 1 && item <= 6)
        opened.cTarget = kTargets[item - 1];
    // Only the last extension is dropped: "out/a.b.txt" with target HTML becomes "a.b.HTML". A
    // target outside the list is kept and still used as the extension.
    opened.cOutputFile = QFileInfo(options.cOutputFile).completeBaseName() + u'.' + opened.cTarget;
    return opened;
}

const ConversionButton& conversionButton(Conversion conversion)
{
    switch (conversion) {
    case Conversion::Spreadsheet: return kButtons[0];
    case Conversion::WordProcessor: return kButtons[1];
    case Conversion::Pdf: return kButtons[2];
    case Conversion::Html: return kButtons[3];
    case Conversion::Text: return kButtons[4];
    case Conversion::ReportFile: return kButtons[5];
    case Conversion::Jpg: return kButtons[6];
    }
    // A value outside the enumeration falls back to the spreadsheet button, so a reference can be
    // returned in every case.
    return kButtons[0];
}

QString conversionHint(Conversion conversion)
{
    switch (conversion) {
    case Conversion::Spreadsheet: return sharedHint(u"Excel"_qs);
    case Conversion::WordProcessor: return sharedHint(u"WORD"_qs);
    case Conversion::Html: return sharedHint(u"HTML"_qs);
    case Conversion::Pdf:
        return QCoreApplication::translate("output::conversion_options", "本功能為簡易版,PDF僅支援英文字及英文版文件,可選購OrvanePDF轉檔套件");
    case Conversion::Jpg:
        return QCoreApplication::translate("output::conversion_options", "本功能為簡易版,JPG轉檔因電腦環境有雜訊干擾或記憶體不足,會造成轉檔雜訊,可利用小畫家等圖形編輯軟體去除,或選購Orvane圖檔轉檔套件");
    case Conversion::Text:
        return QCoreApplication::translate("output::conversion_options", "轉文字檔之表頭為欄位排列順序說明,與內容資料非對位,資料內容為對齊");
    case Conversion::ReportFile:
        return QCoreApplication::translate("output::conversion_options", "%1為行動報表檔,以Orvane報表預覽工具即可開啟或列印,使報表的攜帶性與機密性大為提高")
            .arg(kReportFileKind);
    }
    return {};
}

QString pictureStem(const QString& path, const QString& target)
{
    // Each occurrence goes, not just the one at the end: "a.JPG.JPG" gives "a". "a.jpg" is
    // unchanged, so its page 1 is named "a.jpg1.JPG".
    return QString(path).remove(u'.' + target, Qt::CaseSensitive);
}

QStringList conversionFiles(const report::Document& document, const QString& target, const QString& path,
                            const report::PageRange& range)
{
    if (!isPicture(target))
        return {path};
    const QString stem = pictureStem(path, target);
    QStringList files;
    // Page indexes count from 0 and file names from 1. With "out.TIF" and indexes 1 and 2 the list
    // is "out2.TIF" and "out3.TIF".
    for (int index : range.indexes(document))
        files << stem + QString::number(index + 1) + u'.' + target;
    return files;
}

db::Result<QStringList> writeConversion(const report::Document& document, const QString& target, const QString& path,
                                        const report::PageRange& range)
{
    // Pictures return their own list of files. The other targets below share one status and write
    // to the path as given; an unknown target ends in a BadValue error before any writer is
    // called.
    if (isPicture(target))
        return report::writePictures(document, pictureStem(path, target), u'.' + target,
                                     target == u"JPG" ? report::PictureFormat::Jpg : report::PictureFormat::Tif, range);
    db::Status written;
    if (target == u"XLS")
        written = report::writeXlsx(document, path, range);
    else if (target == u"DOC")
        written = report::writeOdt(document, path, range);
    else if (target == u"PDF")
        written = report::writePdf(document, path, range);
    else if (target == u"HTML")
        written = report::writeHtml(document, path, range);
    else if (target == u"TXT")
        written = report::writeText(document, path, range, text::kBig5CodePage);
    else if (target == kReportFileKind)
        written = report::saveReportFile(document, path, report::ReportFileFormat::Binary, range);
    else if (target == u"XML")
        written = report::saveReportFile(document, path, report::ReportFileFormat::Xml, range);
    else
        return db::Error{db::ErrorKind::BadValue,
                         QCoreApplication::translate("output::conversion_options", "無此轉檔格式: %1").arg(target),
                         {}};
    if (!written)
        return written.error();
    // One file still comes back as a list, so callers treat documents and pictures alike.
    return QStringList{path};
}

} // namespace deruriro::output
