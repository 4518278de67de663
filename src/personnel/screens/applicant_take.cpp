/*
 * Leads from the button press to the filled buffers: state check, number, question, copy. Each
 * step can end the press with false, and the buffers are handed to the copy only after the last
 * question.
 */
#include "personnel/screens/applicant_take.h"

#include "core/messages.h"
#include "framework/lookup_rules.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::personnel {

std::optional<QString> askApplicantNumber(framework::ScreenHost& host, QWidget* parent)
{
    // Takes off the blanks the dialog pads with. A cancelled dialog gives an empty text, which the
    // next test treats like a number of blanks only.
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
    // The question appears only when `copyAsksFirst` calls for it; any answer but yes ends the
    // press before the copy.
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
    // An unknown number is a result of its own, not an error, and gets the lookup's usual refusal
    // instead of the error text.
    if (*copied == ApplicantCopy::NotFound) {
        services.messages.ask(framework::lookupRefusal(framework::LookupVerdict::NotInFile));
        return false;
    }
    return true;
}

} // namespace deruriro::personnel
