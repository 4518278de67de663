// The press of the mail button `msmail`: a message made of the button's four properties goes to the
// compose window of the desktop's mail client, where the person still changes, sends or discards it.
// The desktop's client needs no sign-on, so what can fail is the handing over (no mail client, an
// attachment that is not there); it is said in an exclamation box "訊息視窗" and the press ends
// without the completion box, which would otherwise report a message that never reached the client.
#pragma once
#include "core/message_service.h"
#include "platform/mail/mail_transport.h"

namespace deruriro::output {

struct MailProperties {
    QString pmailaddr;   // recipient, sent trimmed
    QString pmaisub;     // subject, sent trimmed
    QString pmailtext;   // message text, sent as it stands
    QString pmailattach; // path of one attachment, trimmed; blank for none
};

// Composes the message and says how it went: "傳送完成!" in a plain box once the compose window has
// it. Returns the success mark the screen keeps in `pKeyvalue`.
bool pressMailButton(mail::ComposeWindow& window, core::MessageService& messages, const MailProperties& properties);

// The text of the success mark in `pKeyvalue`.
QString successMark(bool success);

} // namespace deruriro::output
