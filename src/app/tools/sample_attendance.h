// The sample company's attendance data, written by the build-time tool after its employees: for
// every employee with a card, a month of schedule rows (a day shift that earns overtime, the second
// employee a night shift that crosses midnight), the rest-day calendars of both shifts (the
// weekends), a temporary card lent to the first employee for three days, and the clock file of that
// month in the layout the company's settings name, so that a new user can import it at once. Both
// shifts carry a day with a forgotten punch into the batch; the file holds, besides days on time,
// late, early and with overtime, a night-shift arrival 35 minutes late (the 17th), a day without
// its out-punch (the first employee, the 18th) and a day the third employee stayed away (the 19th).
// Without employees only the shifts and the calendars are written.
#pragma once
#include "platform/db/database.h"

#include <QDate>
#include <QString>

namespace deruriro::app {

// The month the sample's schedule and clock file cover.
QDate sampleAttendanceMonth();

// The folder and name of the clock file, in the program folder.
inline constexpr auto kSampleClockFolder = "clock";
QString sampleClockFileName(const QDate& month);

// `programFolder` holds the company's settings file (read for the date format and the clock
// layout); the clock file goes into its folder `clock`. The error in English, empty when written.
QString writeSampleAttendance(db::Database& db, const QString& programFolder,
                              const QDate& month = sampleAttendanceMonth());

} // namespace deruriro::app
