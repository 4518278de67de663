/*
 * Brings a typed password into one canonical form, hashes it and checks it against a stored value.
 * passwordMatches looks at the stored value first: one that begins with the marker goes to
 * libsodium, any other is compared as blank-padded text.
 */
#include "shell/password.h"

#include "platform/text/big5_width.h"

#include <sodium.h>

#include <stdexcept>

namespace deruriro::shell {
namespace {

constexpr int kPasswordLength = 20;
constexpr const char* kMarker = "$argon2id$";

void ensureSodium()
{
    // sodium_init gives 1 when the library is already running, so only a negative result is a
    // failure. The static keeps the first answer for later calls.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium cannot start");
}

// The `true` also cuts longer text: 3 characters get 17 blanks, 25 are cut to 20.
QString padded(const QString& s) { return s.leftJustified(kPasswordLength, u' ', true); }

} // namespace

// Trimmed before the cut, so leading blanks use up none of the 20 places.
QString canonicalPassword(const QString& typed) { return text::trimBlanks(typed).left(kPasswordLength); }

std::optional<QString> hashPassword(const QString& typed, HashCost cost)
{
    ensureSodium();
    const QByteArray password = canonicalPassword(typed).toUtf8();
    const unsigned long long ops = cost == HashCost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const size_t memory = cost == HashCost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.constData(), size_t(password.size()), ops, memory,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return std::nullopt;
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& stored) { return stored.trimmed().startsWith(QLatin1String(kMarker)); }

bool passwordMatches(const QString& stored, const QString& typed)
{
    const QString password = canonicalPassword(typed);
    if (!isPasswordHash(stored))
        return padded(stored) == padded(password);
    ensureSodium();
    const QByteArray verifier = stored.trimmed().toLatin1();
    const QByteArray bytes = password.toUtf8();
    // Salt and cost are read from the verifier itself, so neither is passed here.
    return crypto_pwhash_str_verify(verifier.constData(), bytes.constData(), size_t(bytes.size())) == 0;
}

} // namespace deruriro::shell
