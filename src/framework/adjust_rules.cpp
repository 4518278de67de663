#include "framework/adjust_rules.h"

#include <QCoreApplication>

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

core::Message missingProgramMessage(AdjustEntry entry, const QString& shownPath)
{
    if (entry == AdjustEntry::Export)
        return {core::MessageKind::Information,
                QCoreApplication::translate("framework::adjust_rules", "匯出檔(%1),不存在").arg(shownPath)};
    return {core::MessageKind::Information,
            QCoreApplication::translate("framework::adjust_rules", "欄位名稱調整檔(%1),不存在").arg(shownPath)};
}

core::Message checkPrompt()
{
    return {core::MessageKind::Information, QCoreApplication::translate("framework::adjust_rules", "請按確定鈕開始編譯程式!")};
}

core::Message checkFailedMessage(const QString& error)
{
    return {core::MessageKind::Stop,
            QCoreApplication::translate("framework::adjust_rules", "程式編譯有誤:\n%1").arg(error)};
}


} // namespace deruriro::framework
