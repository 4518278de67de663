// The adjustment windows `scr_<screen>` through which a site adapts a screen without a new release:
// edit the layout a report prints, edit the screen's start program, edit a report's export program,
// edit one of the screen's own programs (the attendance screen's line programs).
// Every window is one design; its members differ only in caption, entries and layouts, so each
// subsystem lists its members as data. A member names only files of its own under prg/ and rpt/:
// no path ever comes from what a person types.
#pragma once
#include "core/messages.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace deruriro::core {
class Settings;
}

namespace deruriro::framework {

enum class AdjustEntry {
    Report, // edit the member's report layout
    Screen, // edit and check the start program
    Export, // edit and check the report screen's export program
    Program, // edit and check the program the option itself names
};

// The entries' labels as most windows show them (the same in both languages).
inline const QString kReportEntryLabel = u"報表格式調整(Report)"_qs;
inline const QString kScreenEntryLabel = u"欄位名稱調整(Screen)"_qs;
inline const QString kExportEntryLabel = u"匯出程式調整(Export)"_qs;

struct AdjustOption {
    AdjustOption() = default;
    AdjustOption(AdjustEntry entry, QString label, QString program = {}, QString missingName = {})
        : entry(entry), label(std::move(label)), program(std::move(program)), missingName(std::move(missingName))
    {
    }

    AdjustEntry entry = AdjustEntry::Screen;
    QString label;
    // The Program entry's: its program's name in prg/ and what its missing-file message calls it.
    QString program;
    QString missingName;
};

// A box beside the option group that picks the layout of the report entry, as the report's own box
// of the same caption picks the printout; unticked at every opening.
struct AdjustLayoutBox {
    QString caption;
    QString layout; // edited while the box is ticked; the window's own layout otherwise
};

// An option group beside the entries, a copy of one of the report screen's own groups (print mode,
// order, half of the month): at its start option at every opening, never the report's current one.
struct AdjustLayoutGroup {
    QString caption;
    QStringList options;
    int start = 1;
};

// The report entry's layout from the options chosen in the window's groups (numbers from 1, in the
// groups' order) and the settings.
using AdjustLayoutChooser = std::function<QString(const std::vector<int>& chosen, const core::Settings& settings)>;

struct AdjustWindowDef {
    AdjustWindowDef() = default;
    AdjustWindowDef(QString name, QString screen, QString caption, std::vector<AdjustOption> options, QString layout,
                    std::optional<AdjustLayoutBox> layoutBox = std::nullopt)
        : name(std::move(name)), screen(std::move(screen)), caption(std::move(caption)), options(std::move(options)),
          layout(std::move(layout)), layoutBox(std::move(layoutBox))
    {
    }

    QString name;    // the window's own name, "scr_" + the adjusted screen's form name
    QString screen;  // the adjusted screen's form name
    QString caption;
    std::vector<AdjustOption> options; // as shown; the first is chosen at the start
    QString layout;  // the report entry's layout in rpt/; blank for a window without one
    std::optional<AdjustLayoutBox> layoutBox;
    // A report with more than one layout: the groups and the row's one choice among its layouts,
    // which then stands for `layout`.
    std::vector<AdjustLayoutGroup> layoutGroups;
    AdjustLayoutChooser chooseLayout;
};

// The program an entry edits: the window's own name for the screen entry (names compare without
// regard to case, so it is the very start program the adjusted screen runs), "ex_" + the report
// screen's name for the export entry; blank for the report entry.
QString adjustProgramName(const AdjustWindowDef& window, AdjustEntry entry, const QString& reportScreen);
// The same for an option of the window: a Program entry edits the program it names.
QString adjustProgramName(const AdjustWindowDef& window, const AdjustOption& option, const QString& reportScreen);

// The layout the report entry edits: the box's while it is ticked, else the window's own.
QString adjustLayout(const AdjustWindowDef& window, bool boxTicked);
// The layout the window's report entry edits: the row's choice from its groups where it has one.
QString adjustLayout(const AdjustWindowDef& window, bool boxTicked, const std::vector<int>& chosen,
                     const core::Settings& settings);
// The options the groups start at, as `chosen` for the window just opened.
std::vector<int> adjustGroupStarts(const AdjustWindowDef& window);

// A program as the program folder holds it, for messages: "prg/scr_dept.js".
QString shownProgramPath(const QString& name);

// The one form of "a file is not there": what the file is called + "(" + path + "),不存在".
core::Message missingFileMessage(const QString& fileName, const QString& path);

// What the window says when the program of its entry is not there; nothing is created then.
core::Message missingProgramMessage(AdjustEntry entry, const QString& shownPath);
core::Message missingProgramMessage(const AdjustOption& option, const QString& shownPath);

// Shown as the program editor closes, before the program is checked.
core::Message checkPrompt();

// The check's error, with its line ("prg/scr_dept.js:3: SyntaxError: …").
core::Message checkFailedMessage(const QString& error);


} // namespace deruriro::framework
