/*
 * Brings the program's surroundings up at the start of a run, reapplies part of them for a later
 * screen and takes them down at the end, all through init. A start restores the settings first,
 * because applyEnvironment and createFolders read their values; the console marker, the start-only
 * checks and the working folders follow. The object's members keep what was applied for later
 * reading, while the hooks carry the same choices outside. The end reads what it needs from the
 * settings before releasing them. Folder failures are gathered in the result and do not stop a
 * start.
 */
#include "core/environment.h"

#include "core/mark_catalogue.h"
#include "core/settings_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace deruriro::core {
namespace {

// Makes the folder when missing; false with a reason when it is not a usable folder afterwards.
bool ensureFolder(const QString& path, bool withParents, QString& reason)
{
    // An existing folder succeeds at once and a file of that name fails, so nothing on disk is
    // replaced.
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isDir()) {
            reason = u"a file of that name is in the way"_qs;
            return false;
        }
        return true;
    }
    // mkdir makes the last level only and fails when the parent is missing, while mkpath makes
    // every missing level. The path is then looked up with a new QFileInfo, since `info` may still
    // hold its earlier answer.
    const bool made = withParents ? QDir().mkpath(path) : QDir().mkdir(path);
    if (!made || !QFileInfo(path).isDir()) {
        reason = u"the folder cannot be created"_qs;
        return false;
    }
    return true;
}

} // namespace

QString resolveTempFolder(const QString& setting, const QString& programFolder)
{
    QString path = setting.trimmed();
    path.replace(u'\\', u'/');
    // Both counts are 0 for a blank setting, and "\" has become "/" with 1 of 1, so each gives the
    // program folder. "work\tmp" has 1 separator in 8 characters and is resolved below.
    if (path.count(u'/') == path.size())
        return QDir::cleanPath(QDir(programFolder).absolutePath());
    // absoluteFilePath returns a path that is already absolute unchanged, so such a setting may
    // lie outside the program folder.
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(path));
}

Message folderProblemMessage(const FolderProblem& problem)
{
    return {MessageKind::Stop,
            QCoreApplication::translate("core::environment", "無法建立工作資料夾:%1")
                .arg(problem.path)};
}

// The folder is made absolute here, so a later change of the working directory does not move it. A
// null `hooks` is replaced by the object's own do-nothing member, so no call needs a null test.
// The clock is held by reference and must outlive the object.
Environment::Environment(QString programFolder, const Clock& clock, EnvironmentHooks* hooks)
    : programFolder_(QDir(programFolder).absolutePath()), clock_(clock),
      hooks_(hooks ? hooks : &noHooks_)
{
}

QString Environment::settingsFilePath() const
{
    return QDir(programFolder_).filePath(QString::fromLatin1(kSettingsFileName));
}

InitResult Environment::init(int loadType, Settings& settings)
{
    switch (loadType) {
    case 1: return start(settings, false);
    case 3: return start(settings, true);
    case 2: {
        applyEnvironment(settings);
        settings.set(u"_xtoday", clock_.today());
        return {};
    }
    case 0: return end(settings);
    default: break;
    }
    InitResult ignored;
    ignored.outcome = InitOutcome::Ignored;
    return ignored;
}

// Deleted rows hidden, shared opening, exact comparison, endless lock retry and the rest are the
// data layer's fixed behaviour; what is left to set here is what a setting chooses.
void Environment::applyEnvironment(const Settings& settings)
{
    active_ = true;
    statusBar_ = false;
    hooks_->setStatusBar(false);

    const QString help = QDir(programFolder_).filePath(u"helpzv.dbf"_qs);
    // Without helpzv.dbf no hook is called and helpFile_ keeps its earlier value.
    if (QFileInfo::exists(help)) {
        helpFile_ = help;
        hooks_->setHelpFile(help);
    }
    if (settings.isOn(Mark::StatusBar)) {
        statusBar_ = true;
        hooks_->setStatusBar(true);
    }
    dateFormat_ = dateFormatFromSetting(settings.character(Mark::DateFormat));
    nullsAsBlanks_ = settings.character(Mark::NullsAsBlanks) == u'0';
}

InitResult Environment::start(Settings& settings, bool repeat)
{
    hooks_->closeFiles(false);

    SettingsStartInput input;
    input.settingsFile = settingsFilePath();
    input.today = clock_.today();
    // Read before applyEnvironment, which may put helpzv.dbf in force and hide the file that was
    // there before.
    input.helpFileInForce = hooks_->currentHelpFile();
    input.repeat = repeat;
    const SettingsStartResult restored = startSettings(settings, input);

    InitResult result;
    result.settingsFile = restored.file;
    result.settingsDetail = restored.detail;

    applyEnvironment(settings);

    const QString marker = QDir(programFolder_).filePath(u"sysinit.exe"_qs);
    // The marker ends this start before the folder step, so folders_ is left as it was. It is
    // deleted only after the console has returned.
    if (QFileInfo::exists(marker)) {
        hooks_->runParameterConsole(settings);
        result.consoleMarkerKept = !QFile::remove(marker);
        result.outcome = InitOutcome::EndProgram;
        return result;
    }
    if (!repeat) {
        if (settings.isOn(Mark::ChangeLog))
            hooks_->checkChangeLog(settings);
        if (settings.isOn(Mark::KeyboardLayouts))
            hooks_->loadKeyboardLayouts();
    }
    // The clock may have passed midnight since the restore.
    settings.set(u"_xtoday", clock_.today());
    createFolders(settings, result);
    return result;
}

// Every folder is tried, so one message can name all that are missing.
void Environment::createFolders(const Settings& settings, InitResult& result)
{
    const QDir program(programFolder_);
    // The paths are set before any folder is tried, so folders_ also holds the path of one that
    // could not be made.
    folders_.temp = resolveTempFolder(settings.text(u"_xtemppath"), programFolder_);
    folders_.upd = program.filePath(u"upd"_qs);
    folders_.bak = program.filePath(u"bak"_qs);
    folders_.jpg = program.filePath(u"jpg"_qs);
    folders_.prg = program.filePath(u"prg"_qs);

    const std::pair<QString, QString> wanted[] = {
        {u"temp"_qs, folders_.temp}, {u"upd"_qs, folders_.upd}, {u"bak"_qs, folders_.bak},
        {u"jpg"_qs, folders_.jpg},   {u"prg"_qs, folders_.prg},
    };
    for (const auto& [folder, path] : wanted) {
        QString reason;
        // The temporary folder may lie deeper; the others sit in the program folder, which must exist.
        if (!ensureFolder(path, folder == u"temp", reason))
            result.folderProblems.append({folder, path, reason});
    }
}

void Environment::useHelpFile(const QString& path)
{
    if (helpFile_ == path)
        return;
    helpFile_ = path;
    hooks_->setHelpFile(path);
}

InitResult Environment::end(Settings& settings)
{
    hooks_->closeFiles(settings.isOn(Mark::CloseEveryFileAtEnd));
    const QString help = settings.text(u"_xsethelp");
    if (!help.trimmed().isEmpty())
        hooks_->setHelpFile(help);
    // A blank value reaches no hook, but it still replaces the path kept here.
    helpFile_ = help;
    settings.releaseAll();
    active_ = false;
    nullsAsBlanks_ = false;
    statusBar_ = true;
    hooks_->setStatusBar(true);
    return {};
}

} // namespace deruriro::core
