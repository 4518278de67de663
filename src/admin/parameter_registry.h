// The registry of the system parameter screen: one table of every control of its four pages (the
// page and the cell it stands in, its label as shown, the settings catalogue's entry it edits, whose
// set, position, width and kind it takes, and its options), from which the pages are laid out,
// loaded and saved. The encodings of a position by the kind of its control live here and nowhere
// else, so a position read back shows what was saved.
#pragma once
#include "core/mark_catalogue.h"
#include "core/settings.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace deruriro::admin {

enum class ControlKind {
    Options,     // an option group: one digit, the index of the chosen option counted from '0'
    Spinner,     // one digit, 0 to `maximum`
    Check,       // "1" checked, "0" not
    Text,        // `width` positions: the entry without surrounding blanks, padded or cut
    PayrollPath, // the payroll data folder: its first 10 bytes at 1:320(10), the next 20 at 2:20(20)
    TempFolder,  // `_xtemppath`, shown in 30 positions and stored with a final backslash
    Colour,      // the colour setting it names (`setting`): a swatch and the button that opens the colour dialog
    Counter,     // a counter field of the one `SEQNO1` record, written as its box is left
    Caption,     // a label only: column heads, notes, the fixed clock layout
};

enum ControlFlag : unsigned {
    NoFlag = 0,
    YearDigits = 1,     // refuses to be left holding anything but "2" or "4"
    ApprovalForced = 2, // while the approval module is on, any change by the user chooses "是"
};

struct ParamControl {
    int page = 1;        // 1 to 4
    int section = 0;     // the group of the page it stands in (see sectionPlaces)
    int row = 0;         // within its section
    int column = 0;      // of its label; the control stands in the column after it
    int columnSpan = 1;  // of a caption
    QString label;       // as the page shows it; the text of a caption
    QChar set;           // the entry's '1', '2' or '3'; null for the kinds that are no position
    int position = 0;
    int width = 1;       // Big5 bytes
    ControlKind kind = ControlKind::Caption;
    QStringList options; // option captions in order; the first stores "0"
    QString note;        // shown after the control ("小時", "位(0..3)", "(最多25個字)")
    int maximum = 9;     // the largest value a spinner takes
    QString blankShows;  // shown instead of a blank stored text
    QString field;       // a counter's field of `SEQNO1`
    QString setting;     // a colour's public setting: `_xformrgb`, `_xsaturdaycolor`, `_xsundaycolor`
    unsigned flags = NoFlag;

    // The object name of the control on the page: "m1_31" for 1:31, "temppath", a colour's
    // setting without its "_x" ("formrgb"), the counter's field; empty for a caption.
    QString name() const;
    bool isPosition() const;
};

// A titled group of controls and where it stands on its page (row and column of the page's grid).
struct SectionPlace {
    int page;
    int section;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
    QString title; // empty: no frame
};

// Every control of the four pages, page by page, each page's rows in order.
const std::vector<ParamControl>& parameterControls();

// A control at that place editing a catalogue entry: its set, position, width and kind are the
// entry's; `options` (separated by '|') make it an option group. Texts are given as shown.
ParamControl markControl(int page, int row, int column, const QString& label, core::Mark mark,
                         const QString& options = {});
// A colour control of a public colour setting.
ParamControl colourControl(int page, int row, int column, const QString& label, const QString& setting);
// Both in the language installed now.
std::vector<SectionPlace> sectionPlaces();
// The control of that object name; null for none.
const ParamControl* controlNamed(QStringView name);

// What a control holds on the page: the option index, the spinner's value or 1 for a checked box
// (`number`), or the text of a box (`text`).
struct Entry {
    int number = 0;
    QString text;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// The stored characters of a position; set 1 is `_xsysmark`.
QString storedAt(const core::Settings& settings, QChar set, int position, int width);

// --- the encodings of a position by the kind of its control
// An option group: the option numbered by the digit; a blank, a character that is no digit or a
// digit with no option of its own selects the first option, as every reader takes it for the first.
int optionShown(QStringView stored, int options);
// A spinner: the value of the digit, a blank or a character that is no digit 0, a larger value
// the spinner's largest.
int spinnerShown(QStringView stored, int maximum);
bool checkShown(QStringView stored);
// A text box: the `width` stored positions without their trailing blanks, so the caret goes after
// the text and typing is taken up to the width.
QString textShown(QStringView stored, int width);
// What a save puts at the position of a control of one of the four kinds. Text is given as
// entered: setMark brings it to its width.
QString encoded(const ParamControl& control, const Entry& entry);

// --- the payroll data folder
// Shown when both parts are blank: a folder from the root of the drive, the payroll application's
// folder and its data folder.
inline constexpr auto kDefaultPayrollFolder = u"\\PAYROLL\\DATA\\";
// The entry without surrounding blanks split by Big5 bytes: the first part the longest start that
// fits in 10 bytes without splitting a character, the second the rest. `fits` is false when the
// rest is wider than the 20 positions of the second part.
struct PayrollPathParts {
    QString first;
    QString second;
    bool fits = true;
};
PayrollPathParts splitPayrollPath(QStringView entry);
// The two stored parts without their blanks, joined; the default folder when both are blank.
QString payrollPathShown(const core::Settings& settings);

// Whether the approval module is on (5:2 '1'): the outside-work option then stays on "是".
bool approvalModuleOn(const core::Settings& settings);

} // namespace deruriro::admin
