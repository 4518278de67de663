/*
 * Swaps a folder by renames, with the names beside it as the only record of how far it got. The
 * constructor first settles an earlier swap and then makes the staging folder; the caller fills it
 * through file(), and commit renames it to `.new` and runs the same finishing routine a restart
 * would. Call commit once, and only while ready() holds.
 */
#include "platform/os/folder_swap.h"

#include "platform/os/file_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace deruriro::os {
namespace {

QString beside(const QString& folder, const char* suffix)
{
    // cleanPath drops a closing slash, which would leave fileName empty: /data/forms/ with .new
    // gives /data/.forms.new.
    const QFileInfo info(QDir::cleanPath(folder));
    return QDir(info.path()).filePath(u'.' + info.fileName() + QLatin1String(suffix));
}

bool exists(const QString& path) { return QFileInfo(path).isDir(); }

// The subfolders of `old` that `now` lacks are moved into it; those both hold are gone through.
bool carrySubfolders(const QString& old, const QString& now)
{
    const QDir from(old);
    for (const QString& name : from.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QDir(now).filePath(name);
        if (!QFileInfo::exists(target)) {
            if (!renameReplacing(from.filePath(name), target))
                return false;
        } else if (exists(target) && !carrySubfolders(from.filePath(name), target)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool finishFolderSwap(const QString& folder)
{
    QDir(beside(folder, ".staging")).removeRecursively();
    const QString fresh = beside(folder, ".new");
    const QString old = beside(folder, ".old");
    if (exists(fresh)) {
        // A rename cannot replace a folder that has content, so the current one steps aside first.
        if (exists(folder) && !exists(old) && !renameReplacing(folder, old))
            return false;
        if (exists(folder))
            QDir(fresh).removeRecursively(); // nothing of this swap took its place: it is no longer wanted
        else if (!renameReplacing(fresh, folder))
            return false;
    }
    if (exists(old)) {
        // No new content was left to place, so the old folder returns.
        if (!exists(folder))
            return renameReplacing(old, folder);
        // The old folder is deleted only after this, or its subfolders would go with it.
        if (!carrySubfolders(old, folder))
            return false;
        QDir(old).removeRecursively();
    }
    return true;
}

FolderSwap::FolderSwap(QString folder) : folder_(QDir::cleanPath(folder)), staging_(beside(folder_, ".staging"))
{
    if (!finishFolderSwap(folder_))
        return;
    ready_ = QDir().mkpath(staging_) && takeMode(folder_, staging_);
}

FolderSwap::~FolderSwap()
{
    if (!committed_)
        QDir(staging_).removeRecursively();
}

QString FolderSwap::file(const QString& name) const { return QDir(staging_).filePath(name); }

bool FolderSwap::commit()
{
    if (!ready_ || committed_)
        return false;
    if (!renameReplacing(staging_, beside(folder_, ".new")))
        return false;
    committed_ = true;
    return finishFolderSwap(folder_);
}

} // namespace deruriro::os
