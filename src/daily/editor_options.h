// The settings the attendance batch editor reads as it opens, taken in one place: how its lines are
// re-evaluated, how the schedule answers, and the decimals and number
// pictures it prepares for its columns and for the sites' line programs.
#pragma once
#include "core/program_decimals.h"
#include "punches/line_reevaluation.h"
#include "shifts/shift_lookup.h"

#include <QChar>
#include <QString>

namespace deruriro::core {
class Settings;
}

namespace deruriro::daily {

struct EditorOptions {
    punches::LineEditOptions lineEdit; // 2:10 (who computes the six columns), 1:274
    shifts::ScheduleOptions schedule;  // 1:257, 2:42, 2:43, 1:31
    core::ProgramDecimals decimals;
    // The employee cell takes the rest-day flag from the rest-day calendars whatever 2:43 says.
    bool restFlagFromCalendar = false;
};

EditorOptions editorOptionsFrom(const core::Settings& settings);
// The quick adjust of one employee's lines: the batch editor's options with 2:42 ignored (the
// shift's times always) and the rest-day flag of the employee cell from the calendars.
EditorOptions quickAdjustOptionsFrom(const core::Settings& settings);

} // namespace deruriro::daily
