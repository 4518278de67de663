/*
 * Opens, creates and drops tables by bare name in one data session, and gives out the write locks
 * under which rows are changed. The lock methods and appenddb all end in takeLock, which wraps a
 * new transaction in a TableLock; the caller changes rows, then unlock writes and commits them.
 * Opening runs from the stripped name through the container search to the session. Database
 * failures come back as values, while using a released lock throws. A message box appears only for
 * a busy lock or a table already in use.
 */
#include "core/table_access.h"

#include "core/messages.h"
#include "core/temp_names.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace deruriro::core {
namespace {

db::Error accessError(const QString& message, const QString& detail)
{
    return {db::ErrorKind::Definition, message, detail};
}

} // namespace

db::Transaction& TableLock::transaction()
{
    if (!held())
        throw std::logic_error("TableLock::transaction: the lock is released");
    return *tx_;
}

db::Status TableLock::unlock()
{
    if (!held())
        throw std::logic_error("TableLock::unlock: the lock is released");
    // The rows are written inside the lock's own transaction, so they and whatever the caller
    // wrote through transaction() are committed together or not at all.
    if (rows_ && rows_->hasChanges())
        if (db::Status s = rows_->write(*tx_, db::WriteMode::Unforced); !s) {
            tx_->rollback();
            return s;
        }
    return tx_->commit();
}

Message lockMessage(LockKind kind)
{
    // The kind changes only this text; both kinds hold the same sort of transaction.
    if (kind == LockKind::Table)
        return {MessageKind::Information,
                QCoreApplication::translate("core::table_access", "目前檔案被鎖定,請重試")};
    return {MessageKind::Information,
            QCoreApplication::translate("core::table_access", "目前記錄被鎖定,請重試")};
}


db::Result<TableLock> takeLock(db::Database& db, MessageService& messages, LockKind kind, db::RowSet* rows)
{
    // Tested before the loop, so a caller's own open transaction comes back as an error at once
    // and never reaches the retry.
    if (db.inTransaction())
        return db::Error{db::ErrorKind::Engine, QCoreApplication::translate("core::table_access", "交易進行中,無法另行鎖定檔案"),
                         u"lock inside an open transaction"_qs};
    for (;;) {
        auto tx = db.begin();
        if (tx)
            return TableLock(std::move(tx).value(), rows);
        if (tx.error().kind != db::ErrorKind::Busy)
            return tx.error();
        msgbox(messages, lockMessage(kind));
    }
}

db::Result<db::FieldDef> parseFieldDescriptor(const QString& descriptor)
{
    // Captures name, type letter, width, decimals and the null suffix: "n N(14,4)" gives n, N, 14
    // and 4. A blank must part name and letter; case is ignored throughout.
    static const QRegularExpression form(
        uR"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s+([A-Za-z])\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?\s*(null)?\s*$)"_qs,
        QRegularExpression::CaseInsensitiveOption);
    const auto bad = [&] {
        return accessError(QCoreApplication::translate("core::table_access", "欄位定義錯誤(%1)").arg(descriptor.trimmed()), descriptor);
    };
    const QRegularExpressionMatch m = form.match(descriptor);
    if (!m.hasMatch())
        return bad();
    db::FieldDef f;
    f.name = m.captured(1);
    // A missing width must be told apart from a given one, since C, N and F require it. A width
    // too large for int reads as 0, which those cases refuse.
    const bool sized = m.hasCaptured(3);
    const int width = sized ? m.captured(3).toInt() : 0;
    const bool hasDecimals = m.hasCaptured(4);
    const int decimals = hasDecimals ? m.captured(4).toInt() : 0;
    switch (m.captured(2).toUpper().at(0).unicode()) {
    case 'C':
        if (!sized || hasDecimals || width < 1 || width > 254)
            return bad();
        f.type = db::FieldType::Character;
        f.width = width;
        return f;
    // N and F give the same Numeric type. N(5,3) passes because 3 is not above 5 - 2, N(5,4) is
    // refused, and N(1) passes because the room is checked only when there are decimals.
    case 'N':
    case 'F':
        // The point and a sign need room besides the decimals.
        if (!sized || width < 1 || width > 20 || (decimals > 0 && decimals > width - 2))
            return bad();
        f.type = db::FieldType::Numeric;
        f.width = width;
        f.decimals = decimals;
        return f;
    case 'D': f.type = db::FieldType::Date; break;
    case 'T': f.type = db::FieldType::DateTime; break;
    case 'L': f.type = db::FieldType::Logical; break;
    case 'M': f.type = db::FieldType::Memo; break;
    case 'I': f.type = db::FieldType::Integer; break;
    case 'G': f.type = db::FieldType::General; break;
    default: return bad();
    }
    // The types that break out of the switch accept a width, as in "d D(8)", without storing it;
    // decimals are refused.
    if (hasDecimals)
        return bad();
    return f;
}

