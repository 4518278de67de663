// The settings store's share of the start: every public setting declared with its default, the
// settings file restored over them, the run values set, the settings strings brought to form and
// the empty settings filled. After it every public setting exists with a value of its type, and
// no entry of the file that the program does not declare survives.
#pragma once
#include "core/settings.h"
#include "core/settings_file.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace deruriro::core {

inline constexpr auto kProgramVersion = "06.00.0119";
inline constexpr int kDefaultFormColor = 14215660; // red 236, green 233, blue 216

struct SettingsStartInput {
    QString settingsFile;    // the path of sysinit.ovl
    QDate today;             // the working date
    QString helpFileInForce; // kept in `_xsethelp` so the end can put it back
    // The repeat of the start: the defaults of the touch mode, the backup drive and folder, the
    // change-log suffix and the main program's values are not set again, and the data engine and
    // company mark are not filled.
    bool repeat = false;
};

struct SettingsStartResult {
    // The restore's outcome. On any failure nothing was restored and every setting keeps its
    // default; with EntriesDropped the rest of the file was restored and the settings named in
    // `detail` keep theirs. The start decides what to tell the user.
    SettingsFileStatus file = SettingsFileStatus::Ok;
    QString detail;
};

// Names of every public setting the program declares, lower case.
const QStringList& publicSettingNames();

// Whether a value is a colour the screens can use: a whole number from 1 to 16777215.
bool isUsableColor(const SettingValue& value);

SettingsStartResult startSettings(Settings& settings, const SettingsStartInput& input);

} // namespace deruriro::core
