#include "framework/adjust_rules.h"

namespace deruriro::framework {

QString adjustProgramName(const AdjustWindowDef& window, AdjustEntry entry, const QString& reportScreen)
{
    switch (entry) {
    case AdjustEntry::Screen: return window.name;
    case AdjustEntry::Export: return u"ex_"_qs + reportScreen.trimmed();
    case AdjustEntry::Report: return {};
    }
    return {};
}

QString shownProgramPath(const QString& name) { return u"prg/"_qs + name + u".js"_qs; }

QString missingProgramMessage(AdjustEntry entry, const QString& shownPath)
{
    if (entry == AdjustEntry::Export)
        return u"S匯出檔("_qs + shownPath + u"),不存在"_qs;
    return u"S欄位名稱調整檔("_qs + shownPath + u"),不存在"_qs;
}

QString checkFailedMessage(const QString& error, bool english)
{
    return english ? u"WThe program does not compile:\n"_qs + error : u"W程式編譯有誤:\n"_qs + error;
}

} // namespace deruriro::framework
