/*
 * Moves an oversized change log into a CSV file and empties the table. A first count without a
 * lock lets a small log return early; past the threshold a transaction is opened, and the recount,
 * the copy and the delete then all go through that same connection. The delete comes last, after
 * the file has been read back, so a failure in any earlier step returns with no row deleted.
 */
#include "core/change_log_archive.h"

#include "core/messages.h"
#include "platform/db/query.h"
#include "platform/text/code_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace deruriro::core {
namespace {

db::Result<qint64> rowCount(db::Database& db)
{
    return db::Select(db, QString::fromLatin1(kChangeLogContainer), QString::fromLatin1(kChangeLogTable)).count();
}

QString csvText(const QString& s)
{
    QString q = s;
    // Doubling comes before the outer quotes are added, or those would be doubled too: a"b becomes
    // "a""b".
    q.replace(u'"', u"\"\""_qs);
    return u'"' + q + u'"';
}

db::Error fileError(const QString& path, const QString& reason)
{
    return {db::ErrorKind::Engine, QCoreApplication::translate("core::change_log_archive", "異動記錄封存檔無法寫入(%1)").arg(path), reason};
}

// Writes the archive whole (a temporary file renamed into place) and reads it back.
db::Status writeVerified(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    // The order matters: commit() is reached only when all bytes were accepted, so a short write
    // never takes the final name.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return fileError(path, out.errorString());
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return fileError(path, in.errorString());
    if (in.readAll() != bytes) {
        // Closed first because Windows refuses to delete a file that is still open.
        in.close();
        QFile::remove(path);
        return fileError(path, u"the file read back differs from what was written"_qs);
    }
    return {};
}

} // namespace

QString archivePath(const QString& updFolder, const QDate& workingDate, const QTime& now)
{
    const QDir dir(updFolder);
    const QString stem = u"zvlog"_qs + workingDate.toString(u"yyyyMMdd") + u'_'
                         + now.toString(u"HH");
    QString path = dir.filePath(stem + u".csv"_qs);
    // Counting starts at 2 because the plain name is the first: a second archive at 14 hours on
    // working date 2024-03-05 becomes zvlog20240305_14_2.csv.
    for (int n = 2; QFile::exists(path); ++n)
        path = dir.filePath(stem + u'_' + QString::number(n) + u".csv"_qs);
    return path;
}

db::Result<ArchiveRows> changeLogCsv(db::Database& db)
{
    // The heading comes from this definition but the cells from the selected row, so they line up
    // only while the table has the current layout.
    const db::TableDef def = changeLogTableDef();
    QStringList names;
    for (const db::FieldDef& f : def.fields)
        names << f.name;
    QString out = names.join(u',') + u"\r\n"_qs;
    qint64 rows = 0;
    db::Rows stored = db::Select(db, QString::fromLatin1(kChangeLogContainer), def.name).rows();
    for (const db::Row& row : stored) {
        QStringList cells;
        for (const db::Value& v : row.values())
            cells << (v.type() == db::FieldType::Date ? v.toDate().toString(u"yyyyMMdd") : csvText(v.toText()));
        out += cells.join(u',') + u"\r\n"_qs;
        ++rows;
    }
    // A read error shows only after the loop. Without this test a cut-off copy would pass
    // writeVerified, which compares the file with these bytes and not with the table.
    if (!stored.ok())
        return stored.error();
    return ArchiveRows{text::encode(out, text::kBig5CodePage), rows};
}

db::Result<ArchiveResult> archiveChangeLog(ChangeLog& log, MessageService& messages, const Clock& clock,
                                           const QString& updFolder)
{
    const Settings& settings = log.settings();
    if (!changeLogOn(settings))
        return ArchiveResult{};
    auto present = log.exists();
    if (!present)
        return present.error();
    // A log created here is empty, so it goes on to the count and ends as Small.
    if (!*present)
        if (db::Status s = log.Crtzvlog(); !s)
            return s.error();
    db::Database& db = **log.connection();
    auto count = rowCount(db);
    if (!count)
        return count.error();
    if (*count <= kArchiveThreshold)
        return ArchiveResult{ArchiveOutcome::Small, {}, *count};

    msgbox(messages, MessageKind::Status, QCoreApplication::translate("core::change_log_archive", "封存異動記錄檔中,請稍後........."));
    struct StatusGuard {
        MessageService& m;
        ~StatusGuard() { m.clearStatus(); }
    } guard{messages};

    // Declared outside the loop so that the transaction outlives the attempt that obtained it.
    std::optional<db::Transaction> tx;
    for (;;) {
        auto begun = db.begin();
        if (begun) {
            tx.emplace(std::move(begun).value());
            break;
        }
        // Only a busy log is worth asking about; any other error ends the archive. Answering No
        // goes round to begin() again, without limit.
        if (begun.error().kind != db::ErrorKind::Busy)
            return begun.error();
        if (msgbox(messages, MessageKind::YesNo,
                   QCoreApplication::translate("core::change_log_archive", "異動記錄檔使用中無法封存,下次封存(是)或要等待(否)")) == kYes)
            return ArchiveResult{ArchiveOutcome::Postponed, {}, *count};
    }

    // Counted again under the lock: another workstation may have archived meanwhile.
    auto held = rowCount(db);
    if (!held)
        return held.error();
    if (*held <= kArchiveThreshold)
        return ArchiveResult{ArchiveOutcome::Small, {}, *held};
    auto csv = changeLogCsv(db);
    if (!csv)
        return csv.error();
    if (!QDir().mkpath(updFolder))
        return fileError(updFolder, u"the folder cannot be made"_qs);
    const QDateTime now = clock.now();
    const QString path = archivePath(updFolder, settings.date(u"_xtoday"), now.time());
    if (db::Status s = writeVerified(path, csv->bytes); !s)
        return s.error();

    auto emptied =
        db::Delete(db, QString::fromLatin1(kChangeLogContainer), QString::fromLatin1(kChangeLogTable)).run(*tx);
    // Commit is tried only after a successful delete, and a failure of either reaches the one
    // cleanup below.
    db::Status s = emptied ? db::Status() : db::Status(emptied.error());
    if (s)
        s = tx->commit();
    if (!s) {
        tx->rollback();
        QFile::remove(path); // the rows stay in the log, so the copy must not stay as well
        return s.error();
    }
    return ArchiveResult{ArchiveOutcome::Archived, path, csv->rows};
}

} // namespace deruriro::core
