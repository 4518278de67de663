/*
 * Reads five approver numbers from the logged-in user's row, choosing the columns by document
 * kind. Switches that are off and a missing row give a blank route, not an error; only a failed
 * query does.
 */
#include "shell/sign_off_route.h"

#include "core/mark_catalogue.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

namespace deruriro::shell {

db::Result<SignOffRoute> newDocumentRoute(db::Database& db, const core::Settings& settings, RouteKind kind)
{
    SignOffRoute route;
    if (!settings.isOn(core::Mark::PasswordControl) || !settings.isOn(core::Mark::ApprovalModule))
        return route;
    const QString prefix = kind == RouteKind::Leave ? u"rsalesno"_qs : kind == RouteKind::Outside ? u"osalesno"_qs
                                                                                                 : u"asalesno"_qs;
    // Asked for in the order 1 to 5, because the result is read back by position: field 0 fills
    // route[0].
    QStringList fields;
    for (int i = 1; i <= 5; ++i)
        fields << prefix + QString::number(i);
    const auto user = db::Select(db, u"VK"_qs, u"USERMARK"_qs)
                          .fields(fields)
                          .equals(u"logno"_qs, db::Value::character(settings.text(u"_xnowuser")))
                          .first();
    // The outer test is the query's failure, the inner one a missing row.
    if (!user)
        return user.error();
    if (*user)
        for (int i = 0; i < 5; ++i)
            route[size_t(i)] = text::trimRight((**user)[size_t(i)].toText());
    return route;
}

} // namespace deruriro::shell
