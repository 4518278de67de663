/*
 * Links the script host to the settings, messages and screens. A start program or command goes
 * through runOn, which binds the screen's form as a script node, runs the script and turns the
 * outcome into an optional error text. While it runs, the script reads settings and shows messages
 * through SettingsScriptServices.
 */
#include "framework/screens/screen_scripts.h"

#include "core/messages.h"
#include "framework/screens/widget_script_node.h"

namespace deruriro::framework {

QString SettingsScriptServices::getmark(int position, int width) const { return services_.settings.getmark(position, width); }
QString SettingsScriptServices::get2mark(int position, int width) const { return services_.settings.get2mark(position, width); }
QString SettingsScriptServices::getNmark(const QString& set, int position, int width) const
{
    return services_.settings.getNmark(set, position, width);
}

// The value is handed over as the variant type that matches its setting type. A table, or a
// setting with no value, gives nullopt, which differs from a blank date's empty text.
std::optional<QVariant> SettingsScriptServices::setting(const QString& name) const
{
    const core::SettingValue& v = services_.settings.value(name);
    switch (v.type()) {
    case core::SettingType::Text: return QVariant(v.toText());
    case core::SettingType::Number: return QVariant(v.toNumber());
    case core::SettingType::Logical: return QVariant(v.toLogical());
    // A date as its yyyymmdd text, blank for the blank date.
    case core::SettingType::Date: return QVariant(v.toDate().isValid() ? v.toDate().toString(u"yyyyMMdd") : QString());
    case core::SettingType::None:
    case core::SettingType::Table: return std::nullopt;
    }
    return std::nullopt;
}

int SettingsScriptServices::msgbox(const QString& text)
{
    return core::msgbox(services_.messages, core::parseMessage(text)); // a site's program writes the kind letter in front
}

// The host is built on the services_ member, so services_ has to stay declared before host_ in the
// class.
HostedScreenScripts::HostedScreenScripts(core::Services& services, std::chrono::milliseconds timeLimit)
    : services_(services), host_(services_, timeLimit)
{
}

// Nullopt means success, and a text describes the failure. An object that is not a StdScreen is
// bound itself, with units of 1 by 1.
std::optional<QString> HostedScreenScripts::runOn(
    QObject* screen, const std::function<script::ScriptOutcome(const std::vector<script::NodeBinding>&)>& run)
{
    auto* base = qobject_cast<StdScreen*>(screen);
    QObject* form = base ? static_cast<QObject*>(base->form()) : screen;
    const CharUnits units = base ? base->units() : CharUnits(1, 1);
    // The node lives on the stack and is bound by address, so it is valid just for the length of
    // this run.
    WidgetScriptNode ooKey(form, units, screen);
    const script::ScriptOutcome outcome = run({{u"ooKey"_qs, &ooKey}});
    if (outcome.ok())
        return std::nullopt;
    return outcome.describe();
}

std::optional<QString> HostedScreenScripts::runStartProgram(const QString& file, QObject* screen)
{
    return runOn(screen, [&](const auto& nodes) { return host_.runFile(file, nodes); });
}

std::optional<QString> HostedScreenScripts::runCommand(const QString& command, QObject* screen)
{
    return runOn(screen, [&](const auto& nodes) { return host_.run(command, u"command"_qs, nodes); });
}

std::optional<QString> HostedScreenScripts::check(const QString& source, const QString& fileName)
{
    const script::ScriptOutcome outcome = host_.check(source, fileName);
    if (outcome.ok())
        return std::nullopt;
    return outcome.describe();
}

} // namespace deruriro::framework
