// The working environment of a run: `Init` with its load types 1 (start), 2 (a screen with a data
// session of its own), 3 (a repeat of the start) and 0 (end). It owns the date format, the null
// display and the working folders; what needs the data layer, the help viewer or the main window
// goes through EnvironmentHooks, whose defaults do nothing.
#pragma once
#include "core/clock.h"
#include "core/date_format.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/settings_file.h"

#include <QList>
#include <QString>

namespace deruriro::core {

// What the environment cannot do itself. Every call is made at the point of the sequence where
// the platform would have done it.
class EnvironmentHooks {
public:
    virtual ~EnvironmentHooks() = default;
    // Start: close every open database. End: close every open file when `everyFile` (1:39 '1'),
    // otherwise the databases and tables only.
    virtual void closeFiles(bool everyFile) { (void)everyFile; }
    // The help file in force before the start, kept to be put back at the end.
    virtual QString currentHelpFile() const { return {}; }
    virtual void setHelpFile(const QString& path) { (void)path; }
    virtual void setStatusBar(bool shown) { (void)shown; }
    // The hidden parameter console, run when the marker `sysinit.exe` is in the program folder.
    virtual void runParameterConsole(Settings& settings) { (void)settings; }
    // The change-log table's test and creation at start, only when 1:104 is '1'.
    virtual void checkChangeLog(Settings& settings) { (void)settings; }
    // The two keyboard layouts, only when 0:129 is '!'.
    virtual void loadKeyboardLayouts() {}
};

enum class InitOutcome {
    Done,
    EndProgram, // the parameter console ran: the program ends at once, without the end sequence
    Ignored,    // a load type other than 0 to 3
};

// A working folder that is not there after the start tried to make it.
struct FolderProblem {
    QString folder; // "temp", "upd", "bak", "jpg" or "prg"
    QString path;
    QString reason;
};

struct InitResult {
    InitOutcome outcome = InitOutcome::Done;
    // Load types 1 and 3: how the settings file was restored.
    SettingsFileStatus settingsFile = SettingsFileStatus::Ok;
    QString settingsDetail;
    QList<FolderProblem> folderProblems;
    // The marker could not be deleted after the console ran, so the next start runs it again.
    bool consoleMarkerKept = false;
};

// The working folders of the run as absolute paths, set by the start.
struct WorkingFolders {
    QString temp; // from `_xtemppath`; the program folder itself when the setting is blank
    QString upd;
    QString bak;
    QString jpg;
    QString prg;
};

class Environment {
public:
    // `programFolder` is the folder the program runs from (sysinit.ovl, upd, bak ...).
    Environment(QString programFolder, const Clock& clock, EnvironmentHooks* hooks = nullptr);

    InitResult init(int loadType, Settings& settings);

    bool active() const { return active_; }
    DateFormat dateFormat() const { return dateFormat_; }
    bool nullsAsBlanks() const { return nullsAsBlanks_; }
    bool statusBar() const { return statusBar_; }
    // The help table made current by the start, empty when the program folder has none.
    const QString& helpFile() const { return helpFile_; }
    // A help table the run wrote where there was none (the help topic editor's first save) is the
    // help file from then on, as the start would have found it.
    void useHelpFile(const QString& path);
    const WorkingFolders& folders() const { return folders_; }
    const QString& programFolder() const { return programFolder_; }
    QString settingsFilePath() const;

private:
    void applyEnvironment(const Settings& settings);
    void createFolders(const Settings& settings, InitResult& result);
    InitResult start(Settings& settings, bool repeat);
    InitResult end(Settings& settings);

    QString programFolder_;
    const Clock& clock_;
    EnvironmentHooks* hooks_;
    EnvironmentHooks noHooks_;
    bool active_ = false;
    DateFormat dateFormat_ = DateFormat::TaiwanYear;
    bool nullsAsBlanks_ = false;
    bool statusBar_ = true;
    QString helpFile_;
    WorkingFolders folders_;
};

// The temporary folder a value of `_xtemppath` names: backslashes read as separators, a relative
// path taken from the program folder, a blank one giving the program folder itself. A value of
// separators only (the parameter screen stores a blank entry as "\") is taken as blank: nothing
// may be written at the file system's root.
QString resolveTempFolder(const QString& setting, const QString& programFolder);

// The message for a folder the start could not make, in the system's words.
Message folderProblemMessage(const FolderProblem& problem);

} // namespace deruriro::core
