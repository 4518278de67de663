#include "platform/mail/xdg_email.h"

#include <QFileInfo>

namespace deruriro::mail {

os::LaunchRequest xdgEmailRequest(const MailDraft& draft)
{
    os::LaunchRequest request;
    request.program = u"xdg-email"_qs;
    // Without it xdg-email reads the arguments in the locale's code page.
    request.arguments << u"--utf8"_qs;
    if (!draft.subject.isEmpty())
        request.arguments << u"--subject"_qs << draft.subject;
    if (!draft.text.isEmpty())
        request.arguments << u"--body"_qs << draft.text;
    if (!draft.attachment.isEmpty())
        request.arguments << u"--attach"_qs << QFileInfo(draft.attachment).absoluteFilePath();
    // Last, so nothing of ours can follow it as an option's value.
    if (!draft.recipient.isEmpty())
        request.arguments << draft.recipient;
    return request;
}

ComposeResult XdgEmailComposer::compose(const MailDraft& draft)
{
    const os::LaunchResult result = starter_.start(xdgEmailRequest(draft));
    if (result.status != os::LaunchStatus::Started)
        return {false, result.detail};
    return {};
}

} // namespace deruriro::mail
