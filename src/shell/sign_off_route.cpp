#include "shell/sign_off_route.h"

#include "core/mark_catalogue.h"
#include "platform/text/big5_width.h"

namespace deruriro::shell {

db::Result<SignOffRoute> newDocumentRoute(db::Database& db, const core::Settings& settings, RouteKind kind)
{
    SignOffRoute route;
    if (!settings.isOn(core::Mark::PasswordControl) || !settings.isOn(core::Mark::ApprovalModule))
        return route;
    const QString prefix = kind == RouteKind::Leave ? u"rsalesno"_qs : kind == RouteKind::Outside ? u"osalesno"_qs
                                                                                                 : u"asalesno"_qs;
    QStringList fields;
    for (int i = 1; i <= 5; ++i)
        fields << prefix + QString::number(i);
    auto user = db.prepare(u"SELECT "_qs + fields.join(u", "_qs) + u" FROM "_qs
                           + db.qualifiedTable(u"VK"_qs, u"USERMARK"_qs) + u" WHERE logno = ?"_qs);
    if (!user)
        return user.error();
    user->bindText(1, text::trimRight(settings.text(u"_xnowuser")));
    const db::Result<bool> found = user->next();
    if (!found)
        return found.error();
    if (*found)
        for (int i = 0; i < 5; ++i)
            route[size_t(i)] = text::trimRight(user->text(i));
    return route;
}

} // namespace deruriro::shell
