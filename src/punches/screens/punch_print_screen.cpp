/*
 * Shows one punch document's number in a read-only box and prints that document when the report
 * bar asks for it. execPunchPrint opens the window over the screen that shows the document.
 */
#include "punches/screens/punch_print_screen.h"

#include "core/messages.h"
#include "framework/screens/adjust_window.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"
#include "punches/punch_print.h"

#include "ui_punch_print_screen.h"

namespace deruriro::punches {

PunchPrintScreen::PunchPrintScreen(framework::ScreenHost& host, const QString& brcno)
    : ReportScreen(host, u"pbrcard"_qs), ui_(std::make_unique<Ui::PunchPrintScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    // Trailing blanks of the stored number are dropped for display only.
    numberBox()->setText(text::trimRight(brcno));
    numberBox()->setReadOnly(true);
    attachReportBar();
}

PunchPrintScreen::~PunchPrintScreen() = default;

QLineEdit* PunchPrintScreen::numberBox() const { return ui_->fgetkey1->textBox(); }

void PunchPrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // Read from the box at each print rather than kept from the constructor, because the pick
    // window can change the number meanwhile.
    const QString number = text::cutToWidth(numberBox()->text(), 10);
    // A failed print comes back as a status, and its message is shown in a stop box.
    if (const db::Status s = printPunchDocument(output().context(), number, mode, first, last, exportProgram); !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

void execPunchPrint(framework::StdScreen& opener, const QString& brcno)
{
    (void)framework::execPrintWindow(new PunchPrintScreen(opener.host(), brcno), opener);
}

} // namespace deruriro::punches
