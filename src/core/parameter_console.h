// The hidden parameter console `zvtool`, run by the start when the program folder holds its marker:
// single characters of the settings strings, a public setting by name, the temporary folder, typed
// commands, a connection test to a database server and the version. It talks through a terminal of
// 20 rows by 70 columns (a window on screen, a script in tests); every change writes the whole
// settings file at once. The connection test's password goes to the driver and nowhere else.
#pragma once
#include "core/clock.h"
#include "core/message_service.h"
#include "core/settings.h"
#include "core/sql_passthrough.h"
#include "platform/mail/sealed_secret.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace deruriro::core {

// A character-cell terminal. Rows and columns count from 0; columns count Big5 bytes, as the cells
// of a console do (a Chinese character takes two).
class ConsoleTerminal {
public:
    virtual ~ConsoleTerminal() = default;
    static constexpr int kRows = 20;
    static constexpr int kColumns = 70;

    virtual void setTitle(const QString& title) = 0;
    virtual void clear() = 0;
    virtual void write(int row, int column, const QString& text) = 0;
    // Shows the prompt at the place, then an input right after it holding `offered`, taking up to
    // `length` characters and showing `width` of them at a time, the typed ones hidden when
    // `masked`. The answer as typed; nothing when the terminal was closed.
    virtual std::optional<QString> ask(int row, int column, const QString& prompt, const QString& offered, int length,
                                       int width, bool masked = false) = 0;
};

struct ParameterConsoleParts {
    Settings& settings;
    MessageService& messages;
    const Clock& clock;
    ConsoleTerminal& terminal;
    QString settingsFile;
    // Option C: runs a command of the script language; the error with its line, or nothing.
    std::function<std::optional<QString>(const QString& command)> runCommand;
    SqlDriver* driver = nullptr;  // option J; null: no connection can be made
    QString offeredDatabase;      // the name option J offers
    // Seals the SMTP password typed for `_xsmtppwd`, which is stored only sealed; without it the
    // password cannot be set here.
    std::function<mail::SecretResult(const QString& clear)> sealPassword = {};
};

class ParameterConsole {
    Q_DECLARE_TR_FUNCTIONS(core::ParameterConsole)
public:
    explicit ParameterConsole(ParameterConsoleParts parts);
    ~ParameterConsole();

    // Until 0, a blank setting name or a blank server name, or the terminal closes.
    void run();

    // The connection the test made, kept for the rest of the run (`_xconnectionid` names it).
    SqlConnection* connection() const { return connection_.get(); }

private:
    enum class Next { Menu, Leave };
    void showMenu();
    Next act(QChar key);
    Next setMarkCharacter(QChar key);
    Next setVariable();
    Next setMailPassword();
    Next runCommands();
    Next setTempFolder();
    Next testConnection();
    Next choosePages();
    bool save();
    void tell(const QString& text);

    ParameterConsoleParts p_;
    std::unique_ptr<SqlConnection> connection_;
};

} // namespace deruriro::core
