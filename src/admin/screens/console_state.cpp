#include "admin/screens/console_state.h"

#include "platform/db/server_setting.h"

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
        return driver_->connect(server, database, {}, {});
    }
    QStringList browseServers() override { return driver_->browseServers(); }

private:
    std::unique_ptr<core::SqlDriver> driver_;
};

} // namespace

ConsoleState::ConsoleState(core::Services& services, std::unique_ptr<core::SqlDriver> driver, bool serverConfigured,
                           std::chrono::milliseconds timeLimit, EndService* end)
    : services_(services), messages_(services.messages), driver_(std::move(driver)),
      serverConfigured_(serverConfigured), server_(services.settings, messages_, driver_.get()),
      workspace_(services.database, services.environment.programFolder()), scriptServices_(services),
      host_(scriptServices_, timeLimit, &workspace_), end_(end ? *end : applicationEnd_)
{
    const auto backup = [this](bool (*run)(const RotatingBackupParts&)) {
        return [this, run](const QVariantList&) -> QVariant {
            return run({services_.settings, services_.messages, services_.clock, services_.database,
                        services_.environment.programFolder(), end_, {}});
        };
    };
    host_.addFunction(u"backup7"_qs, backup(&backup7));
    host_.addFunction(u"backupcld"_qs, backup(&backupcld));
}

ConsoleState::~ConsoleState() = default;

std::unique_ptr<ConsoleState> ConsoleState::forInstallation(core::Services& services)
{
    auto setting = db::readServerSetting(QDir(services.environment.programFolder()).filePath(u"data"_qs));
    if (!setting || !*setting)
        return std::make_unique<ConsoleState>(services, nullptr, false);
    return std::make_unique<ConsoleState>(
        services, std::make_unique<InstallationDriver>(core::libpqDriver(**setting)), true);
}

ConsoleParts ConsoleState::parts()
{
    if (connection_ == 0 && driver_)
        connection_ = server_.getcnt({}, {});
    return {services_.settings, services_.messages, server_, connection_, workspace_, host_, services_.tempNames,
            services_.environment.folders().temp, [this](bool muted) { messages_.muted = muted; }};
}

} // namespace deruriro::admin
