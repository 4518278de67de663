#include "app/screens/program.h"

#include "app/program.h"
#include "admin/folder_backup.h"
#include "app/screens/subsystem_screens.h"
#include "core/mail_senders.h"
#include "core/messages.h"
#include "core/parameter_console.h"
#include "core/screens/console_window.h"
#include "core/settings_file.h"
#include "platform/db/server_setting.h"
#include "platform/mail/sealed_secret.h"
#include "platform/text/language.h"
#include "framework/screens/screen_windows.h"
#include "shell/menu_table.h"
#include "shell/screens/login_screen.h"
#include "schema/container_builder.h"
#include "schema/payroll_link.h"
#include "schema/schema_parser.h"
#include "unreached/screens/help_topic_list.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>

namespace deruriro::app {

// The connection test reaches the installation's database server when it has one: the values left
// blank come from its setting, and its database is the one offered.
void ProgramHooks::runParameterConsole(core::Settings& settings)
{
    auto installation = db::readServerSetting(QDir(programFolder_).filePath(u"data"_qs));
    std::optional<db::ServerSetting> server = installation ? *installation : std::nullopt;
    std::unique_ptr<core::SqlDriver> driver = core::libpqDriver(server);
    core::ConsoleWindow window(&window_);
    core::ParameterConsole console({settings, messages_, clock_, window,
                                    QDir(programFolder_).filePath(QString::fromLatin1(core::kSettingsFileName)),
                                    runCommand, driver.get(),
                                    server && !server->database.isEmpty() ? server->database : u"deruriro"_qs,
                                    [](const QString& clear) { return mail::sealSecret(clear, core::mailKeyFile()); }});
    console.run();
}

Program::Program(const QString& programFolder)
    : programFolder_(programFolder), messages_(&window_),
      log_(programFolder, settings_, clock_, messages_), hooks_(log_, messages_, window_, programFolder, clock_),
      environment_(programFolder, clock_, &hooks_), smtp_(core::mailKeyFile())
{
}

int Program::run()
{
    if (!openDatabase())
        return 1;
    services_.emplace(core::Services{settings_, environment_, *database_, messages_, log_, clock_, tempNames_,
                                     launcher_, smtp_});
    // The parameter console's commands reach the tables as the command console's do.
    hooks_.runCommand = [this](const QString& command) -> std::optional<QString> {
        if (!startConsole_)
            startConsole_ = admin::ConsoleState::forInstallation(*services_, &catalogue_.consoleFunctions());
        const script::ScriptOutcome outcome = startConsole_->host().run(command, u"command"_qs);
        return outcome.ok() ? std::nullopt : std::optional(outcome.describe());
    };
    const QString tools = QDir(QCoreApplication::applicationDirPath()).filePath(u"zvtools"_qs);
    registry_.emplace(QDir(programFolder_).filePath(u"data"_qs), clock_);
    core::StartSequence start(settings_, environment_, messages_, log_, clock_,
                              {window_, *this, *this, *this, *this, system_, &*registry_, this}, tools);
    const core::StartOutcome outcome = start.run();
    window_.allowClose();
    window_.close();
    const bool refused = outcome == core::StartOutcome::SystemRefused
                         || outcome == core::StartOutcome::IdentityRefused
                         || outcome == core::StartOutcome::ReindexDeclined;
    return refused ? 1 : 0;
}

// The data folder says where the data live: the database server its server.json names, or else its
// own SQLite files, the connection's work file beside them. A container whose storage is missing is
// left unattached, so no empty one takes its place; the re-index builds it.
bool Program::openDatabase()
{
    const QString data = QDir(programFolder_).filePath(u"data"_qs);
    auto opened = db::Database::openData(data);
    const auto fail = [this](const db::Error& error) {
        core::msgbox(messages_, core::MessageKind::Stop, error.message + u'\n' + error.detail);
        return false;
    };
    if (!opened)
        return fail(opened.error());
    database_ = std::move(opened).value();
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()}) {
        const QString location = database_->storageLocation(data, def->name);
        auto exists = database_->storageExists(location);
        if (!exists)
            return fail(exists.error());
        if (!*exists)
            continue;
        if (db::Status s = database_->attach(*def, location); !s)
            return fail(s.error());
    }
    // A backup or restore cut short is finished before anything reads the data; the run goes on
    // with what there is when that fails.
    if (db::Status s = admin::finishInterruptedCopies(*database_, programFolder_); !s)
        core::msgbox(messages_, core::MessageKind::Stop, s.error().message + u'\n' + s.error().detail);
    return true;
}

std::optional<core::Message> Program::linkPayrollPersonnel(const QString& folder)
{
    const QString path = QDir(programFolder_).absoluteFilePath(folder);
    if (db::Status s = schema::attachPayrollPersonnel(*database_, path); !s)
        return core::Message{core::MessageKind::Stop, s.error().message};
    return std::nullopt;
}

void Program::makeHost()
{
    if (host_)
        return;
    // The temporary folder and the language are known once the settings are read. Qt's own
    // dialogs (files, printer, page set-up) follow the language where Qt's translations are installed.
    tempNames_ = core::TempNames(environment_.folders().temp);
    if (!text::englishInstalled()
        && qtDialogTexts_.load(QLocale(QLocale::Chinese, QLocale::Taiwan), u"qtbase"_qs, u"_"_qs,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtDialogTexts_);
    scripts_ = std::make_unique<framework::HostedScreenScripts>(*services_);
    host_.emplace(framework::ScreenHost{*services_, openScreens_, scripts_.get(), window_.mdiArea(), &pickWindows_, &catalogue_});
    registerSubsystemScreens(*host_, catalogue_);
}

void Program::runModal()
{
    makeHost();
    catalogue_.execModal(*host_, u"autondx"_qs, {}, &window_);
}

void Program::install()
{
    makeHost();
    shell::MenuCommands commands;
    commands.endRun = [this] { endRun(); };
    commands.closeStartForm = [this] { shell::closeStartForm(startForm_); };
    commands.help = [this] { unreached::showHelpTopics(*host_, &window_); };
    menu_ = std::make_unique<shell::MainMenu>(window_.menuBar(), *host_, catalogue_, std::move(commands));
}

bool Program::login()
{
    return framework::execModalScreen(new shell::LoginScreen(*host_), &window_) == u"1";
}

void Program::open()
{
    // A child of the workspace's viewport under every subwindow, so it stays behind each screen.
    QWidget* viewport = window_.mdiArea()->viewport();
    const auto start = [this](const QString& program, const QString& folder) {
        os::LaunchRequest request;
        request.program = program;
        request.workingFolder = folder;
        return launcher_.start(request).status == os::LaunchStatus::Started;
    };
    startForm_ = new shell::StartForm(*host_, catalogue_, start, [this] { endRun(); }, viewport);
    startForm_->create();
    startForm_->resize(viewport->size());
    startForm_->lower();
    startForm_->show();
}

void Program::runEventLoop()
{
    QApplication::exec();
}

void Program::endRun()
{
    QCoreApplication::exit(0);
}

} // namespace deruriro::app

namespace deruriro::app {

int runProgram(const QString& programFolder)
{
    Program program(programFolder);
    return program.run();
}

} // namespace deruriro::app
