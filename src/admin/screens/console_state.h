// What the command console holds for the whole run, across its windows: the connection to the
// installation's database server (made at the first statement, with the installation's own values),
// the workspace of open tables and cursors, and the script host that runs the typed commands on it.
#pragma once
#include "admin/command_console.h"
#include "admin/rotating_backup.h"
#include "core/services.h"
#include "framework/screens/console_functions.h"
#include "framework/screens/screen_scripts.h"

#include <memory>

namespace deruriro::admin {

class ConsoleState {
public:
    // `driver` reaches the server (null: the installation has none); `serverConfigured` says whether
    // the installation names one.
    // The host's maintenance functions (the weekday backups) end the program through `end` (null:
    // the application's own end). The host also gets the `functions` the later subsystems handed
    // (null: none), each over this console's workspace.
    ConsoleState(core::Services& services, std::unique_ptr<core::SqlDriver> driver, bool serverConfigured,
                 std::chrono::milliseconds timeLimit = script::ScriptHost::kDefaultTimeLimit, EndService* end = nullptr,
                 const framework::ConsoleFunctions* functions = nullptr);
    ~ConsoleState();

    // Over the data folder's server setting: its server, user and database, the password from the
    // user's password file.
    static std::unique_ptr<ConsoleState> forInstallation(core::Services& services,
                                                         const framework::ConsoleFunctions* functions = nullptr);

    bool serverConfigured() const { return serverConfigured_; }
    script::DataWorkspace& workspace() { return workspace_; }
    core::SqlPassThrough& server() { return server_; }
    // The host of the typed commands, with the workspace's data functions.
    script::ScriptHost& host() { return host_; }
    // The parts of a console, the connection made when it is not yet.
    ConsoleParts parts();

private:
    // The pass-through's boxes, kept back while a query button sends its statement.
    class Messages final : public core::MessageService {
    public:
        explicit Messages(core::MessageService& to) : to_(to) {}
        int ask(const core::BoxRequest& box) override { return muted ? core::kOk : to_.ask(box); }
        void showStatus(const QString& text, bool wait) override { to_.showStatus(text, wait); }
        void clearStatus() override { to_.clearStatus(); }
        bool muted = false;

    private:
        core::MessageService& to_;
    };

    core::Services& services_;
    Messages messages_;
    std::unique_ptr<core::SqlDriver> driver_;
    bool serverConfigured_;
    core::SqlPassThrough server_;
    int connection_ = 0;
    script::DataWorkspace workspace_;
    framework::SettingsScriptServices scriptServices_;
    script::ScriptHost host_;
    ApplicationEnd applicationEnd_;
    EndService& end_;
};

} // namespace deruriro::admin
