/*
 * Shows the number of one schedule document read-only and prints that document when an output
 * button of the report bar is pressed. The constructor keeps the trimmed number in tradeno_,
 * runbtn passes it to printDocument with the button's settings, and execSchedulePrint opens the
 * window over the screen that shows the document.
 */
#include "schedules/screens/schedule_print_screen.h"

#include "core/messages.h"
#include "framework/screens/adjust_window.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"
#include "schedules/schedule_prints.h"

#include "ui_schedule_print_screen.h"

namespace deruriro::schedules {

SchedulePrintScreen::SchedulePrintScreen(framework::ScreenHost& host, const QString& tradeno)
    : ReportScreen(host, u"psettime"_qs), ui_(std::make_unique<Ui::SchedulePrintScreen>()), tradeno_(text::trimRight(tradeno))
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    ui_->getkey1->textBox()->setText(tradeno_);
    ui_->getkey1->textBox()->setReadOnly(true);
    attachReportBar();
}

SchedulePrintScreen::~SchedulePrintScreen() = default;

void SchedulePrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // Only a failure is reported here; a finished print returns without a message.
    if (const db::Status s = printDocument(output().context(), tradeno_, {mode, first, last, exportProgram}); !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

void execSchedulePrint(framework::StdScreen& opener, const QString& tradeno)
{
    (void)framework::execPrintWindow(new SchedulePrintScreen(opener.host(), tradeno), opener);
}

} // namespace deruriro::schedules
