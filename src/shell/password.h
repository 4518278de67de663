// Passwords of the users: kept only as salted one-way verifiers (Argon2id), never shown. A stored
// value without the verifier's marker is a plain password of an older database, compared as it is
// and replaced by its verifier at that user's next login. Both sides of every comparison take the
// same canonical form of what was typed.
#pragma once
#include <QString>

#include <optional>

namespace deruriro::shell {

// The password as it counts: without leading and trailing blanks (only the blank: a tab or a
// full-width space is part of it), its first 20 characters; letters as typed. The empty password is
// a valid password.
QString canonicalPassword(const QString& typed);

// How much work a verifier takes. The login and the editor use Interactive; tests may use the
// least the function allows, which verifies the same way.
enum class HashCost { Interactive, Least };

// A new verifier of the password (canonical form), with a fresh random salt; its text begins with
// the marker "$argon2id$". Nullopt only when the machine cannot give the memory the hash needs.
std::optional<QString> hashPassword(const QString& typed, HashCost cost = HashCost::Interactive);

// Whether a stored value is a verifier (rather than a plain password of an older database).
bool isPasswordHash(const QString& stored);

// Whether the typed password matches what is stored: a verifier by the hash, a plain value
// compared with the typed one, both blank-padded to 20 characters.
bool passwordMatches(const QString& stored, const QString& typed);

} // namespace deruriro::shell
