/*
 * Builds the Definition error for an absent table, with the table's name in the message and again
 * by itself.
 */
#include "personnel/missing_table.h"

#include <QCoreApplication>

namespace deruriro::personnel {

db::Error missingTable(const QString& table)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("personnel::missing_table", "找不到檔案(%1)").arg(table),
            table};
}

} // namespace deruriro::personnel
