// `getPrn`: the choice of the report printer before a screen prints on its own, on the run's output
// road: setting 1:60 '0' shows the page set-up, anything else the printer dialog. What is chosen
// stays the run's report printer. False when the dialog was cancelled.
#pragma once
#include "core/settings.h"

class QWidget;

namespace deruriro::output {

class ReportOutput;

bool getPrn(ReportOutput& road, const core::Settings& settings, QWidget* parent);

} // namespace deruriro::output
