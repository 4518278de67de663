#include "platform/db/server_setting.h"

#include "platform/os/bounded_file.h"
#include "platform/text/json_names.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace deruriro::db {
namespace {

Error settingError(const QString& path, const QString& chinese, const QString& english)
{
    return {ErrorKind::Definition, QStringLiteral("資料庫伺服器設定檔 %1 %2").arg(path, chinese),
            QStringLiteral("The database server setting %1 %2").arg(path, english), path};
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
        return settingError(path, QStringLiteral("不是一般檔案(例如管道或裝置),不予讀取"),
                            QStringLiteral("is not a regular file (a pipe or a device, say) and is not read"));
    case os::BoundedRead::Status::TooLarge:
        return settingError(path, QStringLiteral("過大,不是設定檔"), QStringLiteral("is far too large for a setting"));
    case os::BoundedRead::Status::Unreadable:
        return settingError(path, QStringLiteral("無法讀取"), QStringLiteral("cannot be read"));
    }
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(read.bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError || !doc.isObject())
        return settingError(path, QStringLiteral("格式不正確"), QStringLiteral("is not a JSON object"));
    // Which of two entries of one key the writer meant cannot be known.
    QStringList seen;
    for (const QString& key : text::jsonObjectNames(read.bytes)) {
        if (seen.contains(key))
            return settingError(path, QStringLiteral("的 %1 出現兩次").arg(key), QStringLiteral("gives %1 twice").arg(key));
        seen << key;
    }
    ServerSetting s;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = it.key();
        if (key.compare(u"password", Qt::CaseInsensitive) == 0)
            return settingError(path, QStringLiteral("不可存放密碼,密碼應置於使用者的密碼檔(~/.pgpass)"),
                                QStringLiteral("must not hold a password; it belongs in the user's password file "
                                               "(~/.pgpass)"));
        QString* field = key == u"service"    ? &s.service
                         : key == u"host"     ? &s.host
                         : key == u"port"     ? &s.port
                         : key == u"database" ? &s.database
                         : key == u"user"     ? &s.user
                                              : nullptr;
        if (!field)
            return settingError(path, QStringLiteral("含不明的項目 %1").arg(key), QStringLiteral("names an unknown key %1").arg(key));
        if (it.value().isDouble() && key == u"port")
            *field = QString::number(it.value().toDouble(), 'g', 17);
        else if (it.value().isString())
            *field = it.value().toString().trimmed();
        else
            return settingError(path, QStringLiteral("的 %1 不是文字").arg(key), QStringLiteral("has a %1 that is no text").arg(key));
        // A NUL ends the text where the connection library reads it, so what it reached would differ.
        if (field->contains(QChar(0)))
            return settingError(path, QStringLiteral("的 %1 含有空字元").arg(key), QStringLiteral("has a NUL character in %1").arg(key));
    }
    if (!s.port.isEmpty()) {
        bool whole = false;
        const uint port = s.port.toUInt(&whole);
        if (!whole || port < 1 || port > 65535 || !s.port.front().isDigit())
            return settingError(path, QStringLiteral("的連接埠 %1 不在 1 到 65535 之間").arg(s.port),
                                QStringLiteral("has the port %1, which is not from 1 to 65535").arg(s.port));
    }
    if (s.service.isEmpty() && s.database.isEmpty())
        return settingError(path, QStringLiteral("未指定資料庫或服務名稱"), QStringLiteral("names neither a database nor a service"));
    return std::optional<ServerSetting>(s);
}

Status writeServerSetting(const QString& dataFolder, const std::optional<ServerSetting>& setting)
{
    const QString path = QDir(dataFolder).filePath(QLatin1String(kServerSettingFile));
    if (!setting) {
        if (QFile::exists(path) && !QFile::remove(path))
            return settingError(path, QStringLiteral("無法刪除"), QStringLiteral("cannot be removed"));
        return {};
    }
    QJsonObject o;
    const std::pair<const char*, const QString*> fields[] = {{"service", &setting->service}, {"host", &setting->host},
                                                             {"port", &setting->port},       {"database", &setting->database},
                                                             {"user", &setting->user}};
    for (const auto& [key, value] : fields)
        if (!value->isEmpty())
            o.insert(QLatin1String(key), *value);
    QSaveFile out(path);
    const QByteArray bytes = QJsonDocument(o).toJson();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return settingError(path, QStringLiteral("無法寫入"), QStringLiteral("cannot be written"));
    return {};
}

} // namespace deruriro::db
