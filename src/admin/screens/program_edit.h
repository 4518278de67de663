// Editing a site's program from an administration screen: the program editor of the adjustment
// windows, then, once it closes, "S請按確定鈕開始編譯程式!" and the compile (the script host's syntax
// check, its first error with its line). The editor is a function so that tests answer it.
#pragma once
#include "framework/screens/std_screen.h"

#include <functional>

namespace deruriro::admin {

// Opens `file` (shown to the person as `shown`) modally over the screen; whether it opened.
using ProgramEditor = std::function<bool(framework::StdScreen& over, const QString& file, const QString& shown)>;

// framework::editProgram, the editor every adjustment window uses.
ProgramEditor standardProgramEditor();

// Edits the file and checks it as it is on disk after the editor closed.
void editAndCheck(framework::StdScreen& screen, const ProgramEditor& editor, const QString& file,
                  const QString& shown);

} // namespace deruriro::admin
