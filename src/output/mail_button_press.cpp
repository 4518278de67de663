#include "output/mail_button_press.h"

#include "core/mail_senders.h"
#include "core/messages.h"
#include "platform/text/big5_width.h"

#include <QFileInfo>

namespace deruriro::output {

bool pressMailButton(mail::ComposeWindow& window, core::MessageService& messages, bool english,
                     const MailProperties& properties)
{
    const auto fail = [&](const QString& text) {
        core::BoxRequest box;
        box.kind = core::MessageKind::Information; // one OK button
        box.icon = core::MessageIcon::Exclamation;
        box.title = english ? u"Message window"_qs : u"訊息視窗"_qs;
        box.text = text;
        messages.ask(box);
        return false;
    };
    // The mail client refuses a message whose attachment is missing; xdg-email is not waited for,
    // so its refusal would never be seen here.
    const QString attachment = text::trimBlanks(properties.pmailattach);
    if (!attachment.isEmpty() && !QFileInfo(attachment).isFile())
        return fail((english ? u"The attachment file does not exist: "_qs : u"附件檔案不存在: "_qs) + attachment);

    const mail::ComposeResult composed = core::zvmail(window, text::trimBlanks(properties.pmailaddr),
                                                      text::trimBlanks(properties.pmaisub), properties.pmailtext,
                                                      attachment);
    if (!composed.ok) {
        const QString missing = core::parseMessage(core::mailServiceMissing(english)).body;
        return fail(composed.detail.isEmpty() ? missing : missing + u'\n' + composed.detail);
    }
    core::BoxRequest done;
    done.kind = core::MessageKind::Information;
    done.icon = core::MessageIcon::None;
    done.text = english ? u"The transfer is complete!"_qs : u"傳送完成!"_qs;
    messages.ask(done);
    return true;
}

QString successMark(bool success) { return success ? u".T."_qs : u".F."_qs; }

} // namespace deruriro::output
