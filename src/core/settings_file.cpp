/*
 * Turns the public settings into typed JSON and back, and reports each failure as a status with a
 * detail. Writing encodes the whole set in memory before a file is opened. Reading limits the
 * size, parses, checks the names as they stand in the bytes, then decodes entry by entry; the
 * first bad entry refuses the whole file, so no partial set is handed back. Nothing is shared
 * between calls: encoder and decoder agree only through the type tags and the date form, which
 * have to change together.
 */
#include "core/settings_file.h"

#include <QCoreApplication>
#include "platform/os/bounded_file.h"
#include "platform/text/json_names.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QSet>
#include <cmath>

namespace deruriro::core {
namespace {

// A settings file is a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;
// The platform's largest array; the rights table has 12000 cells.
constexpr qint64 kMaxTableCells = 65000;

// Stored in the file and compared exactly on reading, case included, so changing a tag makes files
// already written Malformed.
constexpr auto kText = "text";
constexpr auto kNumber = "number";
constexpr auto kLogical = "logical";
constexpr auto kDate = "date";
constexpr auto kTable = "table";

// 5 March 2024 becomes 20240305. An invalid date becomes the empty string, which decodeScalar
// turns back into an invalid date, so it survives the round trip.
QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(u"yyyyMMdd") : QString();
}

// Null when the scalar cannot be held (a non-finite number); `error` says why.
QJsonValue encodeScalar(const SettingCell& cell, QString& error)
{
    QJsonObject o;
    switch (cellType(cell)) {
    // Null stands for an empty cell as well as for a refused number, so the caller has to look at
    // `error` to tell them apart.
    case SettingType::None: return QJsonValue::Null;
    case SettingType::Text:
        o.insert(u"type", QLatin1String(kText));
        o.insert(u"value", std::get<QString>(cell));
        break;
    case SettingType::Number: {
        const double n = std::get<double>(cell);
        if (!std::isfinite(n)) {
            error = u"a number that is infinite or not a number"_qs;
            return QJsonValue::Null;
        }
        o.insert(u"type", QLatin1String(kNumber));
        o.insert(u"value", n);
        break;
    }
    case SettingType::Logical:
        o.insert(u"type", QLatin1String(kLogical));
        o.insert(u"value", std::get<bool>(cell));
        break;
    case SettingType::Date:
        o.insert(u"type", QLatin1String(kDate));
        o.insert(u"value", dateText(std::get<QDate>(cell)));
        break;
    case SettingType::Table: break; // a cell never holds a table
    }
    return o;
}

// Brings a value to the cell form, so encodeScalar serves single settings and table cells alike.
// None and tables give an empty cell, but encodeSettings has dealt with both before it calls this.
SettingCell toCell(const SettingValue& v)
{
    switch (v.type()) {
    case SettingType::Text: return v.toText();
    case SettingType::Number: return v.toNumber();
    case SettingType::Logical: return v.toLogical();
    case SettingType::Date: return v.toDate();
    case SettingType::None:
    case SettingType::Table: break;
    }
    return {};
}

// Reads {type, value} of a scalar; false with `error` set when it is not one.
bool decodeScalar(const QJsonValue& json, SettingCell& out, QString& error)
{
    if (!json.isObject()) {
        error = u"an entry is not an object of type and value"_qs;
        return false;
    }
    const QJsonObject o = json.toObject();
    const QString type = o.value(u"type").toString();
    const QJsonValue value = o.value(u"value");
    // Tag and JSON kind must both match: a number tag with the string 5 is refused, not converted.
    // A missing type reads as an empty string and ends in the last branch.
    if (type == QLatin1String(kText) && value.isString()) {
        out = value.toString();
    } else if (type == QLatin1String(kNumber) && value.isDouble()) {
        out = value.toDouble();
    } else if (type == QLatin1String(kLogical) && value.isBool()) {
        out = value.toBool();
    } else if (type == QLatin1String(kDate) && value.isString()) {
        const QString s = value.toString();
        QDate date;
        if (!s.isEmpty()) {
            date = QDate::fromString(s, u"yyyyMMdd");
            // Both tests count: 20240230 fails because there is no such day, 2024035 because it
            // has seven characters.
            if (s.size() != 8 || !date.isValid()) {
                error = u"a date that is not yyyymmdd: "_qs + s;
                return false;
            }
        }
        out = date;
    } else {
        error = u"an unknown type or a value that does not fit its type: "_qs + type;
        return false;
    }
    return true;
}

// Fills `out` only when the size and the cells are all good. If `json` is not an object, toObject
// gives an empty one and the size check refuses it.
bool decodeTable(const QJsonValue& json, SettingTable& out, QString& error)
{
    const QJsonObject o = json.toObject();
    const QJsonValue rows = o.value(u"rows");
    const QJsonValue columns = o.value(u"columns");
    const QJsonArray cells = o.value(u"cells").toArray();
    const double r = rows.toDouble(-1);
    const double c = columns.toDouble(-1);
    // The size is tested while still a double, so a huge count is refused before it is converted
    // to an integer. A missing size became -1 and fails, 2.5 rows fail the floor test, 300 by 400
    // is 120000 cells and too many, 120 by 100 is 12000 and passes.
    if (!rows.isDouble() || !columns.isDouble() || r < 1 || c < 1 || r != std::floor(r)
        || c != std::floor(c) || r * c > kMaxTableCells) {
        error = u"a table whose size is not 1 to 65000 cells"_qs;
        return false;
    }
    if (cells.size() != qsizetype(r) * qsizetype(c)) {
        error = u"a table whose cells do not match its size"_qs;
        return false;
    }
    QList<SettingCell> list;
    list.reserve(cells.size());
    for (const QJsonValue& cell : cells) {
        SettingCell decoded;
        // A null cell stays a default SettingCell, the counterpart of the Null that encodeScalar
        // writes; anything else must be a full object of type and value.
        if (!cell.isNull() && !decodeScalar(cell, decoded, error))
            return false;
        list.append(std::move(decoded));
    }
    // The result is dereferenced without a test, so this line relies on the size and cell count
    // checks above.
    out = *SettingTable::fromCells(int(r), int(c), std::move(list));
    return true;
}

// Names are case-insensitive and blanks around them do not count.
QString settingName(const QString& written)
{
    return written.trimmed().toLower();
}

// Starts from a fresh result, so entries decoded before the failure are dropped.
SettingsReadResult failure(SettingsFileStatus status, QString detail)
{
    SettingsReadResult r;
    r.status = status;
    r.detail = std::move(detail);
    return r;
}

} // namespace

