/*
 * Prints the shift list for a range of codes: the form supplies the two range boxes, the report
 * bar supplies the run, and a failure ends in a message.
 */
#include "shifts/screens/shift_print_screen.h"

#include "core/messages.h"
#include "output/screens/report_output.h"
#include "shifts/shift_entry.h"

#include "ui_shift_print_screen.h"

namespace deruriro::shifts {

ShiftPrintScreen::ShiftPrintScreen(framework::ScreenHost& host)
    : ReportScreen(host, u"pwform"_qs), ui_(std::make_unique<Ui::ShiftPrintScreen>())
{
    ui_->setupUi(form());
    range_ = ui_->pchoice_w1;
    attachReportBar();
}

ShiftPrintScreen::~ShiftPrintScreen() = default;

void ShiftPrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // The range is read from the boxes at the moment of the run, so later changes to it count for
    // the next run.
    if (const db::Status s = printShifts(output().context(), range_->beginInput()->text(), range_->endInput()->text(),
                                         mode, first, last, exportProgram);
        !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

} // namespace deruriro::shifts
