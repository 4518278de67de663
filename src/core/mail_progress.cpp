/*
 * Formats the progress line and the folder name shown during a mail run.
 */
#include "core/mail_progress.h"

#include <QCoreApplication>
#include <QDir>

namespace deruriro::core {

QString mailSendingStatus(int total, int current)
{
    const auto count = [](int n) { return QString::number(n).rightJustified(5, u' '); };
    return QCoreApplication::translate("core::mail_progress", "傳送郵件中,共%1筆/目前第%2筆").arg(count(total), count(current));
}

QString mailFolderShown()
{
    QString folder = QDir::toNativeSeparators(QDir::currentPath());
    // A root folder such as "C:\" already ends in the separator and must not get a second one.
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

} // namespace deruriro::core
