// The backup `pbackup` and the restore `preduce`: the database folder and the settings file copied
// into a backup folder and back, each as one state. A backup of the installation's data folder
// takes the containers from the connection in one read (no save commits between their copies, on
// either engine) and fills a whole new backup folder that takes the old one's place by renames, so
// a kill leaves the earlier backup or the new one with its settings file. A restore into the data
// folder first stages everything it brings beside the data (a complete copy, the mark that it has
// begun), then rebuilds the containers from it in one transaction over all of them, then moves the
// staged files and the settings file into place; a restore cut short is finished from the staged
// copy before anything else opens the data. The server setting never travels with a copy, and on a
// server the data folder's own container files (left from before the move) are neither backed up
// nor replaced. Copies keep the mode of what they copy. Two folders that are the same or nested
// are refused, and so is a restore from a folder holding no container or while another
// workstation runs the program.
#pragma once
#include "core/date_format.h"
#include "core/message_service.h"
#include "core/workstation_registry.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>

#include <functional>

namespace deruriro::admin {

enum class FolderCopyKind { Backup, Restore };

// Called before each file is copied, by its name; false fails the copy there (tests).
using BeforeFile = std::function<bool(const QString& name)>;

struct FolderCopyParts {
    core::MessageService& messages;
    db::Database& database;       // the run's connection, the live containers attached
    QString programFolder;        // where `sysinit.ovl` and the data folder `data` live
    // The live runs of other workstations, asked before a restore.
    std::function<QList<core::RunEntry>()> others;
    BeforeFile beforeFile;
    core::DateFormat dateFormat = core::DateFormat::TaiwanYear; // of the tags of restored containers
};

// The boxes' defaults when a screen opens: the real `data` and `bak` folders of the program folder.
QString defaultDataFolder(const QString& programFolder);
QString defaultBackupFolder(const QString& programFolder);

// A box's text as a folder: blanks around removed, backslashes read as separators, a separator
// at the end.
QString folderOfBox(const QString& box);

// The files of `from` (no subfolders) copied into the empty folder `into`, keeping their modes.
// When `from` is the installation's data folder, a restore of it cut short is finished first and
// its containers come from the connection as one state. Journals, unfinished copies, the registry, the runs' work files, the server setting and
// the settings file are passed over. False at the first failure or when `beforeFile` refuses.
bool copyDataFiles(db::Database& database, const QString& programFolder, const QString& from, const QString& into,
                   const BeforeFile& beforeFile = {});

// A whole backup of `from` with the program's settings file, swapped in as the folder `to`
// (which may be missing); its subfolders stay. False when it failed: `to` is then as it was.
bool backupFolder(db::Database& database, const QString& programFolder, const QString& from, const QString& to,
                  const BeforeFile& beforeFile = {});

// What a backup, a restore or a structure update cut short left in the program folder: the
// default backup folder finished or rolled back, and a begun restore of the data folder finished.
// Run at the start, before anything else opens the data; the error when finishing failed.
db::Status finishInterruptedCopies(db::Database& database, const QString& programFolder);

// The confirm button: every step, question and message of the screen. True when the copy was made.
bool runFolderCopy(FolderCopyKind kind, const FolderCopyParts& parts, const QString& firstBox, const QString& secondBox);

} // namespace deruriro::admin
