// The login `getpass` without its window: a typed id and password checked against USERMARK, the
// user's rights rows of USERITEM loaded into the rights table `_xur`, the login values set together.
// A plain password of an older database is accepted once and replaced by its verifier at that login.
#pragma once
#include "core/messages.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "shell/password.h"

#include <QString>

#include <optional>

namespace deruriro::shell {

enum class LoginOutcome {
    LoggedIn,
    NoSuchUser,    // "W密碼不符,請重新輸入"
    WrongPassword, // "W密碼不符;請重新輸入"
    NoRights,      // "W使用等級未建立,請洽系統管理員"
    Failed,        // the database could not be read or written (see LoginResult::error)
};

// The login values of the run.
struct LoginValues {
    QString user;                 // `_xnowuser`: the id, 20 characters
    double smmark = 1;            // `_xsmmark`
    double transadd = 1;          // `_xtransadd`
    core::SettingTable rights{60, 200}; // `_xur`: [pad, item] = the rights string of that function
};

struct LoginResult {
    LoginOutcome outcome = LoginOutcome::Failed;
    LoginValues values; // only after LoggedIn
    std::optional<db::Error> error;
};

// The message of a refusal (the login's texts are Chinese only).
core::Message loginMessage(LoginOutcome outcome);

// The user id as it is looked up: without leading and trailing blanks (only the blank: a tab or a
// full-width space is part of the id), blank-padded or cut to its field's 20 bytes; letters as typed.
QString canonicalUserId(const QString& typed);

// Checks the id and password and reads the user's rights rows; changes nothing but a plain
// password's replacement by its verifier.
LoginResult login(db::Database& db, const QString& typedId, const QString& typedPassword,
                  HashCost cost = HashCost::Interactive);

// Sets `_xnowuser`, `_xsmmark`, `_xtransadd` and `_xur` together.
void applyLogin(core::Settings& settings, const LoginValues& values);

// The (pad, item) of a function number "PP.BB", when both lie in the rights table (1 to 60, 1 to 99).
std::optional<std::pair<int, int>> functionPosition(const QString& funno);

} // namespace deruriro::shell
