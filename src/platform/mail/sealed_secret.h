// A secret the program must give back in the clear (the SMTP password) but never keeps in the
// clear: sealed with a random key held in a key file of its own (owner-only permissions), so the
// settings file, its copies and snapshots hold only the sealed text. Sealed texts begin with
// "sealed:1:"; anything else is refused rather than taken for a password.
#pragma once
#include <QString>

namespace deruriro::mail {

inline constexpr auto kSealedPrefix = "sealed:1:";

struct SecretResult {
    bool ok = false;
    QString value;  // the sealed text (seal) or the secret (open)
    QString detail; // why not; never holds the secret
};

// Seals the secret with the key of `keyFile`, making the key (and its folder) when missing.
SecretResult sealSecret(const QString& secret, const QString& keyFile);
// The secret a sealed text holds; refused when the text is not sealed, holds any character outside
// its alphabet, was changed, or was sealed with another key, and when the key file is no regular
// file of a key (a pipe or a device in its place is never waited on or read).
SecretResult openSecret(const QString& sealed, const QString& keyFile);

bool isSealed(const QString& text);

} // namespace deruriro::mail
