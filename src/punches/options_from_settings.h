// The settings the attendance engines read, taken from the settings strings into their option
// structs in one place (each member of those structs names its position).
#pragma once
#include "punches/import_run.h"
#include "punches/line_reevaluation.h"

namespace deruriro::core {
class Settings;
}

namespace deruriro::punches {

shifts::ScheduleOptions scheduleOptionsFrom(const core::Settings& settings);
ClockLayout clockLayoutFrom(const core::Settings& settings);
DownloadOptions downloadOptionsFrom(const core::Settings& settings);
PairingOptions pairingOptionsFrom(const core::Settings& settings);
EvaluationOptions evaluationOptionsFrom(const core::Settings& settings);
BatchOptions batchOptionsFrom(const core::Settings& settings);
ImportOptions importOptionsFrom(const core::Settings& settings);
// `quickAdjust` is the per-employee adjust screen, which takes the shift's times always.
LineEditOptions lineEditOptionsFrom(const core::Settings& settings, bool quickAdjust);

} // namespace deruriro::punches
