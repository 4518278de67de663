/*
 * Loads, checks and stores the server setting of a data folder. Reading goes from bounded bytes to
 * parsed JSON to a field-by-field copy, and the first rule broken ends it with an error that
 * carries the file's path. A missing file is a normal answer, an empty optional, and is kept apart
 * from a file that cannot be used. Writing turns the same five fields back into JSON, or deletes
 * the file, and leaves the checks on their content to the reader.
 */
#include "platform/db/server_setting.h"

#include "platform/os/bounded_file.h"
#include "platform/text/json_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace deruriro::db {
namespace {

// Both texts go into one arg() call, so a path that itself contains "%2" is not filled in a second
// time.
Error settingError(const QString& path, const QString& problem)
{
    return {ErrorKind::Definition,
            QCoreApplication::translate("db::server_setting", "資料庫伺服器設定檔 %1 %2")
                .arg(path, problem),
            path};
}

// A setting is a few lines; anything far larger is not one.
constexpr qint64 kMaxSettingBytes = 64 * 1024;

} // namespace

Result<std::optional<ServerSetting>> readServerSetting(const QString& dataFolder)
{
    const QString path = QDir(dataFolder).filePath(QLatin1String(kServerSettingFile));
    const os::BoundedRead read = os::readBoundedFile(path, kMaxSettingBytes);
    switch (read.status) {
    case os::BoundedRead::Status::Ok: break;
    case os::BoundedRead::Status::Missing: return std::optional<ServerSetting>();
    case os::BoundedRead::Status::NotAFile:
        return settingError(path, QCoreApplication::translate("db::server_setting", "不是一般檔案(例如管道或裝置),不予讀取"));
    case os::BoundedRead::Status::TooLarge:
        return settingError(path, QCoreApplication::translate("db::server_setting", "過大,不是設定檔"));
    case os::BoundedRead::Status::Unreadable:
        return settingError(path, QCoreApplication::translate("db::server_setting", "無法讀取"));
    }
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(read.bytes, &parsed);
    // Valid JSON may still be an array: "[]" parses without error and is refused here by
    // isObject().
    if (parsed.error != QJsonParseError::NoError || !doc.isObject())
        return settingError(path, QCoreApplication::translate("db::server_setting", "格式不正確"));
    // Which of two entries of one key the writer meant cannot be known.
    QStringList seen;
    // The names come from the raw bytes because a QJsonObject holds one value per key: in
    // {"host":"a","host":"b"} the repeat is gone once parsed.
    for (const QString& key : text::jsonObjectNames(read.bytes)) {
        if (seen.contains(key))
            return settingError(path, QCoreApplication::translate("db::server_setting", "的 %1 出現兩次").arg(key));
        seen << key;
    }
    ServerSetting s;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = it.key();
        // Tested before the lookup and in any letter case, so "Password" gets this message and not
        // the one for an unknown key. The other keys must match exactly: "Host" is unknown.
        if (key.compare(u"password", Qt::CaseInsensitive) == 0)
            return settingError(path, QCoreApplication::translate("db::server_setting", "不可存放密碼,密碼應置於使用者的密碼檔(~/.pgpass)"));
        QString* field = key == u"service"    ? &s.service
                         : key == u"host"     ? &s.host
                         : key == u"port"     ? &s.port
                         : key == u"database" ? &s.database
                         : key == u"user"     ? &s.user
                                              : nullptr;
        if (!field)
            return settingError(path, QCoreApplication::translate("db::server_setting", "含不明的項目 %1").arg(key));
        // A port may also be a JSON number: 5432 becomes "5432". Seventeen digits keep a fraction
        // visible, so 65535.01 fails the whole-number check below; the default six would round it
        // to "65535".
        if (it.value().isDouble() && key == u"port")
            *field = QString::number(it.value().toDouble(), 'g', 17);
        else if (it.value().isString())
            *field = it.value().toString().trimmed();
        else
            return settingError(path, QCoreApplication::translate("db::server_setting", "的 %1 不是文字").arg(key));
        // A NUL ends the text where the connection library reads it, so what it reached would differ.
        if (field->contains(QChar(0)))
            return settingError(path, QCoreApplication::translate("db::server_setting", "的 %1 含有空字元").arg(key));
    }
    // An absent or blank port stays empty and is not checked. toUInt() accepts a leading plus
    // sign, so the first character is tested as well: "+5432" is refused, as are "0" and "65536".
    if (!s.port.isEmpty()) {
        bool whole = false;
        const uint port = s.port.toUInt(&whole);
        if (!whole || port < 1 || port > 65535 || !s.port.front().isDigit())
            return settingError(path, QCoreApplication::translate("db::server_setting", "的連接埠 %1 不在 1 到 65535 之間").arg(s.port));
    }
    // Values were trimmed above, so a database of spaces counts as none. A host and port alone do
    // not say which database to open.
    if (s.service.isEmpty() && s.database.isEmpty())
        return settingError(path, QCoreApplication::translate("db::server_setting", "未指定資料庫或服務名稱"));
    return std::optional<ServerSetting>(s);
}

Status writeServerSetting(const QString& dataFolder, const std::optional<ServerSetting>& setting)
{
    const QString path = QDir(dataFolder).filePath(QLatin1String(kServerSettingFile));
    if (!setting) {
        // Removing a setting that is not there succeeds.
        if (QFile::exists(path) && !QFile::remove(path))
            return settingError(path, QCoreApplication::translate("db::server_setting", "無法刪除"));
        return {};
    }
    QJsonObject o;
    // The pointers refer into the caller's setting, which outlives the loop. Empty fields are left
    // out, and the reader gives them back as empty.
    const std::pair<const char*, const QString*> fields[] = {{"service", &setting->service}, {"host", &setting->host},
                                                             {"port", &setting->port},       {"database", &setting->database},
                                                             {"user", &setting->user}};
    for (const auto& [key, value] : fields)
        if (!value->isEmpty())
            o.insert(QLatin1String(key), *value);
    QSaveFile out(path);
    const QByteArray bytes = QJsonDocument(o).toJson();
    // The order matters: commit() is reached only after every byte was accepted, so a failed open
    // or short write leaves the earlier file as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return settingError(path, QCoreApplication::translate("db::server_setting", "無法寫入"));
    return {};
}

} // namespace deruriro::db
