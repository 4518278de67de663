#include "personnel/screens/applicant_take.h"

#include "core/messages.h"
#include "framework/lookup_rules.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"

#include "ui_getint.h"

#include <QCoreApplication>

namespace deruriro::personnel {

ApplicantNumberDialog::ApplicantNumberDialog(framework::ScreenHost& host)
    : StdScreen(host, u"getint"_qs), ui_(std::make_unique<Ui::ApplicantNumberDialog>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    ui_->Command1->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->Command2->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    for (QToolButton* button : {ui_->Command1, ui_->Command2}) {
        button->setIconSize(QSize(32, 32));
        button->setFocusPolicy(Qt::StrongFocus); // a click leaves the number box, checked
    }
    ui_->Command2->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ui_->Command1, &QToolButton::clicked, this, &ApplicantNumberDialog::ok);
    connect(ui_->Command2, &QToolButton::clicked, this, &ApplicantNumberDialog::cancel);
}

ApplicantNumberDialog::~ApplicantNumberDialog() = default;

QLineEdit* ApplicantNumberDialog::numberBox() const { return ui_->fgetkey1->textBox(); }

void ApplicantNumberDialog::load()
{
    numberBox()->setFocus();
    window()->adjustSize();
}

void ApplicantNumberDialog::ok()
{
    if (!inputGate()->leaveFocusedInput())
        return;
    answer_ = text::padToWidth(text::cutToWidth(numberBox()->text(), 10), 10);
    release();
}

void ApplicantNumberDialog::cancel()
{
    answer_.clear();
    release();
}

std::optional<QString> askApplicantNumber(framework::ScreenHost& host, QWidget* parent)
{
    const QString number = text::trimRight(framework::execModalScreen(new ApplicantNumberDialog(host), parent).left(10));
    if (number.trimmed().isEmpty())
        return std::nullopt;
    return number;
}

bool takeApplicant(framework::StdScreen& screen, const EmployeeBuffers& into)
{
    const auto state = framework::ScreenState(screen.condflag());
    if (state != framework::ScreenState::Adding && state != framework::ScreenState::Editing)
        return false;
    const std::optional<QString> number = askApplicantNumber(screen.host(), &screen);
    if (!number)
        return false;
    core::Services& services = screen.services();
    if (copyAsksFirst(into.employment)
        && core::msgbox(services.messages, core::MessageKind::YesNo,
                        QCoreApplication::translate("personnel::applicant_take", "此員工已有資料,是否抓入新資料"))
               != core::kYes)
        return false;
    const db::Result<ApplicantCopy> copied = copyApplicant(services.database, *number, into);
    if (!copied) {
        core::msgbox(services.messages, core::MessageKind::Stop, copied.error().message);
        return false;
    }
    if (*copied == ApplicantCopy::NotFound) {
        services.messages.ask(framework::lookupRefusal(framework::LookupVerdict::NotInFile));
        return false;
    }
    return true;
}

} // namespace deruriro::personnel
