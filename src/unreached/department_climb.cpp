/*
 * Walks up the organisation chart one node at a time. DEPT gives the starting level, DORGITEM the
 * nodes that list the current department, and DEPTORG each node's level; a failed read ends the
 * climb with its error.
 */
#include "unreached/department_climb.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QSet>

namespace deruriro::unreached {

db::Result<QString> getdeptlv(db::Database& db, const QString& deptno, int level)
{
    QString current = text::cutToWidth(deptno, 10);
    db::Result<std::optional<std::vector<db::Value>>> own
        = db::Select(db, u"RZ"_qs, u"DEPT"_qs).fields({u"deptleve"_qs}).equals(u"deptno"_qs, db::Value::character(current)).first();
    if (!own)
        return own.error();
    if (!*own)
        return current;
    double currentLevel = (**own)[0].toNumber();
    db::Result<db::KeyedRead> node = db::KeyedRead::prepare(db, u"RZ"_qs, u"DEPTORG"_qs, u"orgno"_qs, {u"deptleve"_qs});
    if (!node)
        return node.error();
    QSet<QString> passed{text::trimRight(current)};
    // Smaller numbers are higher up. A step can pass the wanted level: from level 4 with 3 wanted,
    // a sole node at level 2 is the answer.
    while (level < currentLevel) {
        std::optional<std::pair<QString, double>> up;
        db::Rows lines = db::Select(db, u"RZ"_qs, u"DORGITEM"_qs).fields({u"orgno"_qs}).equals(u"deptno"_qs, db::Value::character(current)).rows();
        std::vector<QString> nodes;
        for (const db::Row& row : lines)
            nodes.push_back(row.text(0));
        // Checked after the loop, because a read that breaks off part way also ends the loop.
        if (!lines.ok())
            return lines.error();
        for (const QString& orgno : nodes) {
            db::Result<std::optional<std::vector<db::Value>>> found = node->find(db::Value::character(orgno));
            if (!found)
                return found.error();
            if (!*found)
                continue;
            const double nodeLevel = (**found)[0].toNumber();
            // From level 4 with nodes at 2, 3 and 5, the 3 is taken; on a tie the first stays.
            // Equal levels are allowed, so only the passed set stops a circle.
            if (nodeLevel <= currentLevel && (!up || nodeLevel > up->second))
                up = std::pair(orgno, nodeLevel);
        }
        if (!up || passed.contains(text::trimRight(up->first)))
            break;
        current = up->first;
        currentLevel = up->second;
        passed.insert(text::trimRight(current));
    }
    return text::trimRight(current);
}

} // namespace deruriro::unreached
