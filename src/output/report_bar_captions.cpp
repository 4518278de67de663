#include "output/report_bar_captions.h"

namespace deruriro::output {
namespace {

const framework::ButtonCaption kButtons[kReportButtons] = {
    {"prvbtn", u"螢幕預視\\<V"_qs, u"螢幕預視"_qs, u"  Preview\\<V"_qs, u"Preview"_qs, "zvprtview.bmp", "document-print-preview", 3},
    {"trsbtn", u"報表轉檔\\<T"_qs, u"報表轉檔"_qs, u"  Convert\\<T"_qs, u"Convert"_qs, "zvfile.bmp", "document-save-as", 4},
    {"prtbtn", u"印表列印\\<W"_qs, u"按左鍵列印至印表機,按右鍵可選擇列印頁數"_qs, u"   Print\\<W"_qs,
     u"Press the left button to print to a printer, right-click to select print pages"_qs, "zvprinter.bmp", "document-print", 2},
    {"exitbtn", u" 結束離開\\<H"_qs, u"結束離開"_qs, u"   Exit\\<H"_qs, u"Exit"_qs, "zvexit.bmp", "application-exit", 0},
    {"prtsetbtn", u"印表機設定\\<X"_qs, u"印表機設定"_qs, u" Print Set\\<X"_qs, u"Print Set"_qs, "zvsetprt.bmp", "document-page-setup", 5},
    {"prgsetbtn", u"程式調整\\<G"_qs, u"程式調整"_qs, u"  Modify\\<G"_qs, u"Modify"_qs, "zvsetprg.bmp", "preferences-system", 7},
    {"exportbtn", u"資料匯出\\<E"_qs, u"資料匯出"_qs, u"DataExprot\\<E"_qs, u"DataExprot"_qs, "zvexport.bmp", "document-export", 6},
};

} // namespace

const framework::ButtonCaption& reportButtonCaption(ReportButton button) { return kButtons[size_t(button)]; }

QString printButtonToolTip(bool english) { return reportButtonCaption(ReportButton::Print).toolTipIn(english); }

} // namespace deruriro::output
