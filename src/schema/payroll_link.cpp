/*
 * Switches the connection's RZ container to the one in the payroll folder. The engine and the
 * target's existence are checked before anything is detached, so those refusals leave the current
 * attachment untouched.
 */
#include "schema/payroll_link.h"

#include "schema/index_programs.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace deruriro::schema {

db::Error payrollLinkOnServer()
{
    return db::Error{db::ErrorKind::Definition,
                     QCoreApplication::translate("schema::payroll_link", "資料存於資料庫伺服器時,無法連結人事薪資資料夾:伺服器的交易不能包含資料夾中的檔案,人事資料仍使用伺服器上的資料"),
                     {}};
}

db::Status attachPayrollPersonnel(db::Database& db, const QString& payrollFolder)
{
    if (db.engineKind() != db::EngineKind::Sqlite)
        return payrollLinkOnServer();
    const QString location = db.storageLocation(payrollFolder, kPersonnelDatabase);
    const db::Result<bool> exists = db.storageExists(location);
    if (!exists)
        return exists.error();
    const QString shown = QDir::toNativeSeparators(location);
    if (!*exists)
        return db::Error{db::ErrorKind::Definition,
                         QCoreApplication::translate("schema::payroll_link", "人事薪資路徑中沒有人事資料庫: %1").arg(shown),
                         location};
    const QString own = db.location(kPersonnelDatabase);
    // Compared as files rather than as text, so another spelling of the same path still counts as
    // already linked and nothing is reattached.
    if (QFileInfo(own) == QFileInfo(location))
        return {};
    if (!own.isEmpty())
        if (db::Status s = db.detach(kPersonnelDatabase); !s)
            return s;
    if (db::Status s = db.attach(rzSchema(), location); !s) {
        // The old RZ had to be detached to free the name, so it is put back here. The result is
        // dropped so that the caller gets the error of the payroll attach.
        if (!own.isEmpty())
            (void)db.attach(rzSchema(), own);
        return s;
    }
    return {};
}

} // namespace deruriro::schema
