// The names of the five employee transfer files (B1 the employees, B2 their pay items, B3 previous
// employment, B4 family, B5 training): the end date as YYMMDD followed by "B<n>.DBF". The typed folder
// is joined to a name as it stands, without a separator, because the receiving copy reads it so.
#pragma once
#include <QDate>
#include <QString>

namespace deruriro::unreached {

inline constexpr int kTransferFiles = 5;

// "240315B1.DBF" for 2024-03-15 and file 1; `file` runs 1 to 5.
QString transferFileName(const QDate& endDate, int file);
// The typed path trimmed and followed directly by the name; typed backslashes are separators.
QString transferTarget(const QString& typedPath, const QString& name);
// The folder a blank path stands for: the run's temporary folder, with its closing separator.
QString defaultTransferFolder(const QString& tempFolder);

} // namespace deruriro::unreached
