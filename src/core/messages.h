// `msgbox`: a message and the box it asks for travel together, its kind (S, W, Y …) a field beside
// its text. Everything here is plain data about the boxes (kinds, buttons, icons, titles); showing
// them is the MessageService's job, so a rule that asks the user stays testable without a screen.
// Titles and texts are in the language installed when the box is asked for.
#pragma once
#include "core/message_service.h"

#include <QList>
#include <QString>

namespace deruriro::core {

// A text and the kind of box it is shown in.
struct Message {
    MessageKind kind = MessageKind::None;
    QString text;
};

// The kind a letter selects, upper or lower case alike; anything else is MessageKind::None.
MessageKind messageKind(QChar letter);
// The sites' programs still write the kind letter first ("S存檔完畢"): the text taken apart, its
// message without leading and trailing blanks (line breaks inside are kept).
Message parseMessage(const QString& text);

// The buttons of a modal kind in their order; the first is the default. Empty for the status
// windows and for None.
QList<ButtonCode> messageButtons(MessageKind kind);
MessageIcon messageIcon(MessageKind kind);

// The window title of a kind. The status windows and None have no title.
QString messageTitle(MessageKind kind);

// The box a kind asks for: the kind's title and icon, its first button the default, no bell.
BoxRequest kindBox(MessageKind kind, QString text);

// The button a box starts on: the request's, or the kind's first for kNoAnswer. A button the kind
// does not have, or a kind without buttons, is a programming error (std::logic_error).
ButtonCode defaultButton(const BoxRequest& box);

// Shows the message in its kind of box and returns the button code: the pressed button for S, W,
// X, Y, Z, R and I; 0 for the status windows D and C and for None (nothing is shown then). Callers
// test the result against kYes and friends.
int msgbox(MessageService& messages, MessageKind kind, const QString& text);
int msgbox(MessageService& messages, const Message& message);

} // namespace deruriro::core
