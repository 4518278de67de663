/*
 * Holds what the command console keeps between its windows: the server connection, the workspace
 * and the script host, whose functions are registered once in the constructor. Scripts reach the
 * backups, the table repairs and the functions handed in through small adapters that turn a list
 * of variants into typed arguments. forInstallation() decides from the installation's setting
 * whether there is a server driver, and parts() connects when first needed and lends everything to
 * a console for one action.
 */
#include "admin/screens/console_state.h"

#include "admin/table_repair.h"
#include "platform/db/server_setting.h"

#include <QFileDialog>

#include <QDir>

namespace deruriro::admin {
namespace {

// The installation's server as its setting names it: the login name and password of the program
// are not the server's, so they never reach it.
class InstallationDriver final : public core::SqlDriver {
public:
    explicit InstallationDriver(std::unique_ptr<core::SqlDriver> driver) : driver_(std::move(driver)) {}
    db::Result<std::unique_ptr<core::SqlConnection>> connect(const QString& server, const QString& database,
                                                             const QString&, const QString&) override
    {
        // Passes on server and database but empty texts for the login name and password, whatever
        // the caller gave.
        return driver_->connect(server, database, {}, {});
    }
    QStringList browseServers() override { return driver_->browseServers(); }

private:
    std::unique_ptr<core::SqlDriver> driver_;
};

} // namespace

// Without a driver the server part gets a null pointer and parts() never tries to connect. When no
// end service is given, the state's own applicationEnd_ is used.
ConsoleState::ConsoleState(core::Services& services, std::unique_ptr<core::SqlDriver> driver, bool serverConfigured,
                           std::chrono::milliseconds timeLimit, EndService* end,
                           const framework::ConsoleFunctions* functions)
    : services_(services), messages_(services.messages), driver_(std::move(driver)),
      serverConfigured_(serverConfigured), server_(services.settings, messages_, driver_.get()),
      workspace_(services.database, services.environment.programFolder()), scriptServices_(services),
      host_(scriptServices_, timeLimit, &workspace_), end_(end ? *end : applicationEnd_)
{
    // Wraps either backup in a function for the script host. The parts are put together at each
    // call, so settings and program folder are those of that moment, and the script's arguments
    // are ignored.
    const auto backup = [this](bool (*run)(const RotatingBackupParts&)) {
        return [this, run](const QVariantList&) -> QVariant {
            return run({services_.settings, services_.messages, services_.clock, services_.database,
                        services_.environment.programFolder(), end_, {}});
        };
    };
    host_.addFunction(u"backup7"_qs, backup(&backup7));
    host_.addFunction(u"backupcld"_qs, backup(&backupcld));

    // The table repairs; bytes travel as texts of characters 0 to 255, as the helpers' callers use them.
    const auto text = [](const QVariantList& a, int i) { return a.value(i).toString(); };
    // Each character becomes one byte, so only characters up to 255 survive. A missing argument
    // gives an empty array, since value() answers an invalid variant past the end of the list.
    const auto bytes = [](const QVariantList& a, int i) { return a.value(i).toString().toLatin1(); };
    // A missing argument or one that is no number gives the fallback: a script calling FixTable
    // with a path alone passes 0 and 0 for the two numbers.
    const auto number = [](const QVariantList& a, int i, int otherwise) {
        bool ok = false;
        const int n = a.value(i).toInt(&ok);
        return ok ? n : otherwise;
    };
    host_.addFunction(u"UFIXDBF"_qs, [text](const QVariantList& a) -> QVariant { return UFIXDBF(text(a, 0)); });
    host_.addFunction(u"UFIXFPT"_qs, [text](const QVariantList& a) -> QVariant { return UFIXFPT(text(a, 0)); });
    host_.addFunction(u"FixTable"_qs, [this, text, number](const QVariantList& a) -> QVariant {
        // The repair asks for a file through this callback, which uses only the title; a cancelled
        // dialog answers an empty path.
        FixTableParts parts{services_.messages,
                            [](const QString& title, const QString&, const QString&) {
                                return QFileDialog::getOpenFileName(nullptr, title);
                            }};
        return FixTable(parts, text(a, 0), number(a, 1, 0), number(a, 2, 0));
    });
    host_.addFunction(u"Dec2Word"_qs, [number](const QVariantList& a) -> QVariant {
        // Latin-1 maps each byte to the character of the same number, the reverse of the bytes
        // helper, so the result can be given to Word2Dec again.
        return QString::fromLatin1(Dec2Word(number(a, 0, 0)));
    });
    host_.addFunction(u"Word2Dec"_qs, [bytes](const QVariantList& a) -> QVariant { return Word2Dec(bytes(a, 0)); });
    host_.addFunction(u"UnMSBLSB"_qs, [bytes](const QVariantList& a) -> QVariant {
        return double(UnMSBLSB(bytes(a, 0)));
    });
    host_.addFunction(u"ToMSBLSB"_qs, [number](const QVariantList& a) -> QVariant {
        // The value is read as signed and then converted, so -1 becomes 18446744073709551615. The
        // second argument falls back to 1.
        return QString::fromLatin1(ToMSBLSB(quint64(a.value(0).toLongLong()), number(a, 1, 1)));
    });
    host_.addFunction(u"errHandler"_qs, [this, text](const QVariantList& a) -> QVariant {
        errHandler(services_.messages, text(a, 0), text(a, 1), text(a, 2), text(a, 3), text(a, 4));
        return {};
    });

    // Added after the built-in functions. Each closure keeps its own copy of the function and
    // passes it this state's workspace ahead of the script's arguments.
    if (functions)
        for (const auto& [name, function] : functions->all())
            host_.addFunction(name, [this, function](const QVariantList& a) { return function(workspace_, a); });
}

ConsoleState::~ConsoleState() = default;

std::unique_ptr<ConsoleState> ConsoleState::forInstallation(core::Services& services,
                                                           const framework::ConsoleFunctions* functions)
{
    auto setting = db::readServerSetting(QDir(services.environment.programFolder()).filePath(u"data"_qs));
    // A setting that cannot be read and one that names no server both lead to a console without a
    // driver, whose local part still works.
    if (!setting || !*setting)
        return std::make_unique<ConsoleState>(services, nullptr, false, script::ScriptHost::kDefaultTimeLimit,
                                              nullptr, functions);
    return std::make_unique<ConsoleState>(services,
                                          std::make_unique<InstallationDriver>(core::libpqDriver(**setting)), true,
                                          script::ScriptHost::kDefaultTimeLimit, nullptr, functions);
}

ConsoleParts ConsoleState::parts()
{
    // Connects at the first action rather than when the console opens. While the number is still 0
    // each call tries again; once it is not, the same connection serves the later actions and
    // windows.
    if (connection_ == 0 && driver_)
        connection_ = server_.getcnt({}, {});
    // Most of these parts refer to objects in this state, and the last one switches its messages
    // on and off, so they must not be used after the state is gone.
    return {services_.settings, services_.messages, server_, connection_, workspace_, host_, services_.tempNames,
            services_.environment.folders().temp, [this](bool muted) { messages_.muted = muted; }};
}

} // namespace deruriro::admin