// Asked in both directions, by encodeSettings and decodeSettings, so a name added here is neither
// stored nor taken from an existing file. Blanks are not ignored here; decodeSettings trims the
// name first.
bool isKeptOutOfFile(QStringView name)
{
    return name.compare(u"_xnowpwd", Qt::CaseInsensitive) == 0;
}

// `out` is assigned only after every value is encoded, so on failure the caller's bytes stay as
// they were. Keys that differ only in case would replace each other in the object; Settings keys
// its values by lower-case name, which rules that out.
SettingsWriteResult encodeSettings(const QHash<QString, SettingValue>& values, QByteArray& out)
{
    QJsonObject root;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString name = it.key().toLower();
        const SettingValue& v = it.value();
        if (isKeptOutOfFile(name) || v.isNone())
            continue;
        QString error;
        QJsonValue json;
        if (const SettingTable* table = v.toTable()) {
            QJsonArray cells;
            for (const SettingCell& cell : table->cells()) {
                cells.append(encodeScalar(cell, error));
                if (!error.isEmpty())
                    break;
            }
            QJsonObject value;
            value.insert(u"rows", table->rows());
            value.insert(u"columns", table->columns());
            value.insert(u"cells", cells);
            QJsonObject o;
            o.insert(u"type", QLatin1String(kTable));
            o.insert(u"value", value);
            json = o;
        } else {
            json = encodeScalar(toCell(v), error);
        }
        if (!error.isEmpty())
            return {SettingsFileStatus::WriteFailed, name + u": "_qs + error};
        root.insert(name, json);
    }
    out = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return {};
}

