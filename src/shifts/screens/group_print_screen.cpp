/*
 * Prints one task group by the number shown in its box. The constructor fills the box and attaches
 * the report bar; a print run then arrives in runbtn, which passes the number on to printGroup and
 * shows an error if that fails.
 */
#include "shifts/screens/group_print_screen.h"

#include "core/messages.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"
#include "shifts/task_groups.h"

#include "ui_group_print_screen.h"

namespace deruriro::shifts {

GroupPrintScreen::GroupPrintScreen(framework::ScreenHost& host, const QString& number)
    : ReportScreen(host, u"pjobgp"_qs), ui_(std::make_unique<Ui::GroupPrintScreen>())
{
    // The form must be set up first, since this creates the box that number_ points to.
    ui_->setupUi(form());
    number_ = ui_->fgetkey1;
    number_->textBox()->setText(number);
    // Shown as the screen passed it; only its pick window may replace it.
    number_->textBox()->setReadOnly(true);
    number_->textBox()->setMinimumWidth(number_->textBox()->fontMetrics().averageCharWidth() * 14);
    attachReportBar();
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the full type
// to delete it.
GroupPrintScreen::~GroupPrintScreen() = default;

// Reads the box at each run, so a number picked in the meantime is the one printed.
void GroupPrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (const db::Status s = printGroup(output().context(), text::trimBlanks(number_->textBox()->text()), mode, first,
                                        last, exportProgram);
        !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

} // namespace deruriro::shifts
