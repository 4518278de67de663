// `backup7` and `backupcld`: the program's `rpt`, `data` and `prg` folders and its settings file
// copied into the day folder of today's weekday (Monday 1 ... Sunday 7) under the backup folder,
// then the program ends. There are no drive letters: a set `_xbkdisk` names the folder that stands
// for the backup drive; blank, `_xbkdir` lies in the folder above the program folder. The day
// folder is filled anew beside the old one (the data's containers as one state) and takes its
// place by renames only when every copy is there, so a failed or killed run leaves that day's
// earlier copy whole; subfolders are kept.
#pragma once
#include "core/clock.h"
#include "core/message_service.h"
#include "core/settings.h"
#include "platform/db/database.h"

#include <QString>

#include <functional>

namespace deruriro::admin {

// How the program ends after the copy (the program's own end; a test records it).
class EndService {
public:
    virtual ~EndService() = default;
    virtual void endProgram() = 0;
};

// The running program's end: its event loop stops and the end sequence runs.
class ApplicationEnd final : public EndService {
public:
    void endProgram() override;
};

struct RotatingBackupParts {
    core::Settings& settings;
    core::MessageService& messages;
    const core::Clock& clock;
    db::Database& database;
    QString programFolder;
    EndService& end;
    // Called before each file is copied, by its name; false fails the copy there (tests).
    std::function<bool(const QString& name)> beforeFile;
};

// The backup drive's stand-in and the program-id folder P under it.
QString backupDrive(const core::Settings& settings, const QString& programFolder);
QString programIdFolder(const core::Settings& settings, const QString& programFolder);

// False when the drive is missing, the folder is declined or cannot be made; otherwise the
// program is ended through `end` (after a copy that succeeded or not) and true is returned.
bool backup7(const RotatingBackupParts& parts);
// The same, P shown in square brackets in its question and its failure message.
bool backupcld(const RotatingBackupParts& parts);

} // namespace deruriro::admin
