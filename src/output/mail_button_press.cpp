/*
 * Checks the attachment, hands the message to the compose window and shows one box for the
 * outcome. A missing attachment or a refused handover ends in the exclamation box and false; the
 * completion box and true come only after a successful handover.
 */
#include "output/mail_button_press.h"

#include "core/mail_senders.h"
#include "core/messages.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace deruriro::output {

bool pressMailButton(mail::ComposeWindow& window, core::MessageService& messages, const MailProperties& properties)
{
    // Returns false after showing the box, so a failing step can report and leave in one
    // statement.
    const auto fail = [&](const QString& text) {
        core::BoxRequest box;
        box.kind = core::MessageKind::Information; // one OK button
        box.icon = core::MessageIcon::Exclamation;
        box.title = core::messageTitle(core::MessageKind::Information);
        box.text = text;
        messages.ask(box);
        return false;
    };
    // The mail client refuses a message whose attachment is missing; xdg-email is not waited for,
    // so its refusal would never be seen here.
    const QString attachment = text::trimBlanks(properties.pmailattach);
    // A blank path means no attachment and passes. A folder counts as missing, because only a file
    // is accepted.
    if (!attachment.isEmpty() && !QFileInfo(attachment).isFile())
        return fail(QCoreApplication::translate("output::mail_button_press", "附件檔案不存在: %1")
                        .arg(attachment));

    const mail::ComposeResult composed = core::zvmail(window, text::trimBlanks(properties.pmailaddr),
                                                      text::trimBlanks(properties.pmaisub), properties.pmailtext,
                                                      attachment);
    // The general text about the missing mail service comes first; any detail from the client
    // follows on a second line.
    if (!composed.ok) {
        const QString missing = core::mailServiceMissing().text;
        return fail(composed.detail.isEmpty() ? missing : missing + u'\n' + composed.detail);
    }
    core::BoxRequest done;
    done.kind = core::MessageKind::Information;
    done.icon = core::MessageIcon::None;
    done.text = QCoreApplication::translate("output::mail_button_press", "傳送完成!");
    messages.ask(done);
    return true;
}

// Exactly these two texts, dots included, stand for success and failure.
QString successMark(bool success) { return success ? u".T."_qs : u".F."_qs; }

} // namespace deruriro::output
