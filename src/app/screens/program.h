// The running program: builds the settings, the main window, the message service, the change log,
// the environment, the connection to the databases and the services object, then runs the start.
#pragma once
#include "admin/screens/console_state.h"
#include "app/screens/main_window.h"
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/screens/qt_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/start_sequence.h"
#include "core/temp_names.h"
#include "core/workstation_registry.h"
#include "framework/open_screens.h"
#include "framework/pick_windows.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_scripts.h"
#include "platform/db/database.h"
#include "platform/mail/curl_smtp.h"
#include "platform/os/launcher.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/start_form.h"

#include <QPointer>
#include <QTranslator>

#include <memory>
#include <optional>

namespace deruriro::app {

// The hooks of `Init` that reach the main window.
class ProgramHooks final : public core::StartHooks {
public:
    ProgramHooks(core::ChangeLog& log, core::MessageService& messages, MainWindow& window, QString programFolder,
                 const core::Clock& clock)
        : StartHooks(log, messages), messages_(messages), window_(window), programFolder_(std::move(programFolder)),
          clock_(clock)
    {
    }
    void setStatusBar(bool shown) override { window_.setStatusBarShown(shown); }
    // The hidden parameter console in its window, before the menu and the login.
    void runParameterConsole(core::Settings& settings) override;

    // The console's typed commands: the run's script host, known once the services are made.
    std::function<std::optional<QString>(const QString&)> runCommand;

private:
    core::MessageService& messages_;
    MainWindow& window_;
    QString programFolder_;
    const core::Clock& clock_;
};

class Program final : public core::MenuBar,
                      public core::LoginScreen,
                      public core::StartForm,
                      public core::ReindexScreen,
                      public core::PersonnelLink {
public:
    // `programFolder` is the current folder the program was started in.
    explicit Program(const QString& programFolder);

    // The process's exit code.
    int run();

    // `mmenu`: the seven pads; for now only "結束系統作業" under the last, which ends the run.
    void install() override;
    // `getpass`, the login screen.
    bool login() override;
    // `fmenuv5`, the start form, behind every screen in the workspace.
    void open() override;
    void runEventLoop() override;
    // `autondx` after a version change, before the menu and the login: every right.
    void runModal() override;
    // RZ from the payroll data folder (relative to the program folder) while 1:292 links it.
    std::optional<core::Message> linkPayrollPersonnel(const QString& folder) override;

private:
    bool openDatabase();
    // The screens' host and the catalogue, made once for the re-index or the menu, whichever comes first.
    void makeHost();
    void endRun();

    QString programFolder_;
    core::Settings settings_;
    core::SystemClock clock_;
    MainWindow window_;
    core::QtMessageService messages_;
    core::ChangeLog log_;
    ProgramHooks hooks_;
    core::Environment environment_;
    core::TempNames tempNames_;
    os::ProcessLauncher launcher_;
    mail::CurlSmtpTransport smtp_; // the run's one SMTP door, its password sealed with the user's key
    core::RunningSystem system_;
    std::unique_ptr<db::Database> database_;
    std::optional<core::WorkstationRegistry> registry_;
    std::optional<core::Services> services_;
    std::unique_ptr<admin::ConsoleState> startConsole_; // the parameter console's commands and tables
    framework::OpenScreens openScreens_;
    std::unique_ptr<framework::HostedScreenScripts> scripts_;
    std::optional<framework::ScreenHost> host_;
    QTranslator qtDialogTexts_; // Qt's own dialogs in the screens' language
    framework::ScreenCatalogue catalogue_;
    framework::PickWindows pickWindows_; // filled by the subsystems that own a pick window
    std::unique_ptr<shell::MainMenu> menu_;
    QPointer<shell::StartForm> startForm_;
};

} // namespace deruriro::app
