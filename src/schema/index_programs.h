// The builders of the two databases and the rebuild program that runs both: the attendance
// database VK and the personnel database RZ, each made afresh and empty in the data folder from
// its compiled-in description. Every run replaces the container without asking.
#pragma once
#include "core/date_format.h"
#include "platform/db/database.h"
#include "schema/status_sink.h"

#include <QString>

namespace deruriro::schema {

inline const QString kAttendanceDatabase = u"VK"_qs;
inline const QString kPersonnelDatabase = u"RZ"_qs;

// Builds VK in `dataFolder`: 21 tables, their tags and 37 views, 60 status texts.
db::Status _indexvk(db::Database& db, const QString& dataFolder, StatusSink& status, core::DateFormat dateFormat);

// Builds RZ in `dataFolder`: 71 tables, their tags and 111 views, 184 status texts. Whether it runs
// at all (a personnel database linked to the payroll application's) is the caller's decision.
db::Status _indexrz(db::Database& db, const QString& dataFolder, StatusSink& status, core::DateFormat dateFormat);

// Both builders, VK first, whatever the payroll link says; stops at the first that fails.
db::Status _index(db::Database& db, const QString& dataFolder, StatusSink& status, core::DateFormat dateFormat);

} // namespace deruriro::schema
