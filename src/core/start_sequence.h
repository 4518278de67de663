// The program's start and end: `Init` with 1, the operating-system and identity checks, the search
// path, the main window, the change-log archive, the re-index after a version change, the menu bar,
// the login, the start form and the event loop, then the end sequence with `Init` with 0. Every
// screen and the machine are reached through the small interfaces below, so each way the program
// can end is reached in a test by what the fakes answer. Nothing here writes the settings file but
// the re-index after a version change.
#pragma once
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/workstation_registry.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace deruriro::core {

// The program id a settings file of this program carries after its two leading characters.
inline constexpr auto kProgramId = "KAVRO_V60";

// The main window as the start dresses it and the end undresses it.
class StartWindow {
public:
    virtual ~StartWindow() = default;
    // The title, the icon and background pictures (which may be missing), shown maximised as the
    // frame of the screens, without a close box.
    virtual void present(const QString& title, const QString& iconPath, const QString& backgroundPath) = 0;
    // The end: the standard menu bar back, title, icon and background cleared.
    virtual void clear() = 0;
};

// `mmenu`: installs the menu bar and returns at once.
class MenuBar {
public:
    virtual ~MenuBar() = default;
    virtual void install() = 0;
};

// `getpass`: true after a login, false when the user gives up.
class LoginScreen {
public:
    virtual ~LoginScreen() = default;
    virtual bool login() = 0;
};

// `fmenuv5` and the one event loop, which returns when something ends the run.
class StartForm {
public:
    virtual ~StartForm() = default;
    virtual void open() = 0;
    virtual void runEventLoop() = 0;
};

// `autondx`, opened without a menu position; returns when the user has closed it.
class ReindexScreen {
public:
    virtual ~ReindexScreen() = default;
    virtual void runModal() = 0;
};

// The operating system's version text ("Windows 6.01" on the systems the check was written for).
class OperatingSystem {
public:
    virtual ~OperatingSystem() = default;
    virtual QString versionText() const = 0;
};

// The running system's text: the kernel's name, a blank, its major version, a point and its minor
// version in two digits ("Linux 6.01"). A Linux text always sorts below "WINDOWS 6.02", so the
// check passes it; it refuses only the Windows versions it was written to refuse.
class RunningSystem final : public OperatingSystem {
public:
    QString versionText() const override;
};
QString systemVersionText(const QString& kernelType, const QString& kernelVersion);

// What the program's hooks into `Init` need of the start's services: the change-log check, whose
// failure is shown and never stops the start (the log only records; the program works without it).
class StartHooks : public EnvironmentHooks {
public:
    StartHooks(ChangeLog& log, MessageService& messages) : log_(log), messages_(messages) {}
    void checkChangeLog(Settings& settings) override;
    void loadKeyboardLayouts() override;

private:
    ChangeLog& log_;
    MessageService& messages_;
};

// The personnel database of the payroll application attached in place of the program's own, while
// setting 1:292 links them.
class PersonnelLink {
public:
    virtual ~PersonnelLink() = default;
    // RZ from the payroll data folder; the message to show when it could not be.
    virtual std::optional<Message> linkPayrollPersonnel(const QString& folder) = 0;
};

struct StartParts {
    StartWindow& window;
    MenuBar& menuBar;
    LoginScreen& login;
    StartForm& startForm;
    ReindexScreen& reindex;
    const OperatingSystem& system;
    // The run enters the workstation registry after the login and leaves it in the end sequence.
    RunPresence* presence = nullptr;
    // Asked for RZ from the payroll data folder as the search path is set, when 1:292 links them.
    PersonnelLink* personnel = nullptr;
};

enum class StartOutcome {
    ParameterConsole, // `sysinit.exe`: the console ran instead of the program
    SystemRefused,    // the operating system is newer than the program accepts
    IdentityRefused,  // the settings file is not this program's (or holds nothing)
    ReindexDeclined,  // a version change the user did not confirm
    LoginGivenUp,     // the end sequence ran; the start form was never shown
    Ended,            // the event loop ended; the end sequence ran
};

// Whether the end sequence ran; every other outcome ends the program at once, saving nothing.
bool endSequenceRan(StartOutcome outcome);

// The operating-system check: the text without its blanks around, in upper case, above
// "WINDOWS 6.02" as text.
bool systemRefused(const QString& versionText);
// The identity check: `_xprogram` from its third character on, without blanks around, is the id.
bool identityAccepted(const QString& program);
// `_xsyspath` as the start leaves it: a value of at most 11 bytes without its blanks around gives
// way to the full list.
QString normalisedSysPath(const QString& stored);
// The payroll data folder while the personnel data are linked (1:292 '1'): 1:320(10) and 2:20(20)
// without their blanks, backslashes read as separators; empty when not linked or not given.
QString payrollDataFolder(const Settings& settings);
// The search path: the tools folders, the folders of `_xsyspath`, then the payroll data folder
// when the personnel data are linked (1:292 '1') and one is given. Commas and semicolons both
// separate; backslashes read as separators.
QStringList searchPath(const Settings& settings, const QString& toolsFolder);
// The main window's title, in the English mode as well.
QString mainWindowTitle(const Settings& settings);

class StartSequence {
    Q_DECLARE_TR_FUNCTIONS(core::StartSequence)
public:
    // `toolsFolder` is the shared tools folder (pictures, default layouts) installed beside the
    // program. The environment's hooks are the program's (a StartHooks over `log`).
    StartSequence(Settings& settings, Environment& environment, MessageService& messages, ChangeLog& log,
                  const Clock& clock, StartParts parts, QString toolsFolder);

    // The whole run, from `Init` with 1 to the end sequence or to the step that ends it at once.
    StartOutcome run();

    // The folders in which programs, forms, layouts and pictures are looked up by bare name, set
    // by the start.
    const QStringList& searchPath() const { return searchPath_; }

private:
    int say(const Message& message);
    int say(MessageKind kind, const QString& text);
    void linkPayrollPersonnel();
    void archiveLog();
    // false when the user declined the re-index.
    bool reindexAfterVersionChange();
    void endSequence();

    Settings& settings_;
    Environment& environment_;
    MessageService& messages_;
    ChangeLog& log_;
    const Clock& clock_;
    StartParts parts_;
    QString toolsFolder_;
    QStringList searchPath_;
};

} // namespace deruriro::core
