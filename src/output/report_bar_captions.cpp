/*
 * Holds the fixed table of the report bar's captions, tool tips and pictures, and hands out its
 * rows. A button's enum value is its row index, so the table and ReportButton have to keep the
 * same order.
 */
#include "output/report_bar_captions.h"

#include <QCoreApplication>

namespace deruriro::output {
namespace {

// ReportButton::Print has the value 2 and so finds the prtbtn row. The number ending a row is
// separate from that index: prvbtn is row 0 and carries 3. QT_TRANSLATE_NOOP only marks a text for
// translation and leaves it untranslated here.
const framework::ButtonCaption kButtons[kReportButtons] = {
    {"prvbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "螢幕預視\\<V"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "螢幕預視"), "zvprtview.bmp", "document-print-preview", 3},
    {"trsbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "報表轉檔\\<T"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "報表轉檔"), "zvfile.bmp", "document-save-as", 4},
    {"prtbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "印表列印\\<W"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "按左鍵列印至印表機,按右鍵可選擇列印頁數"), "zvprinter.bmp", "document-print", 2},
    {"exitbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", " 結束離開\\<H"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "結束離開"), "zvexit.bmp", "application-exit", 0},
    {"prtsetbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "印表機設定\\<X"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "印表機設定"), "zvsetprt.bmp", "document-page-setup", 5},
    {"prgsetbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "程式調整\\<G"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "程式調整"), "zvsetprg.bmp", "preferences-system", 7},
    {"exportbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "資料匯出\\<E"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "資料匯出"), "zvexport.bmp", "document-export", 6},
};

} // namespace

// The reference points into the static table, so it stays valid after the call.
const framework::ButtonCaption& reportButtonCaption(ReportButton button) { return kButtons[size_t(button)]; }

QString printButtonToolTip() { return reportButtonCaption(ReportButton::Print).shownToolTip(); }

} // namespace deruriro::output
