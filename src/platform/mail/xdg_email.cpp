#include "platform/mail/xdg_email.h"

#include <QFileInfo>

namespace deruriro::mail {

os::LaunchRequest xdgEmailRequest(const MailDraft& draft)
{
    os::LaunchRequest request;
    request.program = QStringLiteral("xdg-email");
    // Without it xdg-email reads the arguments in the locale's code page.
    request.arguments << QStringLiteral("--utf8");
    if (!draft.subject.isEmpty())
        request.arguments << QStringLiteral("--subject") << draft.subject;
    if (!draft.text.isEmpty())
        request.arguments << QStringLiteral("--body") << draft.text;
    if (!draft.attachment.isEmpty())
        request.arguments << QStringLiteral("--attach") << QFileInfo(draft.attachment).absoluteFilePath();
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
