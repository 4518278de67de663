#include "shell/login.h"

#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::shell {
namespace {

constexpr int kUserIdWidth = 20;

QString table(db::Database& db, const char* name) { return db.qualifiedTable(u"VK"_qs, QString::fromLatin1(name)); }

LoginResult failed(const db::Error& error)
{
    LoginResult r;
    r.outcome = LoginOutcome::Failed;
    r.error = error;
    return r;
}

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
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    auto mark = db.prepare(u"UPDATE "_qs + table(db, "USERMARK") + u" SET logid = ? WHERE logno = ?"_qs);
    if (!mark)
        return mark.error();
    mark->bindText(1, verifier).bindText(2, id);
    if (db::Status s = mark->run(); !s)
        return s;
    auto items = db.prepare(u"UPDATE "_qs + table(db, "USERITEM") + u" SET logid = '' WHERE logno = ?"_qs);
    if (!items)
        return items.error();
    items->bindText(1, id);
    if (db::Status s = items->run(); !s)
        return s;
    return tx->commit();
}

} // namespace

core::Message loginMessage(LoginOutcome outcome)
{
    const auto stop = [](const char* text) {
        return core::Message{core::MessageKind::Stop, QCoreApplication::translate("shell::login", text)};
    };
    switch (outcome) {
    case LoginOutcome::NoSuchUser: return stop(QT_TRANSLATE_NOOP("shell::login", "密碼不符,請重新輸入"));
    case LoginOutcome::WrongPassword: return stop(QT_TRANSLATE_NOOP("shell::login", "密碼不符;請重新輸入"));
    case LoginOutcome::NoRights: return stop(QT_TRANSLATE_NOOP("shell::login", "使用等級未建立,請洽系統管理員"));
    case LoginOutcome::LoggedIn:
    case LoginOutcome::Failed: return {};
    }
    return {};
}

QString canonicalUserId(const QString& typed)
{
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
    if (!padOk || !itemOk || pad < 1 || pad > 60 || item < 1 || item > 99)
        return std::nullopt;
    return std::pair{pad, item};
}

LoginResult login(db::Database& db, const QString& typedId, const QString& typedPassword, HashCost cost)
{
    const QString id = canonicalUserId(typedId);
    auto user = db.prepare(u"SELECT logid, smmark, transadd FROM "_qs + table(db, "USERMARK") + u" WHERE logno = ?"_qs);
    if (!user)
        return failed(user.error());
    user->bindText(1, id);
    const db::Result<bool> found = user->next();
    if (!found)
        return failed(found.error());
    if (!*found)
        return refused(LoginOutcome::NoSuchUser);
    const QString stored = user->text(0);
    LoginValues values;
    values.user = id;
    values.smmark = user->number(1);
    values.transadd = user->number(2);
    user->reset();
    if (!passwordMatches(stored, typedPassword))
        return refused(LoginOutcome::WrongPassword);

    auto items = db.prepare(u"SELECT funno, usright FROM "_qs + table(db, "USERITEM") + u" WHERE logno = ?"_qs);
    if (!items)
        return failed(items.error());
    items->bindText(1, id);
    bool any = false;
    for (;;) {
        const db::Result<bool> row = items->next();
        if (!row)
            return failed(row.error());
        if (!*row)
            break;
        any = true;
        if (const auto at = functionPosition(items->text(0)))
            values.rights.setCell(at->first, at->second, items->text(1));
    }
    if (!any)
        return refused(LoginOutcome::NoRights);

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
