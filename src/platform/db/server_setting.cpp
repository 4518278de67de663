#include "platform/db/server_setting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace deruriro::db {
namespace {

Error settingError(const QString& path, const QString& problem)
{
    return {ErrorKind::Definition,
            QCoreApplication::translate("db::server_setting", "資料庫伺服器設定檔 %1 %2")
                .arg(path, problem),
            path};
}

} // namespace

Result<std::optional<ServerSetting>> readServerSetting(const QString& dataFolder)
{
    const QString path = QDir(dataFolder).filePath(QLatin1String(kServerSettingFile));
    QFile file(path);
    if (!file.exists())
        return std::optional<ServerSetting>();
    if (!file.open(QIODevice::ReadOnly))
        return settingError(path, QCoreApplication::translate("db::server_setting", "無法讀取"));
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parsed);
    if (parsed.error != QJsonParseError::NoError || !doc.isObject())
        return settingError(path, QCoreApplication::translate("db::server_setting", "格式不正確"));
    ServerSetting s;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = it.key();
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
        if (it.value().isDouble() && key == u"port")
            *field = QString::number(it.value().toInt());
        else if (it.value().isString())
            *field = it.value().toString().trimmed();
        else
            return settingError(path, QCoreApplication::translate("db::server_setting", "的 %1 不是文字").arg(key));
    }
    if (s.service.isEmpty() && s.database.isEmpty())
        return settingError(path, QCoreApplication::translate("db::server_setting", "未指定資料庫或服務名稱"));
    return std::optional<ServerSetting>(s);
}

Status writeServerSetting(const QString& dataFolder, const std::optional<ServerSetting>& setting)
{
    const QString path = QDir(dataFolder).filePath(QLatin1String(kServerSettingFile));
    if (!setting) {
        if (QFile::exists(path) && !QFile::remove(path))
            return settingError(path, QCoreApplication::translate("db::server_setting", "無法刪除"));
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
        return settingError(path, QCoreApplication::translate("db::server_setting", "無法寫入"));
    return {};
}

} // namespace deruriro::db
