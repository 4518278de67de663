// The sites' programs on screens: a screen's start program and the commands of its right-click
// entries run in the one script host of the run, with the screen's form bound as `ooKey` and the
// settings reads and message box of the run's services.
#pragma once
#include "core/services.h"
#include "framework/screens/std_screen.h"
#include "platform/script/script_host.h"

#include <chrono>

namespace deruriro::framework {

// The script host's view of the run's settings and message box.
class SettingsScriptServices final : public script::ScriptServices {
public:
    explicit SettingsScriptServices(core::Services& services) : services_(services) {}
    QString getmark(int position, int width) const override;
    QString get2mark(int position, int width) const override;
    QString getNmark(const QString& set, int position, int width) const override;
    std::optional<QVariant> setting(const QString& name) const override;
    bool english() const override { return services_.settings.isEnglish(); }
    int msgbox(const QString& text) override;

private:
    core::Services& services_;
};

class HostedScreenScripts final : public ScreenScripts {
public:
    HostedScreenScripts(core::Services& services,
                        std::chrono::milliseconds timeLimit = script::ScriptHost::kDefaultTimeLimit);

    std::optional<QString> runStartProgram(const QString& file, QObject* screen) override;
    std::optional<QString> runCommand(const QString& command, QObject* screen) override;
    std::optional<QString> check(const QString& source, const QString& fileName) override;

private:
    std::optional<QString> runOn(QObject* screen, const std::function<script::ScriptOutcome(const std::vector<script::NodeBinding>&)>& run);

    SettingsScriptServices services_;
    script::ScriptHost host_;
};

} // namespace deruriro::framework
