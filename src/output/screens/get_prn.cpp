/*
 * Chooses between the road's two printer dialogs by one setting and returns the dialog's answer,
 * both working on the road's own printer.
 */
#include "output/screens/get_prn.h"

#include "core/mark_catalogue.h"
#include "output/screens/report_output.h"

namespace deruriro::output {

bool getPrn(ReportOutput& road, const core::Settings& settings, QWidget* parent)
{
    if (settings.character(core::Mark::PageSetupDialog) == u'0')
        return road.dialogs().pageSetup(road.printer(), parent);
    return road.dialogs().choosePrinter(road.printer(), parent);
}

} // namespace deruriro::output
