// The settings file `sysinit.ovl`: a JSON object of {name: {type, value}} holding every public
// setting, tables of cells with all their cells. It is always written whole through a temporary
// file renamed into place, so a reader sees either the old file or the new one, never a part. The
// database-server password `_xnowpwd` is never written, and never read back from a file that has it.
#pragma once
#include "core/messages.h"
#include "core/settings.h"
#include "core/settings_value.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <functional>

namespace deruriro::core {

inline constexpr auto kSettingsFileName = "sysinit.ovl";

enum class SettingsFileStatus {
    Ok,
    Missing,     // no file at the path
    Unreadable,  // it exists but cannot be opened or read
    Malformed,   // it was read but is not a settings file of this format
    WriteFailed, // the new file could not be written; the old one is untouched
    // The start restored the file but left out the entries of a type their setting does not have.
    EntriesDropped,
};

struct SettingsReadResult {
    SettingsFileStatus status = SettingsFileStatus::Ok;
    QString detail; // what went wrong, for the log and the message; empty when Ok
    QHash<QString, SettingValue> entries; // lower-case names; empty unless Ok
    bool ok() const { return status == SettingsFileStatus::Ok; }
};

struct SettingsWriteResult {
    SettingsFileStatus status = SettingsFileStatus::Ok;
    QString detail;
    bool ok() const { return status == SettingsFileStatus::Ok; }
};

// Settings that never reach the file.
bool isKeptOutOfFile(QStringView name);

// The file's bytes for these values; values of no type are left out (there is nothing to keep).
// Fails with a detail only for a number JSON cannot hold (infinite or not a number).
SettingsWriteResult encodeSettings(const QHash<QString, SettingValue>& values, QByteArray& out);
SettingsReadResult decodeSettings(const QByteArray& bytes);

SettingsReadResult readSettingsFile(const QString& path);

// Puts the body into the temporary file; true when every byte went in. Tests pass one that fails.
using SettingsBodyWriter = std::function<bool(QIODevice& device, const QByteArray& body)>;

// Writes every setting of `settings` (but those kept out) as the whole new file at `path`.
SettingsWriteResult writeSettingsFile(const QString& path, const Settings& settings,
                                      const SettingsBodyWriter& writeBody = {});

// The message for a failed read or write; none (kind None) for Ok.
Message settingsFileMessage(SettingsFileStatus status);

} // namespace deruriro::core