SettingsReadResult decodeSettings(const QByteArray& bytes)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failure(SettingsFileStatus::Malformed, u"at byte %1: %2"_qs.arg(parseError.offset)
                                                          .arg(parseError.errorString()));
    if (!doc.isObject())
        return failure(SettingsFileStatus::Malformed, u"the file does not hold an object of settings"_qs);

    // Which of two entries of one setting the writer meant cannot be known, so neither is taken.
    QSet<QString> seen;
    // The names come from the raw bytes because a QJsonObject holds one value per key and would
    // hide a repeat. They are compared in settingName form, so _Xsysmark and _xsysmark count as
    // one setting and fail the file.
    for (const QString& written : text::jsonObjectNames(bytes)) {
        const QString name = settingName(written);
        if (name.isEmpty())
            return failure(SettingsFileStatus::Malformed, u"an entry without a name"_qs);
        if (seen.contains(name))
            return failure(SettingsFileStatus::Malformed, name + u": stored twice"_qs);
        seen.insert(name);
    }

    SettingsReadResult result;
    const QJsonObject root = doc.object();
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        const QString name = settingName(it.key());
        QString error;
        SettingValue value;
        // An entry that is not an object gives an empty type here, takes the scalar way and is
        // refused by decodeScalar.
        const QJsonObject entry = it.value().toObject();
        if (entry.value(u"type").toString() == QLatin1String(kTable)) {
            SettingTable table;
            if (!decodeTable(entry.value(u"value"), table, error))
                return failure(SettingsFileStatus::Malformed, name + u": "_qs + error);
            value = std::move(table);
        } else {
            SettingCell cell;
            if (!decodeScalar(it.value(), cell, error))
                return failure(SettingsFileStatus::Malformed, name + u": "_qs + error);
            // decodeScalar succeeds only with one of the four scalar types set, so the last two
            // cases just complete the switch.
            switch (cellType(cell)) {
            case SettingType::Text: value = std::get<QString>(cell); break;
            case SettingType::Number: value = std::get<double>(cell); break;
            case SettingType::Logical: value = std::get<bool>(cell); break;
            case SettingType::Date: value = std::get<QDate>(cell); break;
            case SettingType::None:
            case SettingType::Table: break;
            }
        }
        // A kept-out entry is dropped only after decoding, so a malformed one still fails the
        // whole file.
        if (!isKeptOutOfFile(name))
            result.entries.insert(name, std::move(value));
    }
    return result;
}

// Only an absent file gives Missing; something that is not a file, or is too large, counts as
// Unreadable.
SettingsReadResult readSettingsFile(const QString& path)
{
    const os::BoundedRead read = os::readBoundedFile(path, kMaxFileBytes);
    switch (read.status) {
    case os::BoundedRead::Status::Ok: break;
    case os::BoundedRead::Status::Missing: return failure(SettingsFileStatus::Missing, path);
    case os::BoundedRead::Status::NotAFile: return failure(SettingsFileStatus::Unreadable, path + u": not a file"_qs);
    case os::BoundedRead::Status::TooLarge:
        return failure(SettingsFileStatus::Unreadable, path + u": far too large for a settings file"_qs);
    case os::BoundedRead::Status::Unreadable: return failure(SettingsFileStatus::Unreadable, read.detail);
    }
    SettingsReadResult result = decodeSettings(read.bytes);
    // decodeSettings knows no path, so it is put in front of the detail here.
    if (!result.ok())
        result.detail = path + u": "_qs + result.detail;
    return result;
}

SettingsWriteResult writeSettingsFile(const QString& path, const Settings& settings,
                                      const SettingsBodyWriter& writeBody)
{
    QByteArray body;
    // Encoding comes first, so a value that cannot be stored fails before anything on disk is
    // touched.
    if (SettingsWriteResult encoded = encodeSettings(settings.entries(), body); !encoded.ok())
        return encoded;

    // QSaveFile collects the bytes apart and replaces `path` only in commit, so each failure
    // return before that leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {SettingsFileStatus::WriteFailed, path + u": "_qs + file.errorString()};
    // Without a writeBody the plain write is used, and a short write counts as a failure, so a
    // truncated body is not committed.
    const bool written = writeBody ? writeBody(file, body) : file.write(body) == body.size();
    if (!written) {
        // Taken before cancelWriting, which may replace the error text.
        const QString reason = file.errorString();
        file.cancelWriting();
        return {SettingsFileStatus::WriteFailed, path + u": the new file could not be written: "_qs + reason};
    }
    if (!file.commit())
        return {SettingsFileStatus::WriteFailed, path + u": "_qs + file.errorString()};
    return {};
}

// Depends on the status alone; the path and the cause are in the result's `detail`. No function
// above returns EntriesDropped: it is for a caller that filters the entries after reading.
Message settingsFileMessage(SettingsFileStatus status)
{
    switch (status) {
    case SettingsFileStatus::Ok: return {};
    case SettingsFileStatus::Missing:
        return {MessageKind::Stop, QCoreApplication::translate("core::settings_file", "找不到系統設定檔 sysinit.ovl")};
    case SettingsFileStatus::Unreadable:
        return {MessageKind::Stop, QCoreApplication::translate("core::settings_file", "系統設定檔 sysinit.ovl 無法讀取")};
    case SettingsFileStatus::Malformed:
        return {MessageKind::Stop, QCoreApplication::translate("core::settings_file", "系統設定檔 sysinit.ovl 已損毀")};
    case SettingsFileStatus::WriteFailed:
        return {MessageKind::Stop, QCoreApplication::translate("core::settings_file", "系統設定無法存檔,設定檔保留原內容")};
    case SettingsFileStatus::EntriesDropped:
        return {MessageKind::Stop, QCoreApplication::translate("core::settings_file", "系統設定檔 sysinit.ovl 部分設定型態錯誤,已改用預設值")};
    }
    return {};
}


} // namespace deruriro::core
