// `msgbox`: a message and its presentation travel as one string whose first letter picks the box.
// Everything here is plain data about the boxes (kinds, buttons, icons, titles); showing them is
// the MessageService's job, so a rule that asks the user stays testable without a screen.
#pragma once
#include "core/message_service.h"

#include <QList>
#include <QString>

namespace deruriro::core {

// A text taken apart: the kind its first character asks for and the message that follows it,
// without leading and trailing blanks (line breaks inside are kept).
struct MessageRequest {
    MessageKind kind = MessageKind::None;
    QString body;
};

// The kind a letter selects, upper or lower case alike; anything else is MessageKind::None.
MessageKind messageKind(QChar letter);
MessageRequest parseMessage(const QString& text);

// The buttons of a modal kind in their order; the first is the default. Empty for the status
// windows and for None.
QList<ButtonCode> messageButtons(MessageKind kind);
MessageIcon messageIcon(MessageKind kind);

// The window title of a kind; `english` is the language setting (0:97 is '!'). The status windows
// and None have no title.
QString messageTitle(MessageKind kind, bool english);

// The box a kind letter asks for: the kind's title and icon, its first button the default, no bell.
BoxRequest kindBox(MessageKind kind, bool english, QString text);

// The button a box starts on: the request's, or the kind's first for kNoAnswer. A button the kind
// does not have, or a kind without buttons, is a programming error (std::logic_error).
ButtonCode defaultButton(const BoxRequest& box);

// Shows what the text asks for and returns the button code: the pressed button for S, W, X, Y, Z,
// R and I; 0 for the status windows D and C and for a text whose first letter is no kind (nothing
// is shown then). Callers test the result against kYes and friends.
int msgbox(MessageService& messages, bool english, const QString& text);

} // namespace deruriro::core
