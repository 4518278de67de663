/*
 * Writes a user row and its rights rows straight to the tables, without the editor's views, but by
 * the editor's rules: passwordToStore makes the verifier and rowsForNewUser the rows. The verifier
 * is made before the transaction begins, so the hashing does not hold it open.
 */
#include "shell/users.h"

#include "shell/user_editor.h"

namespace deruriro::shell {

db::Status addUser(db::Database& db, const QString& logno, const QString& logname, const QString& password,
                   const std::vector<MenuFunction>& functions, HashCost cost)
{
    // A new user: the verifier of the password given, the empty one included.
    const db::Result<std::optional<QString>> verifier = passwordToStore(password, true, cost);
    if (!verifier)
        return verifier.error();
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    auto user = db.prepareInsert(u"VK"_qs, u"USERMARK"_qs, {u"logno"_qs, u"logname"_qs, u"logid"_qs, u"smmark"_qs, u"transadd"_qs});
    if (!user)
        return user.error();
    // The double dereference relies on passwordToStore being called with newUser true: it then
    // gives an error or a verifier, never the empty optional.
    if (auto r = user->insert(*tx, std::vector{db::Value::character(logno), db::Value::character(logname),
                                                 db::Value::character(**verifier), db::Value::integer(1), db::Value::integer(1)});
        !r)
        return r.error();
    // The values below follow this order by position: seven named fields at 0 to 6, then ok0 at 7
    // up to ok9 at 16. A change here needs the same change there.
    QStringList fields{u"logno"_qs, u"funno"_qs, u"funname"_qs, u"rem"_qs, u"menucol"_qs, u"menurow"_qs, u"usright"_qs};
    for (int i = 0; i < kRights; ++i)
        fields << u"ok%1"_qs.arg(i);
    auto items = db.prepareInsert(u"VK"_qs, u"USERITEM"_qs, fields);
    if (!items)
        return items.error();
    for (const RightsRow& row : rowsForNewUser(functions)) {
        std::vector<db::Value> values{db::Value::character(logno), db::Value::character(row.funno),
                                      db::Value::character(row.funname), db::Value::character(row.rem),
                                      db::Value::numeric(row.menucol), db::Value::numeric(row.menurow),
                                      db::Value::character(rightsString(row.rights))};
        for (bool right : row.rights)
            values.push_back(db::Value::logical(right));
        if (auto r = items->insert(*tx, values); !r)
            return r.error();
    }
    // Each earlier return leaves the transaction uncommitted, so a user is not saved with only
    // some of the rights rows.
    return tx->commit();
}

} // namespace deruriro::shell
