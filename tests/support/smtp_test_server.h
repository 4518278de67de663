// A one-session SMTP server on 127.0.0.1 for the tests, on a thread of its own (the client blocks
// the test's thread while it sends): it speaks just enough SMTP (220, EHLO/HELO 250 with AUTH
// PLAIN, AUTH 235, MAIL/RCPT 250, DATA 354, '.' 250, QUIT 221), records every command and the
// message, and can refuse one command with a reply of the test's choosing.
#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <future>
#include <thread>

namespace deruriro::mail::testing {

class SmtpTestServer {
public:
    // `refuse`: a command prefix ("RCPT") answered with `refusal` instead of its usual reply.
    explicit SmtpTestServer(QByteArray refuse = {}, QByteArray refusal = {})
        : refuse_(std::move(refuse)), refusal_(std::move(refusal))
    {
        std::promise<quint16> port;
        auto ready = port.get_future();
        thread_ = std::thread([this, &port] { serve(port); });
        port_ = ready.get();
    }
    ~SmtpTestServer()
    {
        if (thread_.joinable())
            thread_.join();
    }

    quint16 port() const { return port_; }
    // Waits for the session to end; then the record below is complete.
    void finish()
    {
        if (thread_.joinable())
            thread_.join();
    }

    QList<QByteArray> commands; // every command line, without its line break
    QByteArray data;            // the message after DATA, dot-stuffing undone, without the final "."
    QByteArray authPlain;       // the decoded AUTH PLAIN response: "\0account\0password"

private:
    void serve(std::promise<quint16>& port)
    {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            port.set_value(0);
            return;
        }
        port.set_value(server.serverPort());
        if (!server.waitForNewConnection(20000))
            return;
        QTcpSocket* socket = server.nextPendingConnection();
        auto reply = [&](const QByteArray& line) {
            socket->write(line + "\r\n");
            socket->waitForBytesWritten(5000);
        };
        auto readLine = [&](QByteArray& line) {
            while (!socket->canReadLine())
                if (!socket->waitForReadyRead(20000))
                    return false;
            line = socket->readLine();
            line.chop(line.endsWith("\r\n") ? 2 : 1);
            return true;
        };
        reply("220 localhost ESMTP test");
        QByteArray line;
        bool awaitingAuth = false;
        while (readLine(line)) {
            if (awaitingAuth) {
                authPlain = QByteArray::fromBase64(line);
                awaitingAuth = false;
                reply("235 2.7.0 accepted");
                continue;
            }
            commands << line;
            const QByteArray verb = line.left(4).toUpper();
            if (!refuse_.isEmpty() && line.toUpper().startsWith(refuse_)) {
                reply(refusal_);
            } else if (verb == "EHLO") {
                reply("250-localhost");
                reply("250 AUTH PLAIN");
            } else if (verb == "HELO" || verb == "MAIL" || verb == "RCPT" || verb == "RSET" || verb == "NOOP") {
                reply("250 ok");
            } else if (verb == "AUTH") {
                const QList<QByteArray> words = line.split(' ');
                if (words.size() > 2) {
                    authPlain = QByteArray::fromBase64(words[2]);
                    reply("235 2.7.0 accepted");
                } else {
                    awaitingAuth = true;
                    reply("334 ");
                }
            } else if (verb == "DATA") {
                reply("354 go ahead");
                while (readLine(line) && line != ".")
                    data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
                reply("250 queued");
            } else if (verb == "QUIT") {
                reply("221 bye");
                break;
            } else {
                reply("502 unknown");
            }
        }
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(2000);
    }

    QByteArray refuse_, refusal_;
    quint16 port_ = 0;
    std::thread thread_;
};

// A received message taken apart: its headers and its MIME parts, each part's body decoded.
struct ReceivedPart {
    QList<QPair<QByteArray, QByteArray>> headers; // names lower case
    QByteArray body;                               // decoded from base64 when the part says so
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& h : headers)
            if (h.first == name)
                return h.second;
        return {};
    }
};

inline ReceivedPart parsePart(const QByteArray& raw)
{
    ReceivedPart part;
    const qsizetype split = raw.indexOf("\r\n\r\n");
    const QByteArray head = split < 0 ? raw : raw.left(split);
    part.body = split < 0 ? QByteArray() : raw.mid(split + 4);
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        if (l.isEmpty())
            continue;
        if ((l.startsWith(' ') || l.startsWith('\t')) && !part.headers.isEmpty()) {
            part.headers.last().second += ' ' + l.trimmed();
            continue;
        }
        const qsizetype colon = l.indexOf(':');
        part.headers.append({l.left(colon).trimmed().toLower(), l.mid(colon + 1).trimmed()});
    }
    if (part.header("content-transfer-encoding").toLower() == "base64")
        part.body = QByteArray::fromBase64(part.body);
    return part;
}

// The parts of a multipart message, in order.
inline QList<ReceivedPart> mimeParts(const ReceivedPart& message)
{
    const QByteArray type = message.header("content-type");
    const qsizetype at = type.indexOf("boundary=");
    QList<ReceivedPart> parts;
    if (at < 0)
        return parts;
    QByteArray boundary = type.mid(at + 9);
    if (const qsizetype semicolon = boundary.indexOf(';'); semicolon >= 0)
        boundary.truncate(semicolon);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray marker = "--" + boundary;
    const QList<QByteArray> pieces = message.body.split('\n');
    QByteArray current;
    bool inside = false;
    for (const QByteArray& piece : pieces) {
        const QByteArray line = piece.endsWith('\r') ? piece.chopped(1) : piece;
        if (line == marker || line == marker + "--") {
            if (inside)
                parts.append(parsePart(current.endsWith("\r\n") ? current.chopped(2) : current));
            current.clear();
            inside = line == marker;
            continue;
        }
        if (inside)
            current += line + "\r\n";
    }
    return parts;
}

// The text of a header of UTF-8 encoded words, or the header itself when it has none.
inline QString decodedWords(const QByteArray& header)
{
    if (!header.contains("=?"))
        return QString::fromUtf8(header);
    QByteArray bytes;
    for (const QByteArray& word : header.split(' ')) {
        if (!word.startsWith("=?UTF-8?B?") || !word.endsWith("?="))
            return QString::fromUtf8(header);
        bytes += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    return QString::fromUtf8(bytes);
}

} // namespace deruriro::mail::testing
