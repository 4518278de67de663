/*
 * Runs export programs in the script host and starts the desktop opener, passing each outcome back
 * as the return value.
 */
#include "output/program_services.h"

#include <QProcess>

namespace deruriro::output {

std::optional<QString> HostedExportPrograms::run(const QString& file, const WorkTable&)
{
    const script::ScriptOutcome outcome = host_.runFile(file);
    if (outcome.ok())
        return std::nullopt;
    return outcome.describe();
}

DesktopOpener::DesktopOpener(Start start) : start_(std::move(start))
{
    // Calling an empty std::function throws std::bad_function_call, so open() needs this default.
    if (!start_)
        start_ = [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
        };
}

bool DesktopOpener::open(const QString& path) { return start_(u"xdg-open"_qs, {path}); }

} // namespace deruriro::output
