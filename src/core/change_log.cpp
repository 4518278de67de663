/*
 * Keeps a log of user actions, either in a table reached through the program's own database layer
 * or in a table on a server written by a pass-through statement. A setting switches it on; while
 * it is off, checking and writing do nothing. check() makes the table or brings an older layout up
 * to date, and insertlog() writes one row but never makes a table, so check() has to come first
 * for the log in the database layer. That connection is opened at first need and then shared by
 * the later calls.
 */
#include "core/change_log.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/sql_passthrough.h"
#include "platform/db/server_setting.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>

namespace deruriro::core {
namespace {

db::FieldDef chr(const char* name, int width) { return {QString::fromLatin1(name), db::FieldType::Character, width, 0}; }

struct ButtonWord {
    const char16_t* name;
    const char* word; // translated at use
};

// The names are in capitals because translateButton turns its key into capitals before it
// compares.
constexpr std::array kButtonWords{
    ButtonWord{u"NEWBTN", QT_TRANSLATE_NOOP("core::change_log", "新增")},
    ButtonWord{u"SEABTN", QT_TRANSLATE_NOOP("core::change_log", "查詢")},
    ButtonWord{u"EDITBTN", QT_TRANSLATE_NOOP("core::change_log", "修改")},
    ButtonWord{u"DELBTN", QT_TRANSLATE_NOOP("core::change_log", "刪除")},
    ButtonWord{u"SAVEBTN", QT_TRANSLATE_NOOP("core::change_log", "存檔")},
    ButtonWord{u"ABORTBTN", QT_TRANSLATE_NOOP("core::change_log", "放棄")},
    ButtonWord{u"PRNBTN", QT_TRANSLATE_NOOP("core::change_log", "列印")},
    ButtonWord{u"SHOWBTN", QT_TRANSLATE_NOOP("core::change_log", "調整")},
};

} // namespace

// The field order matters: insertlog fills a row by position against this layout. A new field
// needs a value at the same place there, and check() recognises the current layout by the field
// `rem` alone.
db::TableDef changeLogTableDef()
{
    db::TableDef t;
    t.name = QString::fromLatin1(kChangeLogTable);
    t.fields = {{u"datadate"_qs, db::FieldType::Date, 0, 0},
                chr("sysname", 20),
                chr("tradeno", 20),
                chr("starttime", 15),
                chr("cmdname", 15),
                chr("hostid", 20),
                chr("osuser", 20),
                chr("dbuser", 20),
                chr("okmark", 15),
                {u"rem"_qs, db::FieldType::Memo, 0, 0},
                chr("transnote", 20)};
    return t;
}

bool changeLogOn(const Settings& settings) { return settings.isOn(Mark::ChangeLog); }

Workstation Workstation::current()
{
    // USERNAME is tried first and USER when that is unset or blank; with neither, the user stays
    // empty.
    QString user = qEnvironmentVariable("USERNAME").trimmed();
    if (user.isEmpty())
        user = qEnvironmentVariable("USER").trimmed();
    return {computerName().trimmed(), user};
}

// A command that is not in the table comes back just as it was given, with its blanks and case.
QString translateButton(const QString& cmdname)
{
    const QString key = cmdname.trimmed().toUpper();
    for (const ButtonWord& w : kButtonWords)
        if (key == QStringView(w.name))
            return QCoreApplication::translate("core::change_log", w.word);
    return cmdname;
}

// The date and the slash take 9 of the 20 columns, so 11 are left for the note and the run id
// together. 2020-06-05 with note "A001" and run id "77" gives "20200605/A00177". A long note
// pushes the run id out first, since the cut is made at the end.
QString composeTransnote(const QDate& workingDate, const QString& note, const QString& runId)
{
    const QString full = workingDate.toString(u"yyyyMMdd") + u'/' + note + runId;
    return text::cutToWidth(full, 20);
}

ChangeLog::ChangeLog(QString programFolder, const Settings& settings, const Clock& clock, MessageService& messages,
                     Workstation workstation, SqlPassThrough* server, int busyTimeoutMs)
    : programFolder_(programFolder), filePath_(QDir(programFolder).filePath(QString::fromLatin1(kChangeLogFileName))),
      settings_(settings),
      clock_(clock),
      messages_(messages),
      workstation_(std::move(workstation)),
      server_(server),
      busyTimeoutMs_(busyTimeoutMs)
{
    // A server passed in is borrowed and stays the caller's. Without one, the object builds and
    // owns its own, and the driver is made only when a server setting could be read; otherwise the
    // pass-through gets a null driver.
    if (!server_) {
        auto installation = db::readServerSetting(QDir(programFolder).filePath(u"data"_qs));
        if (installation && *installation)
            ownDriver_ = libpqDriver(*installation);
        ownServer_ = std::make_unique<SqlPassThrough>(settings_, messages_, ownDriver_.get());
        server_ = ownServer_.get();
    }
}

ChangeLog::~ChangeLog() = default;

QString ChangeLog::qualifiedTable(const db::Database& db)
{
    return db.qualifiedTable(QString::fromLatin1(kChangeLogContainer), QString::fromLatin1(kChangeLogTable));
}

// Opens a separate database object that the caller owns, with the log's container as the one
// attached here. The server setting in the `data` folder decides between PostgreSQL and SQLite; on
// files the container lies in the log's own file in the program folder.
db::Result<std::unique_ptr<db::Database>> ChangeLog::open(const QString& programFolder, int busyTimeoutMs)
{
    auto server = db::readServerSetting(QDir(programFolder).filePath(u"data"_qs));
    if (!server)
        return server.error();
    auto db = *server ? db::Database::openPostgres({**server, busyTimeoutMs})
                      : db::Database::openSqlite({programFolder, busyTimeoutMs});
    if (!db)
        return db.error();
    db::ContainerDef container;
    container.name = QString::fromLatin1(kChangeLogContainer);
    container.tables = {changeLogTableDef()};
    const QString location = *server ? (*db)->storageLocation(programFolder, container.name)
                                     : QDir(programFolder).filePath(QString::fromLatin1(kChangeLogFileName));
    if (db::Status s = (*db)->attach(container, location); !s)
        return s.error();
    return std::move(db).value();
}

// The pointer returned belongs to this object. A failed opening is not remembered, so the next
// call tries again.
db::Result<db::Database*> ChangeLog::connection()
{
    if (db_)
        return db_.get();
    auto db = open(programFolder_, busyTimeoutMs_);
    if (!db)
        return db.error();
    db_ = std::move(db).value();
    return db_.get();
}

db::Result<bool> ChangeLog::exists()
{
    // On files, the log is there only with its file: looking never makes one.
    auto server = db::readServerSetting(QDir(programFolder_).filePath(u"data"_qs));
    if (!server)
        return server.error();
    // This test has to stay ahead of connection(), which attaches the file.
    if (!*server && !QFile::exists(filePath_))
        return false;
    auto db = connection();
    if (!db)
        return db.error();
    return (*db)->tableExists(QString::fromLatin1(kChangeLogContainer), QString::fromLatin1(kChangeLogTable));
}

db::Status ChangeLog::Crtzvlog()
{
    auto db = connection();
    if (!db)
        return db.error();
    return (*db)->createTable(QString::fromLatin1(kChangeLogContainer), changeLogTableDef());
}

// Has three ways to end well: the table is missing and gets made, it already has `rem` and is left
// alone, or it is rebuilt in the current layout with its old rows.
db::Status ChangeLog::check()
{
    if (!changeLogOn(settings_))
        return {};
    auto present = exists();
    if (!present)
        return present.error();
    if (!*present)
        return Crtzvlog();

    // No error test is needed here: exists() answered true, so the connection is already open and
    // connection() just hands it back.
    db::Database& db = **connection();
    auto columns = db.storedColumns(QString::fromLatin1(kChangeLogContainer), QString::fromLatin1(kChangeLogTable));
    if (!columns)
        return columns.error();
    QStringList stored;
    // Lower case on both sides lets the names match however the database stores their case.
    for (const db::StoredColumn& c : *columns)
        stored << c.name.toLower();
    if (stored.contains(u"rem"))
        return {};

    // The older layout: every row comes back with the fields both layouts share, in one transaction,
    // so a failure leaves the old table as it was.
    const db::TableDef current = changeLogTableDef();
    // Kept in the order of the current layout. The same list gives the fields to select, the types
    // to read them with and the names to insert, so the values stay matched to their fields.
    // Fields found only in the new layout, such as `rem`, are left out of the insert.
    std::vector<db::FieldDef> shared;
    for (const db::FieldDef& f : current.fields)
        if (stored.contains(f.name.toLower()))
            shared.push_back(f);
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    // The old rows are held in memory because the table is made anew before they are written back.
    std::vector<std::vector<db::Value>> rows;
    if (!shared.empty()) {
        QStringList names;
        for (const db::FieldDef& f : shared)
            names << db.quoteName(f.name);
        const bool hasRowId = stored.contains(QString::fromLatin1(db::kRowIdColumn));
        // Reading in entry order makes the rows go back in the sequence in which they were logged.
        auto read = db.prepare(u"SELECT %1 FROM %2 ORDER BY %3"_qs
                                   .arg(names.join(u','), qualifiedTable(db), db.dialect().entryOrderSql(hasRowId)));
        if (!read)
            return read.error();
        db::Rows oldRows = read->rows();
        for (const db::Row& r : oldRows) {
            std::vector<db::Value> row;
            for (size_t i = 0; i < shared.size(); ++i)
                row.push_back(r.value(int(i), shared[i].type));
            rows.push_back(std::move(row));
        }
        // A read that broke off must stop the rebuild here, or the rows not yet read would be lost
        // with the old table.
        if (!oldRows.ok())
            return oldRows.error();
    }
    if (db::Status s = db.createTable(QString::fromLatin1(kChangeLogContainer), current); !s)
        return s;
    if (!shared.empty()) {
        QStringList names;
        for (const db::FieldDef& f : shared)
            names << f.name;
        auto insert = db.prepareInsert(QString::fromLatin1(kChangeLogContainer), current.name, names);
        if (!insert)
            return insert.error();
        for (const auto& row : rows)
            if (auto r = insert->insert(*tx, row); !r)
                return r.error();
    }
    return tx->commit();
}

// The result tells apart a log that is off, a missing table, a failure with its error and a
// written row. Failures on the database route are only returned, while insertOnServer also shows a
// message.
LogResult ChangeLog::insertlog(const LogEntry& entry)
{
    if (!changeLogOn(settings_))
        return {LogOutcome::Off, std::nullopt};
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = clock_.now();
    const QDate date = now.date();
    const QString time = now.time().toString(u"HH:mm:ss");
    const QString note = composeTransnote(settings_.date(u"_xtoday"), entry.transnote,
                                          settings_.text(u"_xsysrunid"));
    const QString cmdname = translateButton(entry.cmdname);
    // An entry marked "SQL", in whatever case, goes to the server and skips the table check below.
    // That route does not send the entry's `rem`.
    if (entry.dbver.trimmed().compare(u"SQL", Qt::CaseInsensitive) == 0)
        return insertOnServer(entry, date, time, note, cmdname);

    auto present = exists();
    if (!present)
        return {LogOutcome::Failed, present.error()};
    if (!*present)
        return {LogOutcome::NoTable, std::nullopt};
    db::Database& db = **connection();
    auto insert = db.prepareInsert(QString::fromLatin1(kChangeLogContainer), QString::fromLatin1(kChangeLogTable));
    if (!insert)
        return {LogOutcome::Failed, insert.error()};
    // The insert was prepared without field names, so these values must follow the order of
    // changeLogTableDef.
    const std::vector<db::Value> row{db::Value::date(date),
                                     db::Value::character(entry.sysname),
                                     db::Value::character(entry.tradeno),
                                     db::Value::character(time),
                                     db::Value::character(cmdname),
                                     db::Value::character(workstation_.computer),
                                     db::Value::character(workstation_.user),
                                     db::Value::character(settings_.text(u"_xnowuser")),
                                     db::Value::character(entry.okmark),
                                     db::Value::memo(entry.rem),
                                     db::Value::character(note)};
    auto tx = db.begin();
    if (!tx)
        return {LogOutcome::Failed, tx.error()};
    if (auto r = insert->insert(*tx, row); !r)
        return {LogOutcome::Failed, r.error()};
    if (db::Status s = tx->commit(); !s)
        return {LogOutcome::Failed, s.error()};
    return {LogOutcome::Written, std::nullopt};
}

LogResult ChangeLog::insertOnServer(const LogEntry& entry, const QDate& date, const QString& time,
                                    const QString& note, const QString& cmdname)
{
    // The entry's own suffix wins over the setting `_xlog_head`. A suffix "A" adds "_A" to the log
    // table's name; if both are blank, the plain name is used.
    QString suffix = entry.table.trimmed();
    if (suffix.isEmpty())
        suffix = settings_.text(u"_xlog_head").trimmed();
    const QString table = QString::fromLatin1(kChangeLogTable) + (suffix.isEmpty() ? QString() : u'_' + suffix);

    std::optional<db::Error> error;
    bool written = false;
    if (!isPlainSqlName(table)) {
        // A suffix that is no plain name never reaches a statement.
        error = db::Error{db::ErrorKind::Definition,
                          QCoreApplication::translate("core::change_log", "名稱不正確(%1)").arg(table),
                          table};
    } else {
        // Leading blanks are content (a number with a blank prefix); only the trailing ones go.
        const auto cut = [](const QString& s, int width) {
            // Trimming comes after the cut, so blanks that the cut leaves at the end go too: "AB
            // CD" cut to 4 columns becomes "AB".
            return db::Value::character(text::trimRight(text::cutToWidth(s, width)));
        };
        const std::vector<db::Value> values{
            db::Value::character(date.toString(u"yyyyMMdd")), cut(entry.sysname, 20), cut(entry.tradeno, 20),
            cut(time, 15), cut(cmdname, 15), cut(workstation_.computer, 20), cut(workstation_.user, 20),
            cut(settings_.text(u"_xnowuser"), 20), cut(entry.okmark, 15), cut(note, 20)};
        // The table name is written into the statement's text, which is why it had to pass the
        // name test above; the ten values are bound as parameters in the order of the ten fields.
        const QString sql = u"INSERT INTO %1 (datadate, sysname, tradeno, starttime, cmdname, hostid, "
                                           "osuser, dbuser, okmark, transnote) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_qs
                                .arg(table);
        written = server_->sqlrun(sql, {}, values);
        if (!written)
            error = server_->lastError();
    }
    if (written)
        return {LogOutcome::Written, std::nullopt};
    // A refused table name and a failed statement both end here: the user sees the same general
    // message, and the caller gets the particular error.
    msgbox(messages_, MessageKind::Stop,
           QCoreApplication::translate("core::change_log", "LOG通道無法建立"));
    return {LogOutcome::Failed, error};
}

} // namespace deruriro::core
