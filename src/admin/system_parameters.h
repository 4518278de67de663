// The system parameters as the parameter screen edits them: every control's entry loaded from its
// position, and the save that checks the placeholder time first and only then writes the settings
// strings, the temporary folder, the form colour and the settings file, in that order. A refused
// or failed save leaves the settings in memory and the file as they were.
#pragma once
#include "admin/parameter_registry.h"
#include "core/message_service.h"
#include "core/settings_file.h"

#include <QHash>

#include <functional>
#include <optional>

namespace deruriro::admin {

// The entries of the screen's controls by object name (ParamControl::name): the positions, the
// temporary folder ("temppath", its text) and the colour of the swatch ("formrgb", its number).
using ParameterEntries = QHash<QString, Entry>;

// A control's entry as its position (or setting) holds it now, shown by its kind.
Entry loadedEntry(const ParamControl& control, const core::Settings& settings);

// Writes a position control's entry at its position, encoded by its kind.
void storeEntry(core::Settings& settings, const ParamControl& control, const Entry& entry);

// Every control as the screen opens: its position shown by its kind, with the payroll folder and
// the two seniority days as the page shows them when blank; the temporary folder in 30 positions.
ParameterEntries loadParameters(const core::Settings& settings);

// `_xtemppath` for the entry: without surrounding blanks, with a final backslash; a blank entry
// gives the backslash alone.
QString storedTempFolder(QStringView entry);

// The check of the placeholder time 2:15(4), made only while "[8]" (2:14) is chosen "是": the stop
// message of the first rule it fails, nothing when it passes.
std::optional<QString> placeholderRefusal(const ParameterEntries& entries);

// Writes the positions of set 1, then of set 2, then of set 3 (every position of the registry and
// no other), then `_xtemppath` and `_xformrgb`. The file is not written.
void assignParameters(core::Settings& settings, const ParameterEntries& entries);

enum class SaveOutcome {
    Saved,      // "系統參數更新完成,請關閉本系統,重新進入" was shown; the screen closes
    Refused,    // the placeholder check failed; nothing changed
    NotWritten, // the settings file could not be written; the settings keep their former values
};

// The one write of a save: `assign` changes the settings named in `assigned`, then the whole
// settings file is written once; when it cannot be, that is said and those settings go back to
// what they held, which is what the file still holds. True when the file was written.
bool assignAndWrite(core::Settings& settings, core::MessageService& messages, const QStringList& assigned,
                    const std::function<void()>& assign, const QString& settingsFile,
                    const core::SettingsBodyWriter& writeBody = {});

// The confirm button: the check, the assignment and one write of the whole settings file, each
// told in its message.
SaveOutcome saveParameters(core::Settings& settings, core::MessageService& messages, const ParameterEntries& entries,
                           const QString& settingsFile, const core::SettingsBodyWriter& writeBody = {});

} // namespace deruriro::admin
