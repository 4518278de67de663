/*
 * Tries to load the JSON layouts of a folder one after another, reporting progress and each
 * refusal through the message service. Nothing is written, and a refusal does not stop the walk.
 */
#include "unreached/layout_reset.h"

#include "core/messages.h"
#include "platform/report/layout.h"

#include <QCoreApplication>
#include <QDir>

namespace deruriro::unreached {

LayoutResetOutcome resetLayouts(core::MessageService& messages, const QString& layoutFolder)
{
    LayoutResetOutcome outcome;
    const QDir folder(layoutFolder);
    // A missing folder becomes an empty list, so the closing message still comes and the outcome
    // stays at zero.
    const QStringList files = folder.exists() ? folder.entryList({u"*.json"_qs}, QDir::Files, QDir::Unsorted) : QStringList();
    for (const QString& file : files) {
        ++outcome.walked;
        core::msgbox(messages, core::MessageKind::Status,
                     QCoreApplication::translate("unreached::layout_reset", "整理報表中...請稍候!")
                         + QString::number(outcome.walked).rightJustified(10, u' '));
        // A file removed since the listing has been counted as walked but is not reported as
        // refused.
        if (!QFileInfo::exists(folder.filePath(file)))
            continue;
        if (const db::Result<report::Layout> layout = report::loadLayout(folder.filePath(file)); !layout) {
            outcome.refused << file;
            core::msgbox(messages, core::MessageKind::Stop, layout.error().message);
        }
    }
    core::msgbox(messages, core::MessageKind::Information, QCoreApplication::translate("unreached::layout_reset", "重置已完成"));
    return outcome;
}

} // namespace deruriro::unreached
