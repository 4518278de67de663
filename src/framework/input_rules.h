// What the framework's inputs decide, without a widget: when an input may take the focus, what the
// framework's function keys do, what a text input selects as it is entered, which picker a
// double-click opens and what a chosen phrase makes of the text, and when the keyboard layout
// switches. The widgets and the one gate that applies these rules sit in framework/screens.
#pragma once
#include "core/settings.h"
#include "framework/record_states.h"
#include "platform/db/schema_def.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace deruriro::framework {

// `When`: an input takes the focus only while its screen adds or edits; the record's own key
// (`pmainkey`) only while adding, since an edited record keeps its key.
bool mayEnter(ScreenState state, bool recordKey = false);

// The framework key handler: F3 presses the toolbar's save button and F4 its undo button (each
// only while it is enabled), F5 to F12 focus the objects the screen names, F2 opens the pick
// window of a lookup input. Every other key is the platform's; none is swallowed.
enum class KeyCommand { None, Save, Undo, Focus, Pick };

struct FrameworkKey {
    KeyCommand command = KeyCommand::None;
    int functionKey = 0; // 5 .. 12 for Focus
};

// `key` is a Qt::Key; `lookup` says whether the input is a lookup input (F2).
FrameworkKey frameworkKey(int key, bool lookup);
// The screen property naming what F<n> focuses: "pfocus_f5" .. "pfocus_f12".
QByteArray focusPropertyName(int functionKey);
// The access key of the toolbar button a command presses: 'S' save, 'U' undo; none for the others.
std::optional<QChar> toolbarAccessKey(KeyCommand command);

// `GotFocus`: a value empty for its type (a blank text, a number 0, a blank date) is selected whole
// as the input is entered, so the first key typed replaces it ("5", not "50" or "05"). `type` is
// the bound field's; an input bound to nothing holds text.
bool selectsAllOnEntry(const QString& text, std::optional<db::FieldType> type);

// `DblClick`: the first picker switched on decides, phrase before calendar before photo before
// spreadsheet.
enum class Picker { None, Phrase, Calendar, Photo, Spreadsheet };

struct PickerSwitches {
    bool phrase = false;      // `penablephrase`
    bool calendar = false;    // `penablecalendar`
    bool photo = false;       // `penablephoto`
    bool spreadsheet = false; // `penableexcel`
};

Picker doubleClickPicker(const PickerSwitches& switches);

// The text the phrase picker is handed: the input's text without surrounding blanks.
QString phraseRequestText(const QString& text);
// The text once a phrase is chosen: the input's text without surrounding blanks, then the phrase,
// with no separator; the phrase itself loses its surrounding blanks unless `keepPhrase` (the memo
// input appends it as the window gave it).
QString withPhrase(const QString& text, const QString& phrase, bool keepPhrase);

// The keyboard layouts an input switches between: the phonetic input of Chinese (Taiwan) while it
// has the focus, US English again when it is left.
inline constexpr std::uint32_t kPhoneticLayout = 0x04040404;
inline constexpr std::uint32_t kEnglishLayout = 0x04090409;
// Whether an input switches layouts: setting 0:129 is '!' and its `pimemode7` is on.
bool switchesLayout(const core::Settings& settings, bool pimemode7);

} // namespace deruriro::framework
