/*
 * Prints a range of help topics from the help table in the work container. The constructor makes
 * sure that table is there before it attaches the report bar; runbtn then passes the two bounds
 * and the chosen output to printHelpTopics.
 */
#include "unreached/screens/help_print_screen.h"

#include "core/messages.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "unreached/help_print.h"
#include "unreached/help_topics.h"

#include "ui_help_print_screen.h"

namespace deruriro::unreached {

HelpPrintScreen::HelpPrintScreen(framework::ScreenHost& host)
    : ReportScreen(host, u"phelpzv"_qs), ui_(std::make_unique<Ui::HelpPrintScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    // Opened without the editor, it prints the help file as it stands.
    db::Database& db = services().database;
    // A table already there is left alone, so what it holds is what gets printed; the help file is
    // read only when there is none.
    if (!db.table(db.workContainer(), kHelpTable))
        if (const db::Result<HelpFileStamp> loaded = loadHelpTable(
                db, helpFileOf(services().environment.helpFile(), services().environment.programFolder()));
            !loaded) {
            // The early return leaves the screen without its editing state and its report bar,
            // since there are no topics to print.
            refuseOpening(loaded.error());
            return;
        }
    setCondflag(int(framework::ScreenState::Editing));
    attachReportBar();
}

HelpPrintScreen::~HelpPrintScreen() = default;

QLineEdit* HelpPrintScreen::fromBox() const { return ui_->pchoice_w1->beginInput(); }
QLineEdit* HelpPrintScreen::toBox() const { return ui_->pchoice_w1->endInput(); }

void HelpPrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // Three outcomes: an error shows its own message, false means the range held no topic, and
    // true needs no message.
    const db::Result<bool> printed
        = printHelpTopics(output().context(), fromBox()->text(), toBox()->text(), {mode, first, last, exportProgram});
    if (!printed)
        core::msgbox(services().messages, core::MessageKind::Stop, printed.error().message);
    else if (!*printed)
        core::msgbox(services().messages, core::MessageKind::Stop, tr("無此資料"));
}

} // namespace deruriro::unreached
