/*
 * Prints the organisation chart for the range of nodes typed in the window. The base class calls
 * runbtn for an output, which passes both range ends as they stand in their boxes to printChart
 * and shows a message only if that fails.
 */
#include "personnel/screens/org_chart_print_screen.h"

#include "core/messages.h"
#include "output/screens/report_output.h"
#include "personnel/org_chart_print.h"

#include "ui_org_chart_print_screen.h"

namespace deruriro::personnel {

OrgChartPrintScreen::OrgChartPrintScreen(framework::ScreenHost& host, QChar adjustRight)
    : ReportScreen(host, u"pdeptorg"_qs), ui_(std::make_unique<Ui::OrgChartPrintScreen>()), adjustRight_(adjustRight)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the range takes typing at once
    attachReportBar();
}

OrgChartPrintScreen::~OrgChartPrintScreen() = default;

output::RangeSelector* OrgChartPrintScreen::range() const { return ui_->pchoice_w1; }

void OrgChartPrintScreen::init(std::optional<framework::MenuPosition> position)
{
    ReportScreen::init(position);
    // Opened with every right but the chart screen's own adjust right.
    pUserright = QString::fromLatin1(framework::kAllRights);
    // Index 6 is the seventh right. A null character means the caller gave none and leaves the
    // full right in place; a blank is not null, so it does replace it.
    if (!adjustRight_.isNull())
        pUserright[6] = adjustRight_;
}

void OrgChartPrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    const db::Status s = printChart(output().context(), range()->beginInput()->text(), range()->endInput()->text(), mode,
                                    first, last, exportProgram);
    if (!s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

} // namespace deruriro::personnel
