// What the mail senders hand to the outside world, as plain data, and the two doors they use: the
// desktop's compose window and an SMTP server. Header-only, so the rules above hold only these
// interfaces and a test puts a fake behind either.
#pragma once
#include <QString>
#include <QStringList>

#include <optional>

namespace deruriro::mail {

// A message for the compose window; an empty field is left for the user to fill in.
struct MailDraft {
    QString recipient;
    QString subject;
    QString text;
    QString attachment; // the path of one file
};

struct ComposeResult {
    bool ok = true;
    QString detail; // why the window could not be shown
};

class ComposeWindow {
public:
    virtual ~ComposeWindow() = default;
    // Shows the desktop mail client's compose window with the draft; the user sends or discards it.
    virtual ComposeResult compose(const MailDraft& draft) = 0;
};

enum class SmtpTls {
    Implicit, // the connection is encrypted from the start (port 465)
    StartTls, // plain connection upgraded before anything is sent; refused when the server cannot
    None,     // no encryption: a relay on a trusted network only
};

struct SmtpServer {
    QString host;
    int port = 465;
    SmtpTls tls = SmtpTls::Implicit;
    QString account;  // empty: no authentication
    QString password; // clear, or sealed (see sealed_secret.h) when passwordSealed
    bool passwordSealed = false;
};

struct MailMessage {
    QString from;
    QStringList to;
    QStringList bcc; // envelope recipients only: no header names them
    QString subject;
    QString body;
    bool html = false;
    QStringList attachments; // paths of files that exist
};

// The server's or the library's word when a message did not go: a code, the step that failed and
// the message. Never holds the password.
struct SendFailure {
    int code = 0;
    QString place;
    QString message;
};

class SmtpTransport {
public:
    virtual ~SmtpTransport() = default;
    // Sends the message and waits for the server's answer; nullopt when it was accepted.
    virtual std::optional<SendFailure> send(const SmtpServer& server, const MailMessage& message) = 0;
};

} // namespace deruriro::mail
