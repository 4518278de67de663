// The settings strings of a back-end edition, kept on the database server in the table `sysinit`,
// one row per program id with a column per settings string. Values travel as bound parameters;
// only the fixed column names below ever enter a statement.
#pragma once
#include "core/settings.h"
#include "core/sql_passthrough.h"

#include <QString>

namespace deruriro::core {

// `savesqlmark`: writes the settings string `_x` + `markName` (`sysmark`, `sysmark1` to `sysmark9`,
// `sysmark0`, `sysmarka` to `sysmarkj`, any case), brought to 500 Big5 bytes, into the program's
// row, adding the row when there is none. 1 on success; -4 for another name, -1 when the row cannot
// be read, -2 when the update fails, -3 when the insert fails.
int savesqlmark(SqlPassThrough& sql, const Settings& settings, const QString& programId,
                const QString& markName);

// `getsqlmark`: sets the settings strings from the program's row: `_xsysmark`, `_xsysmark1` to
// `_xsysmark9` and `_xsysmark0` from their columns; `_xsysmarka` to `_xsysmarkj` likewise when they
// exist, and to 500 '0' when they do not. A column the row lacks leaves its string alone. 1 on
// success; -1 when the row cannot be read, -2 when there is none (nothing is changed then).
int getsqlmark(SqlPassThrough& sql, Settings& settings, const QString& programId);

} // namespace deruriro::core
