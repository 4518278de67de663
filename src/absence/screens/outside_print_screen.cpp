/*
 * Shows and prints one outside-work document. The constructor puts the opener's number into a
 * read-only box, and each print request reads the number back from that box, so whatever number
 * stands there at that moment decides the document.
 */
#include "absence/screens/outside_print_screen.h"

#include "absence/outside_print.h"
#include "core/messages.h"
#include "framework/screens/adjust_window.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"

#include "ui_outside_print_screen.h"

namespace deruriro::absence {

OutsidePrintScreen::OutsidePrintScreen(framework::ScreenHost& host, const QString& outsno)
    : ReportScreen(host, u"poutside"_qs), ui_(std::make_unique<Ui::OutsidePrintScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the number box takes F2 and a double-click
    numberBox()->setText(text::trimRight(outsno));
    numberBox()->setReadOnly(true);
    attachReportBar();
}

OutsidePrintScreen::~OutsidePrintScreen() = default;

void OutsidePrintScreen::init(std::optional<framework::MenuPosition> position)
{
    ReportScreen::init(position);
    // window() returns the screen itself when nothing encloses it, and then the flags stay as they
    // are. Otherwise the mask takes out the minimise and maximise bits and keeps the rest.
    if (QWidget* frame = window(); frame != this)
        frame->setWindowFlags(frame->windowFlags() & ~Qt::WindowMinMaxButtonsHint);
}

QLineEdit* OutsidePrintScreen::numberBox() const { return ui_->fgetkey1->textBox(); }

void OutsidePrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    const QString number = text::cutToWidth(numberBox()->text(), 10);
    // Success needs no word here; a failure shows its own text in a stop box.
    if (const db::Status s = printOutsideDocument(output().context(), number, mode, first, last, exportProgram); !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

void execOutsidePrint(framework::StdScreen& opener, const QString& outsno)
{
    (void)framework::execPrintWindow(new OutsidePrintScreen(opener.host(), outsno), opener);
}

} // namespace deruriro::absence
