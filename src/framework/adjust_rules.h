// The adjustment windows `scr_<screen>` through which a site adapts a screen without a new release:
// edit the layout a report prints, edit the screen's start program, edit a report's export program.
// Every window is one design; its members differ only in caption, entries and layout, so each
// subsystem lists its members as data. A member names only files of its own under prg/ and rpt/:
// no path ever comes from what a person types.
#pragma once
#include "core/messages.h"

#include <QString>

#include <vector>

namespace deruriro::framework {

enum class AdjustEntry {
    Report, // edit the member's report layout
    Screen, // edit and check the start program
    Export, // edit and check the report screen's export program
};

// The entries' labels as most windows show them (the same in both languages).
inline const QString kReportEntryLabel = u"報表格式調整(Report)"_qs;
inline const QString kScreenEntryLabel = u"欄位名稱調整(Screen)"_qs;
inline const QString kExportEntryLabel = u"匯出程式調整(Export)"_qs;

struct AdjustOption {
    AdjustEntry entry = AdjustEntry::Screen;
    QString label;
};

struct AdjustWindowDef {
    QString name;    // the window's own name, "scr_" + the adjusted screen's form name
    QString screen;  // the adjusted screen's form name
    QString caption;
    std::vector<AdjustOption> options; // one to three, as shown; the first is chosen at the start
    QString layout;  // the report entry's layout in rpt/; blank for a window without one
};

// The program an entry edits: the window's own name for the screen entry (names compare without
// regard to case, so it is the very start program the adjusted screen runs), "ex_" + the report
// screen's name for the export entry; blank for the report entry.
QString adjustProgramName(const AdjustWindowDef& window, AdjustEntry entry, const QString& reportScreen);

// A program as the program folder holds it, for messages: "prg/scr_dept.js".
QString shownProgramPath(const QString& name);

// What the window says when the program of its entry is not there; nothing is created then.
core::Message missingProgramMessage(AdjustEntry entry, const QString& shownPath);

// Shown as the program editor closes, before the program is checked.
core::Message checkPrompt();

// The check's error, with its line ("prg/scr_dept.js:3: SyntaxError: …").
core::Message checkFailedMessage(const QString& error);


} // namespace deruriro::framework
