/*
 * Runs a program editor and then checks the syntax of what it left on disk, reporting only a
 * failure.
 */
#include "admin/screens/program_edit.h"

#include "core/messages.h"
#include "framework/adjust_rules.h"
#include "framework/screens/text_editor.h"
#include "platform/script/script_host.h"

#include <QFileInfo>

namespace deruriro::admin {

ProgramEditor standardProgramEditor() { return framework::editProgram; }

void editAndCheck(framework::StdScreen& screen, const ProgramEditor& editor, const QString& file,
                  const QString& shown)
{
    // An empty editor function and an editor that did not open end here alike, before the compile
    // prompt is shown.
    if (!editor || !editor(screen, file, shown))
        return;
    core::Services& services = screen.services();
    core::msgbox(services.messages, framework::checkPrompt());
    // A new program the person closed without saving has nothing to compile.
    if (!screen.host().scripts || !QFileInfo::exists(file))
        return;
    QString source;
    // The text is read back from disk, so unsaved typing is not checked. A file that cannot be
    // read is reported through the same message as a syntax error.
    const script::ScriptOutcome read = script::ScriptHost::readProgram(file, source);
    const std::optional<QString> error =
        read.ok() ? screen.host().scripts->check(source, shown) : std::optional(read.describe());
    if (error)
        core::msgbox(services.messages, framework::checkFailedMessage(*error));
}

} // namespace deruriro::admin
