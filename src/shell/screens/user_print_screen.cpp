/*
 * Puts the user's id in a read-only box over the report bar and passes each output request on to
 * printUser. The user and rights rows are held by reference, not copied, so a print takes them as
 * they stand when the button is pressed.
 */
#include "shell/screens/user_print_screen.h"

#include "core/messages.h"
#include "shell/user_print.h"

#include "ui_user_print_screen.h"

namespace deruriro::shell {

UserPrintScreen::UserPrintScreen(framework::ScreenHost& host, const output::OutputContext& output,
                                 const db::RowSet& user, const db::RowSet& lines)
    : ReportScreen(host, u"pusermark"_qs), ui_(std::make_unique<Ui::UserPrintScreen>()), output_(output), user_(user),
      lines_(lines)
{
    ui_->setupUi(form());
    form()->setWindowTitle(tr("系統權限設定資料列印"));
    ui_->getkey1->textBox()->setText(user.value("logno").toText());
    ui_->getkey1->textBox()->setReadOnly(true);
    attachReportBar();
    framework::hideForGood(bar()->button(output::ReportButton::Adjust));
}

UserPrintScreen::~UserPrintScreen() = default;

void UserPrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // A failed print is only reported; the screen is not released here.
    if (const db::Status s = printUser(output_, user_, lines_, mode, first, last, exportProgram); !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

} // namespace deruriro::shell
