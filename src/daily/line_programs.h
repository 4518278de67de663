// The sites' line programs `prg/udfdayin1` .. `prg/udfdayin6`: the one table of their buttons, log
// notes and adjustment-window entries (the batch editor, the quick adjust and the adjustment window
// all read it), and the run of one over a screen's unsaved lines in the script host. A program sees
// the form as `ooKey`, the line view under its alias as a cursor (line_view_node.h), `lcSelect`
// holding that alias, and the decimals and pictures of the screen (`cMindec`, `cMinpic`, `cDaydec`,
// `cDaypic`, `cQtydec`, `cQtypic`, `cPridec`, `cPripic`, `cAmodec`, `cAmopic`) as texts. What it
// changes stays in the view for the screen's next save; a program that fails is undone whole.
#pragma once
#include "core/messages.h"
#include "daily/editor_options.h"
#include "platform/db/row_set.h"
#include "platform/script/script_host.h"

#include <QString>

#include <array>

namespace deruriro::daily {

// The texts a person reads are marked for translation and shown through lineProgramText.
struct LineProgram {
    QString button;            // the screen's button, `udf_dayin_1`
    const char* caption;       // its caption
    const char* toolTip;       // empty for none
    QString program;           // the program's name in the prg folder
    QString logNote;           // the change-log note of a press, stored as it stands
    const char* adjustCaption; // the adjustment window's entry that edits it
    const char* missingName;   // what a message calls the file when it is missing
};

inline constexpr int kLinePrograms = 6;
const std::array<LineProgram, kLinePrograms>& linePrograms();
// One of a program's marked texts in the language installed now.
QString lineProgramText(const char* text);

// A line program button pressed while the screen neither adds nor edits.
core::Message lineProgramStateMessage();

// The file of the program in the prg folder, found whatever the case of its name; when there is
// none, the path it would have and `exists` false.
QString lineProgramPath(const QString& prgFolder, const LineProgram& program, bool* exists = nullptr);
// The file's name + "(" + path + "),不存在": the program is not there.
core::Message missingProgramMessage(const LineProgram& program, const QString& path);
// "程式" + path + "編寫錯誤,請修正", then the line and the engine's words.
core::Message failedProgramMessage(const QString& path, const script::ScriptOutcome& outcome);

struct LineProgramRun {
    bool ran = false;
    core::Message message; // the box when it did not run or failed; no text after a clean run
};

// Runs the program over `lines`, reached by the program under `alias` (and named in `lcSelect`),
// with the form node as `ooKey` (may be null). A missing program runs nothing; a failing one has
// every change it made undone. The view is left on its first line.
LineProgramRun runLineProgram(script::ScriptHost& host, const QString& prgFolder, const LineProgram& program,
                              db::RowSet& lines, const QString& alias, script::ScriptNode* form,
                              const core::ProgramDecimals& decimals);

} // namespace deruriro::daily
