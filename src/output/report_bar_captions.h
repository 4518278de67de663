// The captions, pictures and rights positions of the report button bar `prtseter`, in both
// languages, as the screens show them.
#pragma once
#include "framework/button_captions.h"
#include "output/output_modes.h"

namespace deruriro::output {

// The bar's seven visible buttons in the order they stand.
enum class ReportButton { Preview, Convert, Print, Exit, PrinterSetup, Adjust, Export };
inline constexpr int kReportButtons = 7;

const framework::ButtonCaption& reportButtonCaption(ReportButton button);

// The print button's tool tip, both languages.
QString printButtonToolTip();

} // namespace deruriro::output
