/*
 * Turns one message into a blocking libcurl SMTP transfer. The addresses are checked and the
 * password opened before any handle exists, so a refusal there costs no connection. The handle is
 * then filled in stages: server and login, envelope, header lines, MIME parts. libcurl borrows the
 * two lists and the MIME tree instead of copying them, so they stay owned here until the transfer
 * has ended. The first step that fails ends the send with its name and code.
 */
#include "platform/mail/curl_smtp.h"

#include "platform/mail/sealed_secret.h"

#include <QDateTime>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace deruriro::mail {

namespace {

constexpr long kConnectSeconds = 30;
// Bounds the whole transfer, connecting included, so a caller may wait up to five minutes.
constexpr long kSendSeconds = 300;

// One deleter for three kinds of handle; the overload is picked by the pointer's type.
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};

// Repeated and concurrent sends share one global start, which has to come before the first
// curl_easy_init.
void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An address as the envelope and the headers take it: no line breaks or angle brackets that
// could end it early.
bool plainAddress(const QString& a)
{
    if (a.trimmed().isEmpty())
        return false;
    // Looks at the untrimmed text, so even a line break at the very end is refused.
    for (QChar c : a)
        if (c == u'\r' || c == u'\n' || c == u'<' || c == u'>' || c.unicode() < 0x20)
            return false;
    return true;
}

// On failure the list still owns its old entries. On success curl_slist_append returns the head,
// which for a non-empty list is the pointer already held, so it is released before the reset; a
// reset alone would free the list just extended.
bool append(std::unique_ptr<curl_slist, CurlDeleter>& list, const QByteArray& line)
{
    curl_slist* next = curl_slist_append(list.get(), line.constData());
    if (!next)
        return false;
    list.release();
    list.reset(next);
    return true;
}

} // namespace

QByteArray encodedHeaderText(const QString& text)
{
    bool plain = true;
    for (QChar c : text)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (plain)
        return text.toLatin1();
    // Words of at most 45 bytes of UTF-8 (60 in base64), cut between characters.
    QByteArray out;
    QByteArray word;
    // Ten characters of prefix, up to 60 of base64 and two of suffix make at most 72, within the
    // 75 that RFC 2047 allows a word. Decoders drop the blank between two words, so it adds
    // nothing to the text. Twenty characters of three bytes give a word of 15 (45 bytes) and one
    // of 5.
    auto flush = [&] {
        if (word.isEmpty())
            return;
        if (!out.isEmpty())
            out += ' ';
        out += "=?UTF-8?B?" + word.toBase64() + "?=";
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one piece, since neither half has a UTF-8 form of its own.
        qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QString piece = text.mid(i, length);
        // Replaced before encoding, or the break would come back when the reader decodes the word.
        if (piece == u"\r" || piece == u"\n")
            piece = u" "_qs;
        const QByteArray bytes = piece.toUtf8();
        if (word.size() + bytes.size() > 45)
            flush();
        word += bytes;
        i += length - 1;
    }
    flush();
    return out;
}

