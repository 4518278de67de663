/*
 * Turns a typed id and password into either a refusal, a database error or a complete set of login
 * values. The id is first brought to its stored form, and that one form serves the lookups, the
 * password update and the settings. `login` only collects the values; they reach the run's
 * settings when the caller passes them to `applyLogin`, which belongs after a LoggedIn outcome.
 */
#include "shell/login.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::shell {
namespace {

constexpr int kUserIdWidth = 20;

const QString kUsers = u"VK"_qs;

LoginResult failed(const db::Error& error)
{
    LoginResult r;
    r.outcome = LoginOutcome::Failed;
    r.error = error;
    return r;
}

// Leaves `error` empty and the values at their defaults, so a refusal carries nothing of the user
// it was about.
LoginResult refused(LoginOutcome outcome)
{
    LoginResult r;
    r.outcome = outcome;
    return r;
}

// The plain password of an older database gives way to its verifier, in USERMARK, and the copy in
// the user's USERITEM rows is blanked.
db::Status replacePlainPassword(db::Database& db, const QString& id, const QString& verifier)
{
    // Both updates share one transaction: without it a failure between them could leave the
    // verifier in place beside a plain copy. An error returns before the commit.
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    const db::Value user = db::Value::character(id);
    auto mark = db::Update(db, kUsers, u"USERMARK"_qs)
                    .set(u"logid"_qs, db::Value::character(verifier))
                    .equals(u"logno"_qs, user)
                    .run(*tx);
    if (!mark)
        return mark.error();
    auto items =
        db::Update(db, kUsers, u"USERITEM"_qs).set(u"logid"_qs, db::Value::character({})).equals(u"logno"_qs, user).run(*tx);
    if (!items)
        return items.error();
    return tx->commit();
}

} // namespace

core::Message loginMessage(LoginOutcome outcome)
{
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools; the lookup happens here,
    // at each call.
    const auto stop = [](const char* text) {
        return core::Message{core::MessageKind::Stop, QCoreApplication::translate("shell::login", text)};
    };
    switch (outcome) {
    case LoginOutcome::NoSuchUser: return stop(QT_TRANSLATE_NOOP("shell::login", "密碼不符,請重新輸入"));
    case LoginOutcome::WrongPassword: return stop(QT_TRANSLATE_NOOP("shell::login", "密碼不符;請重新輸入"));
    case LoginOutcome::NoRights: return stop(QT_TRANSLATE_NOOP("shell::login", "使用等級未建立,請洽系統管理員"));
    // These two give an empty message: a success has nothing to refuse, and a failure is described
    // by `LoginResult::error`.
    case LoginOutcome::LoggedIn:
    case LoginOutcome::Failed: return {};
    }
    return {};
}

QString canonicalUserId(const QString& typed)
{
    // Trimming comes first so that leading blanks use up none of the width. "  A01 " becomes "A01"
    // followed by 17 blanks.
    return text::padToWidth(text::cutToWidth(text::trimBlanks(typed), kUserIdWidth), kUserIdWidth);
}

std::optional<std::pair<int, int>> functionPosition(const QString& funno)
{
    const qsizetype dot = funno.indexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    bool padOk = false;
    bool itemOk = false;
    const int pad = funno.left(dot).trimmed().toInt(&padOk);
    const int item = funno.mid(dot + 1).trimmed().toInt(&itemOk);
    // "02.05" gives (2, 5). "61.01" is out of range, and "01.02.03" fails because "02.03" is not
    // an integer.
    if (!padOk || !itemOk || pad < 1 || pad > 60 || item < 1 || item > 99)
        return std::nullopt;
    return std::pair{pad, item};
}

LoginResult login(db::Database& db, const QString& typedId, const QString& typedPassword, HashCost cost)
{
    const QString id = canonicalUserId(typedId);
    const db::Value user = db::Value::character(id);
    const auto found = db::Select(db, kUsers, u"USERMARK"_qs)
                           .fields({u"logid"_qs, u"smmark"_qs, u"transadd"_qs})
                           .equals(u"logno"_qs, user)
                           .first();
    if (!found)
        return failed(found.error());
    if (!*found)
        return refused(LoginOutcome::NoSuchUser);
    const QString stored = (**found)[0].toText();
    LoginValues values;
    values.user = id;
    values.smmark = (**found)[1].toNumber();
    values.transadd = (**found)[2].toNumber();
    if (!passwordMatches(stored, typedPassword))
        return refused(LoginOutcome::WrongPassword);

    // Counts rows, not usable positions: a user whose rows all have an unreadable `funno` still
    // logs in, with no rights string set from them.
    bool any = false;
    db::Rows items =
        db::Select(db, kUsers, u"USERITEM"_qs).fields({u"funno"_qs, u"usright"_qs}).equals(u"logno"_qs, user).rows();
    for (const db::Row& item : items) {
        any = true;
        if (const auto at = functionPosition(item.text(0)))
            values.rights.setCell(at->first, at->second, item.text(1));
    }
    // Tested before `any`, so that a broken read is not reported as a user without rights.
    if (!items.ok())
        return failed(items.error());
    if (!any)
        return refused(LoginOutcome::NoRights);

    // Comes last, so a wrong password or missing rights leaves the stored password untouched. A
    // failure here fails the whole login, although the password matched.
    if (!isPasswordHash(stored)) {
        const std::optional<QString> verifier = hashPassword(typedPassword, cost);
        if (!verifier)
            return failed(db::Error{db::ErrorKind::Engine, QCoreApplication::translate("shell::login", "無法產生密碼雜湊"), {}});
        if (db::Status s = replacePlainPassword(db, id, *verifier); !s)
            return failed(s.error());
    }
    LoginResult r;
    r.outcome = LoginOutcome::LoggedIn;
    r.values = std::move(values);
    return r;
}

void applyLogin(core::Settings& settings, const LoginValues& values)
{
    settings.set(u"_xnowuser", values.user);
    settings.set(u"_xsmmark", values.smmark);
    settings.set(u"_xtransadd", values.transadd);
    settings.set(u"_xur", values.rights);
}

} // namespace deruriro::shell
