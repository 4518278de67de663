#include "core/start_sequence.h"

#include "core/change_log_archive.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/settings_file.h"
#include "core/windows_services.h"
#include "platform/text/big5_width.h"
#include "platform/text/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

namespace deruriro::core {
namespace {

const QString kFullSysPath = u"data;jpg;prg;rpt;scx;upt;lib"_qs;

Message errorMessage(const db::Error& error)
{
    return {MessageKind::Stop, error.message.isEmpty() ? error.detail : error.message};
}

// One box names every working folder the start could not make.
Message folderProblemsMessage(const QList<FolderProblem>& problems)
{
    Message message = folderProblemMessage(problems.front());
    for (qsizetype i = 1; i < problems.size(); ++i)
        message.text += u'\n' + problems[i].path;
    return message;
}

QStringList folderList(const QString& text)
{
    static const QRegularExpression separators(u"[,;]"_qs);
    QStringList folders;
    for (const QString& part : text.split(separators)) {
        QString folder = text::trimBlanks(part);
        folder.replace(u'\\', u'/');
        if (!folder.isEmpty())
            folders << folder;
    }
    return folders;
}

} // namespace

QString systemVersionText(const QString& kernelType, const QString& kernelVersion)
{
    static const QRegularExpression numbers(uR"(^(\d+)\.(\d+))"_qs);
    const QRegularExpressionMatch match = numbers.match(kernelVersion);
    const QString major = match.hasMatch() ? match.captured(1) : u"0"_qs;
    const QString minor = match.hasMatch() ? match.captured(2).rightJustified(2, u'0') : u"00"_qs;
    QString name = kernelType.trimmed();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name + u' ' + major + u'.' + minor;
}

QString RunningSystem::versionText() const
{
    return systemVersionText(QSysInfo::kernelType(), QSysInfo::kernelVersion());
}

void StartHooks::checkChangeLog(Settings& /*settings*/)
{
    if (db::Status s = log_.check(); !s)
        msgbox(messages_, errorMessage(s.error()));
}

void StartHooks::loadKeyboardLayouts() { decl_activekb(); }

bool endSequenceRan(StartOutcome outcome)
{
    return outcome == StartOutcome::LoginGivenUp || outcome == StartOutcome::Ended;
}

bool systemRefused(const QString& versionText)
{
    return text::trimBlanks(versionText).toUpper() > u"WINDOWS 6.02"_qs;
}

bool identityAccepted(const QString& program)
{
    return text::trimBlanks(program.mid(2)) == QLatin1String(kProgramId);
}

QString normalisedSysPath(const QString& stored)
{
    return text::big5Width(text::trimBlanks(stored)) <= 11 ? kFullSysPath : stored;
}

QString payrollDataFolder(const Settings& settings)
{
    if (!settings.isOn(Mark::PayrollLinked))
        return {};
    QString payroll = payrollDataPath(settings);
    payroll.replace(u'\\', u'/');
    return payroll;
}

QStringList searchPath(const Settings& settings, const QString& toolsFolder)
{
    QStringList folders;
    // The report writer is part of the program, so no package folder follows the tools folders.
    for (const char* sub : {"dll", "jpg", "prg", "tools", "vcx"})
        folders << QDir(toolsFolder).filePath(QLatin1String(sub));
    folders << folderList(settings.text(u"_xsyspath"));
    if (const QString payroll = payrollDataFolder(settings); !payroll.isEmpty())
        folders << payroll;
    return folders;
}

QString mainWindowTitle(const Settings& settings)
{
    QString company = settings.text(u"_xtitle");
    company.remove(u' ');
    return QCoreApplication::translate("core::start_sequence", "deruriro 公司名稱:%1   軟體版本:標準版/版序_%2")
        .arg(company, settings.text(u"_xverno"));
}

StartSequence::StartSequence(Settings& settings, Environment& environment, MessageService& messages,
                             ChangeLog& log, const Clock& clock, StartParts parts, QString toolsFolder)
    : settings_(settings), environment_(environment), messages_(messages), log_(log), clock_(clock),
      parts_(parts), toolsFolder_(std::move(toolsFolder))
{
}

int StartSequence::say(const Message& message) { return msgbox(messages_, message); }

int StartSequence::say(MessageKind kind, const QString& text) { return msgbox(messages_, kind, text); }

StartOutcome StartSequence::run()
{
    // The procedures and screen classes are part of the program; the main program's own values
    // (the approval right, the weekend colours before the restore, the version and the carry-over
    // right after it) are set by the settings store's share of `Init`.
    const InitResult init = environment_.init(1, settings_);
    if (init.outcome == InitOutcome::EndProgram)
        return StartOutcome::ParameterConsole;
    // The language is chosen once, from the settings just read; the parameter console changes it.
    text::installEnglish(settings_.isEnglish());
    // A file that is missing, unreadable or broken restored nothing; the identity check below
    // refuses it. Entries of the wrong type were only left out, so the start carries on.
    if (init.settingsFile == SettingsFileStatus::EntriesDropped)
        say(settingsFileMessage(init.settingsFile));
    if (!init.folderProblems.isEmpty())
        say(folderProblemsMessage(init.folderProblems));

    const QDir program(environment_.programFolder());
    if (!QFileInfo::exists(program.filePath(u"sysinit.pas"_qs)) && systemRefused(parts_.system.versionText())) {
        say(MessageKind::Stop, tr("本版本與作業系統有相容性問題,無法使用,必須升級才能使用!"));
        return StartOutcome::SystemRefused;
    }
    if (!identityAccepted(settings_.text(u"_xprogram"))) {
        say(MessageKind::Stop, tr("版本不符,無法使用"));
        return StartOutcome::IdentityRefused;
    }

    settings_.set(u"_xsyspath", normalisedSysPath(settings_.text(u"_xsyspath")));
    searchPath_ = core::searchPath(settings_, toolsFolder_);
    linkPayrollPersonnel();

    const QDir tools(toolsFolder_);
    parts_.window.present(mainWindowTitle(settings_), tools.filePath(u"jpg/newlogo.ico"_qs),
                          tools.filePath(u"jpg/zvbk.jpg"_qs));
    archiveLog();
    if (!settings_.isOn(Mark::NoReindexAfterVersionChange) && !reindexAfterVersionChange())
        return StartOutcome::ReindexDeclined;

    settings_.set(u"_xsysidkey", settings_.text(u"_xsysrunid"));
    settings_.set(u"_xlogin_time", clock_.now().time().toString(u"HH:mm:ss"_qs));
    parts_.menuBar.install();

    const bool admitted = !settings_.isOn(Mark::PasswordControl) || parts_.login.login();
    if (!admitted) {
        endSequence();
        return StartOutcome::LoginGivenUp;
    }
    // The registry only warns other workstations' maintenance; a file that cannot be written is
    // told and the run goes on.
    if (QString failure; parts_.presence && !parts_.presence->enter(settings_.text(u"_xnowuser"), &failure))
        say(MessageKind::Stop, failure);
    parts_.startForm.open();
    parts_.startForm.runEventLoop();
    endSequence();
    return StartOutcome::Ended;
}

// A link that cannot be made is told; the run goes on with the personnel data it has.
void StartSequence::linkPayrollPersonnel()
{
    if (!parts_.personnel || !settings_.isOn(Mark::PayrollLinked))
        return;
    const QString folder = payrollDataFolder(settings_);
    if (folder.isEmpty()) {
        say(MessageKind::Stop,
            tr("已設定連結人事薪資,但人事薪資路徑空白,仍使用本系統的人事資料"));
        return;
    }
    if (const std::optional<Message> refused = parts_.personnel->linkPayrollPersonnel(folder))
        say(*refused);
}

// The archive never stops the start: a failure is told and the log stays as it was.
void StartSequence::archiveLog()
{
    auto archived = archiveChangeLog(log_, messages_, clock_, environment_.folders().upd);
    if (!archived)
        say(errorMessage(archived.error()));
}

bool StartSequence::reindexAfterVersionChange()
{
    // Nothing stored reads as an empty version, which differs: a new settings file asks as well.
    const QString version = settings_.text(u"_xverno");
    if (text::trimRight(settings_.text(u"_xoldverno")) == text::trimRight(version))
        return true;
    if (say(MessageKind::YesNo, tr("請確認已先作備份及所有使用者已離線,是否繼續")) != kYes) {
        say(MessageKind::Information, tr("請重新確認後再執行本系統!"));
        return false;
    }
    parts_.reindex.runModal();
    settings_.set(u"_xoldverno", version);
    const SettingsWriteResult written = writeSettingsFile(environment_.settingsFilePath(), settings_);
    // The next start asks again, so a version the file does not hold is never reported as done.
    say(written.ok() ? Message{MessageKind::Information, tr("版本已更新為%1").arg(version)}
                     : settingsFileMessage(written.status));
    return true;
}

void StartSequence::endSequence()
{
    if (parts_.presence)
        parts_.presence->leave();
    environment_.init(0, settings_);
    parts_.window.clear();
}

} // namespace deruriro::core