std::optional<SendFailure> CurlSmtpTransport::send(const SmtpServer& server, const MailMessage& message)
{
    QStringList envelope = message.to;
    envelope += message.bcc;
    QStringList addresses = envelope;
    addresses << message.from;
    // Code -1 marks a refusal made here; libcurl's own error codes are positive.
    for (const QString& a : addresses)
        if (!plainAddress(a))
            return SendFailure{-1, u"address"_qs, u"not a mail address: %1"_qs.arg(a)};
    // Blind recipients alone are not enough: the To header is built from this list.
    if (message.to.isEmpty())
        return SendFailure{-1, u"address"_qs, u"no recipient"_qs};

    QByteArray password;
    if (server.passwordSealed) {
        const SecretResult opened = openSecret(server.password, keyFile_);
        if (!opened.ok)
            return SendFailure{-1, u"password"_qs, opened.detail};
        password = opened.value.toUtf8();
    } else {
        password = server.password.toUtf8();
    }

    globalInit();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return SendFailure{int(CURLE_FAILED_INIT), u"connection"_qs, u"libcurl cannot start"_qs};
    CURL* c = curl.get();
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, kSendSeconds);

    const QByteArray url = (server.tls == SmtpTls::Implicit ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://"))
                           + QUrl::toAce(server.host) + ':' + QByteArray::number(server.port);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // CURLUSESSL_ALL makes the transfer fail when the server offers no upgrade, instead of going
    // on in the clear.
    if (server.tls == SmtpTls::StartTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    const QByteArray account = server.account.toUtf8();
    if (!account.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, account.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }

    const QByteArray from = '<' + message.from.trimmed().toUtf8() + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    std::unique_ptr<curl_slist, CurlDeleter> recipients;
    for (const QString& a : envelope)
        if (!append(recipients, '<' + a.trimmed().toUtf8() + '>'))
            return SendFailure{int(CURLE_OUT_OF_MEMORY), u"message"_qs, u"out of memory"_qs};
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

    QStringList to;
    for (const QString& a : message.to)
        to << a.trimmed();
    // The Message-ID needs something after its @, so a host that converts to nothing is replaced.
    const QByteArray host = QUrl::toAce(server.host).isEmpty() ? QByteArrayLiteral("localhost") : QUrl::toAce(server.host);
    std::unique_ptr<curl_slist, CurlDeleter> headers;
    for (const QByteArray& line :
         {"Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
          "From: " + message.from.trimmed().toUtf8(), "To: " + to.join(u", ").toUtf8(),
          "Subject: " + encodedHeaderText(message.subject),
          "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' + host + '>'})
        if (!append(headers, line))
            return SendFailure{int(CURLE_OUT_OF_MEMORY), u"message"_qs, u"out of memory"_qs};
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    // Declared after the handle, so it is freed before it, as are both lists.
    std::unique_ptr<curl_mime, CurlDeleter> mime(curl_mime_init(c));
    curl_mimepart* body = curl_mime_addpart(mime.get());
    // Text travels with CRLF line ends, its canonical form.
    QString canonical = message.body;
    // Existing CRLF pairs are first reduced to LF; otherwise the second step would turn them into
    // CR CR LF. "a\r\nb\nc" becomes "a\nb\nc", then "a\r\nb\r\nc".
    canonical.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\n', u"\r\n"_qs);
    const QByteArray text = canonical.toUtf8();
    curl_mime_data(body, text.constData(), size_t(text.size()));
    curl_mime_type(body, message.html ? "text/html; charset=utf-8" : "text/plain; charset=utf-8");
    // Base64 keeps the lines short and in ASCII, whatever the length of the body's own lines.
    curl_mime_encoder(body, "base64");
    for (const QString& path : message.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        const QByteArray file = QFile::encodeName(path);
        // An unreadable file is reported here, before anything is sent; its content is read during
        // the transfer.
        if (const CURLcode rc = curl_mime_filedata(part, file.constData()); rc != CURLE_OK)
            return SendFailure{int(rc), u"attachment"_qs, QString::fromUtf8(curl_easy_strerror(rc)) + u' ' + path};
        // Must follow curl_mime_filedata, which sets the part's name to the file's plain base
        // name.
        curl_mime_filename(part, encodedHeaderText(QFileInfo(path).fileName()).constData());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode rc = curl_easy_perform(c);
    if (!password.isEmpty())
        password.fill('\0');
    // libcurl does not fill the error buffer for every failure, so an empty one falls back to the
    // code's general text.
    if (rc != CURLE_OK)
        return SendFailure{int(rc), u"send"_qs,
                           error[0] ? QString::fromUtf8(error) : QString::fromUtf8(curl_easy_strerror(rc))};
    return std::nullopt;
}

} // namespace deruriro::mail
