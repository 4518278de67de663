// What the shift screen `witem` and the windows around it decide apart from their widgets: the
// picture of the hour boxes by setting 1:274, the text the search answers a site's program, the
// copy of every shift that the browse list shows, and the print `pwform` of a code range with the
// decimals its layout may use. Shifts are read in code order; a code compares without trailing
// blanks and, wider than a shift code, over its first four bytes.
#pragma once
#include "core/settings.h"
#include "output/output_services.h"
#include "platform/db/data_session.h"

#include <optional>

namespace deruriro::shifts {

inline constexpr int kShiftCodeWidth = 4;          // WITEM.worktype
inline constexpr int kHourBoxWidth = 5;            // worktime, eattime, unhour as typed
inline constexpr auto kShiftPrintLayout = "rpwform";

// The hour decimals of setting 1:274: its digit, at most 2; anything else 0.
int hourDecimals(const core::Settings& settings);
// The hour boxes' picture: "99999" for 0 decimals, "999.9" for 1, "99.99" for 2.
QString hourMask(int decimals);

// What `witemsfmt` leaves a site's program: the code padded with blanks to four, "NOSH" for a cancel.
QString shiftSearchAnswerText(const std::optional<QString>& code);

// The browse list's copy of every shift row (every field of WITEM) in code order, equal codes in
// entry order, made in the work container under `table` and opened in `session`.
db::Result<db::RowSet*> buildShiftBrowseList(db::DataSession& session, const QString& table);

// The shift rows whose code lies between the bounds, both included, each bound padded (or cut) to
// four bytes, in code order: what the print copies.
db::Result<std::vector<std::vector<db::Value>>> shiftsInRange(db::Database& db, const QString& from, const QString& to);

// The layout's decimals: nQtydec, nPridec and nAmodec (1:250, 1:251, 1:252) and nMindec (1:274),
// each the setting's digit (anything else 0).
report::Variables shiftPrintVariables(const core::Settings& settings);

// One output run of `pwform` over the shifts of the range (output modes and pages as the report
// button bar hands them).
db::Status printShifts(const output::OutputContext& context, const QString& from, const QString& to, int mode,
                       int first, int last, const QString& exportProgram);

} // namespace deruriro::shifts
