/*
 * Turns a kind of message into the box that shows it: buttons, icon and title are each looked up
 * from the kind, and `kindBox` gathers them into one request. Control leaves through `msgbox`,
 * which sends modal kinds to the MessageService's `ask` and status kinds to its `showStatus`, and
 * stops at once for None. Nothing is kept between calls. A new kind needs a case in each lookup,
 * since one left out ends with no buttons, no icon and no title.
 */
#include "core/messages.h"

#include <QCoreApplication>

#include <stdexcept>
#include <string>

namespace deruriro::core {
namespace {

// Blanks only: a message may end with a line break that the caller wants shown.
QString trimBlanks(QStringView s)
{
    // Text of blanks only leaves `begin` equal to `end`, so the second loop does not run and the
    // result is empty. "  a\n " gives "a\n", where QString::trimmed would lose the line break too.
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin] == u' ')
        ++begin;
    while (end > begin && s[end - 1] == u' ')
        --end;
    return s.mid(begin, end - begin).toString();
}

} // namespace

MessageKind messageKind(QChar letter)
{
    switch (letter.unicode()) {
    case u'S': case u's': return MessageKind::Information;
    case u'W': case u'w': return MessageKind::Stop;
    case u'X': case u'x': return MessageKind::OkCancel;
    case u'Y': case u'y': return MessageKind::YesNo;
    case u'Z': case u'z': return MessageKind::YesNoCancel;
    case u'R': case u'r': return MessageKind::RetryCancel;
    case u'I': case u'i': return MessageKind::AbortRetryIgnore;
    case u'D': case u'd': return MessageKind::StatusWait;
    case u'C': case u'c': return MessageKind::Status;
    default: return MessageKind::None;
    }
}

Message parseMessage(const QString& text)
{
    // Taking the front of an empty string is not allowed, so empty text leaves early as a None
    // message, which shows nothing.
    if (text.isEmpty())
        return {};
    // The first character is taken off whether or not it names a kind: "保存" becomes None with the
    // text "存".
    return {messageKind(text.front()), trimBlanks(QStringView(text).mid(1))};
}

QList<ButtonCode> messageButtons(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
    case MessageKind::Stop: return {kOk};
    case MessageKind::OkCancel: return {kOk, kCancel};
    case MessageKind::YesNo: return {kYes, kNo};
    case MessageKind::YesNoCancel: return {kYes, kNo, kCancel};
    case MessageKind::RetryCancel: return {kRetry, kCancel};
    case MessageKind::AbortRetryIgnore: return {kAbort, kRetry, kIgnore};
    case MessageKind::StatusWait:
    case MessageKind::Status:
    case MessageKind::None: break;
    }
    return {};
}

MessageIcon messageIcon(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return MessageIcon::Information;
    case MessageKind::Stop:
    case MessageKind::OkCancel: return MessageIcon::Stop;
    case MessageKind::YesNo:
    case MessageKind::YesNoCancel:
    case MessageKind::RetryCancel:
    case MessageKind::AbortRetryIgnore: return MessageIcon::Question;
    case MessageKind::StatusWait:
    case MessageKind::Status:
    case MessageKind::None: break;
    }
    return MessageIcon::None;
}

QString messageTitle(MessageKind kind)
{
    // The grouping differs from that of `messageIcon`: RetryCancel and AbortRetryIgnore carry the
    // question icon under the information title.
    switch (kind) {
    case MessageKind::Information:
    case MessageKind::RetryCancel:
    case MessageKind::AbortRetryIgnore: return QCoreApplication::translate("core::messages", "訊息視窗");
    case MessageKind::Stop:
    case MessageKind::OkCancel: return QCoreApplication::translate("core::messages", "警示視窗");
    case MessageKind::YesNo:
    case MessageKind::YesNoCancel: return QCoreApplication::translate("core::messages", "選擇視窗");
    case MessageKind::StatusWait:
    case MessageKind::Status:
    case MessageKind::None: break;
    }
    return {};
}

BoxRequest kindBox(MessageKind kind, QString text)
{
    return {kind, messageTitle(kind), std::move(text), messageIcon(kind), kNoAnswer, false};
}

ButtonCode defaultButton(const BoxRequest& box)
{
    // Checked before the request's own button, so a status kind throws even with kNoAnswer, and
    // `front()` below never meets an empty list. For YesNo, kNoAnswer gives kYes, kNo stays kNo,
    // and kOk throws.
    const QList<ButtonCode> buttons = messageButtons(box.kind);
    if (buttons.isEmpty())
        throw std::logic_error("message box of a kind without buttons: " + box.text.toStdString());
    if (box.defaultButton == kNoAnswer)
        return buttons.front();
    if (!buttons.contains(box.defaultButton))
        throw std::logic_error("default button " + std::to_string(box.defaultButton)
                               + " is not a button of the box: " + box.text.toStdString());
    return box.defaultButton;
}

int msgbox(MessageService& messages, MessageKind kind, const QString& text)
{
    // The status kinds have to be caught here, because the default branch builds a modal box and
    // they have no buttons for one.
    switch (kind) {
    case MessageKind::None: return kNoAnswer;
    case MessageKind::StatusWait: messages.showStatus(text, true); return kNoAnswer;
    case MessageKind::Status: messages.showStatus(text, false); return kNoAnswer;
    default: return messages.ask(kindBox(kind, text));
    }
}

int msgbox(MessageService& messages, const Message& message) { return msgbox(messages, message.kind, message.text); }

} // namespace deruriro::core