QString bareTableName(const QString& pathOrName)
{
    QString name = pathOrName.trimmed();
    // The folder goes before the extension, or a dot in a folder name would cut too early:
    // "a.b/c.dbf" gives "c". The cut is at the first remaining dot, so "t.1.dbf" gives "t".
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    if (slash >= 0)
        name = name.mid(slash + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    return name;
}

std::optional<QString> TableAccess::findContainer(const QString& table, const QString& container)
{
    db::Database& db = session_.database();
    // A named container is the only one looked in; there is no fallback to the others.
    if (!container.isEmpty())
        return db.table(container, table) ? std::optional(container) : std::nullopt;
    // The order matters when a name exists in several containers: a work table hides its namesakes
    // in VK and RZ.
    for (const QString& c : {db.workContainer(), u"VK"_qs, u"RZ"_qs})
        if (db.table(c, table))
            return c;
    return std::nullopt;
}

OpenResult TableAccess::open(const QString& table, const QString& container, db::Buffering buffering)
{
    const QString name = bareTableName(table);
    const std::optional<QString> where = findContainer(name, container);
    if (!where)
        return {OpenStatus::Failed, nullptr,
                accessError(QCoreApplication::translate("core::table_access", "找不到檔案(%1)").arg(name),
                            table)};
    auto rows = session_.openTable(*where, name, buffering);
    if (!rows)
        return {OpenStatus::Failed, nullptr, rows.error()};
    return {OpenStatus::Opened, *rows, std::nullopt};
}

OpenResult TableAccess::openfile(const QString& table, const QString& container, db::Buffering buffering)
{
    return open(table, container, buffering);
}

OpenResult TableAccess::openonly(const QString& table, const QString& container, db::Buffering buffering)
{
    const QString name = bareTableName(table);
    // Only the bare name is compared, so an open table of that name counts as in use whichever
    // container was asked for.
    if (session_.find(name)) {
        msgbox(messages_, MessageKind::Stop,
               QCoreApplication::translate("core::table_access", "檔案使用中(%1)").arg(name));
        return {OpenStatus::InUse, nullptr, std::nullopt};
    }
    return open(table, container, buffering);
}

db::Result<TableLock> TableAccess::lockfdb(db::RowSet* rows)
{
    return takeLock(session_.database(), messages_, LockKind::Table, rows);
}

db::Result<TableLock> TableAccess::lockrdb(db::RowSet* rows)
{
    return takeLock(session_.database(), messages_, LockKind::Record, rows);
}

db::Result<TableLock> TableAccess::appenddb(db::RowSet& rows)
{
    // The lock comes first, so when it fails no row is appended. The lock keeps a pointer to the
    // row set, which must therefore outlive it.
    auto lock = lockrdb(&rows);
    if (lock)
        rows.appendRow();
    return lock;
}

db::Result<db::RowSet*> TableAccess::createdbf(const QString& path, const QStringList& descriptors,
                                               db::Buffering buffering)
{
    db::TableDef def;
    def.name = bareTableName(path);
    // Every descriptor is parsed before anything is closed or created, so a bad one leaves an open
    // table of the same name untouched.
    for (const QString& d : descriptors) {
        auto field = parseFieldDescriptor(d);
        if (!field)
            return field.error();
        def.fields.push_back(std::move(field).value());
    }
    db::Database& db = session_.database();
    session_.close(def.name);
    if (db::Status s = db.createTable(db.workContainer(), def); !s)
        return s.error();
    return session_.openTable(db.workContainer(), def.name, buffering);
}

db::Status TableAccess::erasetemp(const QString& pathOrName)
{
    const QString name = bareTableName(pathOrName);
    // This test must stay ahead of the close and the drop, as it alone keeps ordinary tables from
    // being dropped here.
    if (!isTempName(name))
        return accessError(QCoreApplication::translate("core::table_access", "不是暫存檔,不予刪除(%1)").arg(pathOrName.trimmed()),
                           pathOrName);
    session_.close(name);
    db::Database& db = session_.database();
    if (db::Status s = db.dropTable(db.workContainer(), name); !s)
        return s;
    const QString path = pathOrName.trimmed();
    if (path.contains(u'/') || path.contains(u'\\')) {
        // The qualifier is needed: inside this method the plain name finds the member, not the
        // function that erases files. The table is already dropped by now, so an error from here
        // concerns only the files left behind.
        const EraseResult erased = core::erasetemp(path);
        if (!erased.ok())
            return accessError(QCoreApplication::translate("core::table_access", "暫存檔無法刪除(%1)").arg(erased.failed.join(u',')),
                               path);
    }
    return {};
}

} // namespace deruriro::core
