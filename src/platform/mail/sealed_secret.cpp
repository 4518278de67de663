/*
 * Seals a short secret with libsodium's secretbox and opens it again. A sealed text is the prefix
 * followed by the base64 of one block: the nonce, then the authentication tag and the ciphertext.
 * Both directions fetch the key through the same helper, but sealing may create the key file while
 * opening may not. Failures come back as a result with ok false and a reason in detail.
 */
#include "platform/mail/sealed_secret.h"

#include "platform/os/bounded_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

namespace deruriro::mail {

namespace {

constexpr qint64 kMaxKeyFileBytes = 4096;

bool sodiumReady()
{
    // sodium_init gives 0 the first time, 1 when already started and -1 on failure. The outcome is
    // kept, so a failed start is not tried again.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The key of the file, made when there is none yet; empty when it cannot be read or made.
QByteArray keyOf(const QString& keyFile, bool make, QString* detail)
{
    // A pipe or a device in the key's place must neither hang the start nor be read without end.
    const os::BoundedRead read = os::readBoundedFile(keyFile, kMaxKeyFileBytes);
    // Only a missing file leads on to making a key. In the other failing cases the file stays
    // untouched, because a new key in its place could not open what an older one had sealed.
    switch (read.status) {
    case os::BoundedRead::Status::Ok:
        // The file holds the raw key bytes and nothing else; even a trailing line break makes it
        // the wrong length.
        if (read.bytes.size() != crypto_secretbox_KEYBYTES) {
            *detail = u"the key file %1 is not a key"_qs.arg(keyFile);
            return {};
        }
        return read.bytes;
    case os::BoundedRead::Status::NotAFile:
        *detail = u"the key file %1 is not a regular file"_qs.arg(keyFile);
        return {};
    case os::BoundedRead::Status::TooLarge:
        *detail = u"the key file %1 is not a key"_qs.arg(keyFile);
        return {};
    case os::BoundedRead::Status::Unreadable:
        *detail = u"cannot read the key file %1"_qs.arg(keyFile);
        return {};
    case os::BoundedRead::Status::Missing: break;
    }
    // Opening stops here: a fresh key could not open a text that is already sealed.
    if (!make) {
        *detail = u"no key file %1"_qs.arg(keyFile);
        return {};
    }
    // The result is not looked at, since a folder that could not be made shows up when the file is
    // opened below.
    QDir().mkpath(QFileInfo(keyFile).absolutePath());
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), size_t(key.size()));
    // Made owner-only from the start, and never over a file that appeared meanwhile.
    QFile out(keyFile);
    // NewOnly makes the open fail if another process has created the file since the read above, so
    // its key is not overwritten.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *detail = u"cannot make the key file %1"_qs.arg(keyFile);
        return {};
    }
    // A partly written file is removed; left in place, it would be refused for its length on each
    // later call. The flush brings out write errors that buffering would hide.
    if (out.write(key) != key.size() || !out.flush()) {
        out.close();
        out.remove();
        *detail = u"cannot write the key file %1"_qs.arg(keyFile);
        return {};
    }
    return key;
}

} // namespace

bool isSealed(const QString& text) { return text.startsWith(QLatin1String(kSealedPrefix)); }

SecretResult sealSecret(const QString& secret, const QString& keyFile)
{
    SecretResult result;
    if (!sodiumReady()) {
        result.detail = u"libsodium cannot start"_qs;
        return result;
    }
    const QByteArray key = keyOf(keyFile, true, &result.detail);
    // An empty key means failure, and keyOf has already filled in the detail.
    if (key.isEmpty())
        return result;
    QByteArray plain = secret.toUtf8();
    // Nonce 24, tag 16, then as many bytes as the secret: 10 bytes of secret give a block of 50,
    // or 68 characters of base64.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // A nonce must not serve twice under one key. Being random, it also makes the same secret seal
    // to a different text each time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          size_t(plain.size()), nonce, reinterpret_cast<const unsigned char*>(key.constData()));
    // Clears this UTF-8 copy, in a way the optimiser may not drop; the caller's string is not
    // touched.
    sodium_memzero(plain.data(), size_t(plain.size()));
    result.ok = true;
    result.value = QLatin1String(kSealedPrefix) + QString::fromLatin1(box.toBase64());
    return result;
}

SecretResult openSecret(const QString& sealed, const QString& keyFile)
{
    SecretResult result;
    // Checked first, so a clear password is refused without looking for a key file.
    if (!isSealed(sealed)) {
        result.detail = u"the password is not sealed"_qs;
        return result;
    }
    if (!sodiumReady()) {
        result.detail = u"libsodium cannot start"_qs;
        return result;
    }
    const QByteArray key = keyOf(keyFile, false, &result.detail);
    if (key.isEmpty())
        return result;
    // Strictly the text sealSecret writes: a character outside the alphabet is damage, not noise
    // to pass over.
    const QString encoded = sealed.mid(qsizetype(qstrlen(kSealedPrefix)));
    const auto decoded = QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Encoding the bytes again must give the same text, which also refuses a second spelling of
    // the same bytes, such as QQ for QQ==.
    if (!decoded || QString::fromLatin1(decoded.decoded.toBase64()) != encoded) {
        result.detail = u"the sealed password is damaged"_qs;
        return result;
    }
    const QByteArray& box = decoded.decoded;
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Keeps the sizes below from going negative. A block of exactly the overhead passes on: it is
    // a sealed empty secret.
    if (box.size() < overhead) {
        result.detail = u"the sealed password is damaged"_qs;
        return result;
    }
    QByteArray plain(box.size() - overhead, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    // The tag is verified before anything is decrypted. A changed text and a wrong key fail alike,
    // so the message cannot tell them apart.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   size_t(box.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData()))
        != 0) {
        result.detail = u"the sealed password does not open with this key"_qs;
        return result;
    }
    result.ok = true;
    result.value = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return result;
}

} // namespace deruriro::mail
