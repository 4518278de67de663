// The backup `pbackup` and the restore `preduce`: the database folder and the settings file copied
// into a backup folder and back. The second folder is filled in a staging folder beside it and
// takes its old content's place only when every file is there, so a copy that fails part-way
// leaves the earlier backup, or on a restore the live data, as they were. A live container is
// copied through the connection (a consistent snapshot) and written back through it, never by
// swapping a file under it; its journal, the runs' work files and the workstation registry are
// never copied. Two folders that are the same or nested are refused, and so is a restore from a
// folder holding no container or while another workstation runs the program.
#pragma once
#include "core/message_service.h"
#include "core/workstation_registry.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>

#include <functional>

namespace deruriro::admin {

enum class FolderCopyKind { Backup, Restore };

struct FolderCopyParts {
    core::MessageService& messages;
    bool english = false;
    db::Database& database;       // the run's connection, the live containers attached
    QString programFolder;        // where `sysinit.ovl` lives
    // The live runs of other workstations, asked before a restore.
    std::function<QList<core::RunEntry>()> others;
    // Called before each file is copied, by its name; false fails the copy there (tests).
    std::function<bool(const QString& name)> beforeFile;
};

// The boxes' defaults when a screen opens: the real `data` and `bak` folders of the program folder.
QString defaultDataFolder(const QString& programFolder);
QString defaultBackupFolder(const QString& programFolder);

// A box's text as a folder: blanks around removed, backslashes read as separators, a separator
// at the end.
QString folderOfBox(const QString& box);

// The files of `from` (no subfolders) copied into the folder `to`, which must exist: containers
// through `database` (a snapshot even while others write), other files as files, journals, the
// registry and unfinished copies passed over. False at the first failure or when `beforeFile`
// refuses a file.
bool copyFolderFiles(db::Database& database, const QString& from, const QString& to,
                     const std::function<bool(const QString& name)>& beforeFile = {});
// The own files of `folder` (never its subfolders, nor the registry) replaced by those of `staged`,
// which are moved in.
bool replaceFolderFiles(const QString& staged, const QString& folder);

// The confirm button: every step, question and message of the screen. True when the copy was made.
bool runFolderCopy(FolderCopyKind kind, const FolderCopyParts& parts, const QString& firstBox, const QString& secondBox);

} // namespace deruriro::admin
